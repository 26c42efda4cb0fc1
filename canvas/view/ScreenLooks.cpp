/*
 * Takes one Look per non-null component of the list, in list order: where it is drawn, the bytes
 * AppendComponentLooks writes for it, and whether that call knew its class. ChangedSince compares
 * two such snapshots and returns the old and new boxes to repaint, or nothing when the two were
 * taken under different drawing contexts or the shared components were reordered.
 */
#include "canvas/view/ScreenLooks.h"

#include <unordered_map>

#include "canvas/view/ComponentLooks.h"
#include "components/ComponentDrawing.h"
#include "components/UIComponentList.h"

using pellora::gfx::Rect;

ScreenLooks::ScreenLooks(const CUIComponentList& list, const DrawContext& context) : m_context(context) {
  // Null entries are skipped, so a Look's index need not match the component's index in the list.
  m_looks.reserve(list.components.size());
  for (const CUIComponent* c : list.components) {
    if (!c) continue;
    Look look;
    look.component = c;
    look.drawn = DrawnBounds(*c, context);
    look.known = AppendComponentLooks(look.state, *c, true);
    m_looks.push_back(std::move(look));
  }
}

std::optional<std::vector<Rect>> ScreenLooks::ChangedSince(const ScreenLooks& before) const {
  // Boxes taken under another zoom, origin or project map to other buffer pixels, so they cannot
  // be compared.
  if (m_context.zoom != before.m_context.zoom || m_context.origin != before.m_context.origin ||
      m_context.projectSeq != before.m_context.projectSeq)
    return std::nullopt;
  // Maps each earlier component pointer to its index in before; it is used both for lookup and for
  // the order check below.
  std::unordered_map<const CUIComponent*, size_t> at;
  at.reserve(before.m_looks.size());
  for (size_t i = 0; i < before.m_looks.size(); ++i) at[before.m_looks[i].component] = i;
  std::vector<bool> kept(before.m_looks.size(), false);
  std::vector<Rect> changed;
  // Painted in list order: a pixel no changed, new or gone component covers
  // stays as it was, as long as the others keep their order.
  bool any = false;
  size_t last = 0;
  for (const Look& now : m_looks) {
    const auto found = at.find(now.component);
    if (found == at.end()) {
      changed.push_back(now.drawn);
      continue;
    }
    const size_t i = found->second;
    // Shared components must keep rising earlier indexes. Example: before A,B and now B,A gives B
    // at 1, then A at 0 <= 1, so nothing is returned. kept[i] catches the same pointer listed
    // twice now.
    if ((any && i <= last) || kept[i]) return std::nullopt;
    any = true;
    last = i;
    kept[i] = true;
    const Look& was = before.m_looks[i];
    // Either side unknown counts as changed, even with equal box and bytes.
    if (now.known && was.known && now.drawn == was.drawn && now.state == was.state) continue;
    changed.push_back(was.drawn);
    changed.push_back(now.drawn);
  }
  // Components no longer present add their old box.
  for (size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) changed.push_back(before.m_looks[i].drawn);
  return changed;
}
