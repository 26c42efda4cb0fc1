#include "server/ProjectTreeItemData.h"

#include <new>

ProjectTreeItemData* ProjectTreeItemStore::Allocate(const ProjectTreeItemData& fields) {
  std::unique_ptr<ProjectTreeItemData> data(new (std::nothrow) ProjectTreeItemData(fields));
  if (!data) return nullptr;
  ProjectTreeItemData* raw = data.get();
  m_items.emplace(raw, std::move(data));
  return raw;
}

void ProjectTreeItemStore::Release(ProjectTreeItemData* data) {
  auto it = m_items.find(data);
  if (it == m_items.end()) return;
  if (onRelease) onRelease(data);
  m_items.erase(it);
}

void ProjectTreeItemStore::ReleaseAll() {
  if (onRelease)
    for (auto& [key, data] : m_items) onRelease(data.get());
  m_items.clear();
}

bool ProjectTreeItemStore::Owns(const ProjectTreeItemData* data) const { return m_items.count(data) != 0; }
