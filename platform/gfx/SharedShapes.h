// The captions shaped so far, for every thread of the process: the worker
// threads that draw a screen's components take whichever components come,
// so a caption one thread shaped is drawn by another next time. A caption
// is kept by its text, settings and drawing context, with the widths of
// box it was shaped for under it: a caption being sized is found by one
// lookup at any width. About kMostKeptLayouts shaped captions in all: past
// them, the captions unused longest go (when a new caption comes, or when
// those kept, being sized, take a quarter more). A key starts with the
// caption's text and a NUL.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/gfx/ShapedText.h"

namespace pellora::gfx {

// A key with its hashes, worked out once for every lookup made with it.
// It names what it is made of; it does not own it.
class ShapeKey {
 public:
  explicit ShapeKey(std::string_view key);
  std::string_view Text() const { return m_key; }
  size_t Hash() const { return m_hash; }
  // Of the caption's text alone (what chooses where it is kept).
  size_t TextHash() const { return m_textHash; }

 private:
  std::string_view m_key;
  size_t m_hash = 0, m_textHash = 0;
};

// What is kept of a caption.
struct KeptCaption {
  std::shared_ptr<const ShapedText> shaped;  // at the width asked
  // Without it: the one kept last, at latestWidth.
  std::shared_ptr<const ShapedText> latest;
  int latestWidth = 0;
  std::shared_ptr<const UnwrappedText> unwrapped;
};

// What is kept of the caption key names (its text, settings and drawing
// context but the width of its box), with the one in a box width wide.
KeptCaption FindCaption(const ShapeKey& key, int width);

// Keeps shaped as the caption key names in a box width wide, the latest of
// it, and unwrapped (unless null) as its text unwrapped.
void KeepShaped(const ShapeKey& key, int width, std::shared_ptr<const ShapedText> shaped,
                std::shared_ptr<const UnwrappedText> unwrapped = nullptr);

// How many widths of one caption are kept: those of a box being sized
// back and forth a little.
constexpr size_t kWidthsOfOneCaption = 8;

// Every caption kept is let go of (for a test that draws a caption afresh).
void ForgetSharedShapes();

}  // namespace pellora::gfx
