/*
 * Hands out tree item data from the slots of a block array, reuses released slots first, and uses
 * each slot's live flag to reject stale pointers.
 */
#include "server/ProjectTreeItemData.h"

ProjectTreeItemData* ProjectTreeItemStore::Allocate(const ProjectTreeItemData& fields) {
  Slot* slot = nullptr;
  // The most recently released slot is reused first.
  if (!m_free.empty()) {
    slot = &m_slots[m_free.back()];
    m_free.pop_back();
  } else {
    slot = m_slots.Append(Slot{});
    if (!slot) return nullptr;
  }
  slot->data = fields;
  slot->live = true;
  ++m_size;
  return &slot->data;
}

size_t ProjectTreeItemStore::Find(const ProjectTreeItemData* data) const {
  // The data is a slot's first member, so its address is the slot's.
  const size_t index = m_slots.IndexOf(reinterpret_cast<const Slot*>(data));
  // A pointer into the middle of a slot, or to a released slot, gives npos.
  if (index == m_slots.npos || &m_slots[index].data != data || !m_slots[index].live) return m_slots.npos;
  return index;
}

void ProjectTreeItemStore::Release(ProjectTreeItemData* data) {
  const size_t index = Find(data);
  if (index == m_slots.npos) return;
  // The listener runs while the entry is still live.
  if (onRelease) onRelease(data);
  m_slots[index].live = false;
  m_free.push_back(index);
  --m_size;
}

void ProjectTreeItemStore::ReleaseAll() {
  if (onRelease)
    for (size_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i].live) onRelease(&m_slots[i].data);
  m_slots.clear();
  m_free.clear();
  m_size = 0;
}

bool ProjectTreeItemStore::Owns(const ProjectTreeItemData* data) const { return Find(data) != m_slots.npos; }
