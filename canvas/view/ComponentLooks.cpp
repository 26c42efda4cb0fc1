#include "canvas/view/ComponentLooks.h"

#include <algorithm>
#include <cstring>

#include "components/ClockSource.h"
#include "components/ComponentClipRecord.h"
#include "components/UIChoices.h"
#include "components/UIComponent.h"
#include "components/UIComponentType.h"
#include "platform/gfx/Image.h"

namespace {

template <class T>
void Append(std::vector<std::uint8_t>& out, const T& value) {
  const size_t at = out.size();
  out.resize(at + sizeof value);
  std::memcpy(out.data() + at, &value, sizeof value);
}

// Where x and y lie in a clipboard record (after the parent link and the
// type), little-endian.
constexpr size_t kPlaceAt = 8;

// Where the caption's length lies: after x, y, width, height, minWidth and
// minHeight. Its UTF-16 units follow, then the grab offsets.
constexpr size_t kTextAt = kPlaceAt + 24;

void PutInt32(std::vector<std::uint8_t>& bytes, size_t at, int value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetUint32(const std::vector<std::uint8_t>& bytes, size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return v;
}

// A press records where each selected component was grabbed; nothing is
// drawn from that, so it must not make kept copies look stale.
void ClearGrabOffsets(std::vector<std::uint8_t>& bytes, size_t recordAt, size_t recordSize) {
  if (recordSize < kTextAt + 4) return;
  const size_t offsetsAt = kTextAt + 4 + 2 * static_cast<size_t>(GetUint32(bytes, recordAt + kTextAt));
  if (recordSize < offsetsAt + 8) return;
  PutInt32(bytes, recordAt + offsetsAt, 0);
  PutInt32(bytes, recordAt + offsetsAt + 4, 0);
}

// Most components' looks fit in this many bytes.
constexpr size_t kMostLooks = 512;

std::uint64_t SerialOf(const pellora::gfx::Image* picture) { return picture ? picture->Serial() : 0; }

}  // namespace

// The clipboard record holds every member the copy carries; what it leaves
// out (ID, selection, cells, the pictures) is added here.
bool AppendComponentLooks(std::vector<std::uint8_t>& out, const CUIComponent& c, bool withSelection,
                          const pellora::gfx::Point* from) {
  // The record's size first, filled in once it is written.
  const size_t sizeAt = out.size();
  // Room for the record and what follows it at once: a copy's looks are
  // written anew for each component a resize step draws.
  if (out.capacity() - sizeAt < kMostLooks) out.reserve(std::max(2 * out.capacity(), sizeAt + kMostLooks));
  Append(out, size_t{0});
  bool known = AppendComponentClipRecord(out, c, -1);
  const size_t recordAt = sizeAt + sizeof(size_t), recordSize = out.size() - recordAt;
  std::memcpy(out.data() + sizeAt, &recordSize, sizeof recordSize);
  ClearGrabOffsets(out, recordAt, recordSize);
  if (from && recordSize >= kPlaceAt + 8) {
    PutInt32(out, recordAt + kPlaceAt, static_cast<int>(static_cast<long long>(c.x) - from->x));
    PutInt32(out, recordAt + kPlaceAt + 4, static_cast<int>(static_cast<long long>(c.y) - from->y));
  }
  Append(out, c.ID.size());
  const size_t idAt = out.size();
  out.resize(idAt + c.ID.size() * sizeof(wchar_t));
  if (!c.ID.empty()) std::memcpy(out.data() + idAt, c.ID.data(), c.ID.size() * sizeof(wchar_t));
  if (withSelection) Append(out, c.selected);
  Append(out, c.hasChildren);
  // A picture's serial, not its address: a freed picture's address can
  // come back with other pixels.
  Append(out, SerialOf(c.image.get()));
  // A record written is of the very class of its kind.
  if (known && c.type == UI_SELECTBOX) Append(out, SerialOf(static_cast<const CUISelectBox&>(c).image.get()));
  // A clock draws the time of its drawing.
  if (c.type == UI_ANALOGCLOCK || c.type == UI_DIGITALCLOCK) {
    const ClockTime time = GetClockTime();
    Append(out, time.hour);
    Append(out, time.minute);
    Append(out, time.second);
  }
  Append(out, c.children.size());
  for (const CUIComponent* cell : c.children) {
    Append(out, cell);
    if (cell) known = AppendComponentLooks(out, *cell, withSelection, from) && known;
  }
  return known;
}
