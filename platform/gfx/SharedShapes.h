// The captions shaped so far, for every thread of the process: the worker
// threads that draw a screen's components take whichever components come,
// so a caption one thread shaped is drawn by another next time. About
// kMostKeptLayouts of each: past them, those unused longest go. A key
// starts with the caption's text and a NUL.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/gfx/ShapedText.h"

namespace pellora::gfx {

// A key with its hashes, worked out once for every lookup made with it: a
// caption is looked up by several long keys, several times each.
class ShapeKey {
 public:
  explicit ShapeKey(std::string key);
  const std::string& Text() const { return m_key; }
  size_t Hash() const { return m_hash; }
  // Of the caption's text alone (what chooses where it is kept).
  size_t TextHash() const { return m_textHash; }

 private:
  std::string m_key;
  size_t m_hash = 0, m_textHash = 0;
};

// The caption whose text, settings and drawing context key names, if kept.
std::shared_ptr<const ShapedText> FindShaped(const ShapeKey& key);

// The one of family (a caption's text and settings but the width of its
// box) kept last, and the width it was made for.
std::shared_ptr<const ShapedText> FindLatestOfFamily(const ShapeKey& family, int* width);

// Keeps shaped under key, and as the latest of family (none: null) made
// for width.
void KeepShaped(const ShapeKey& key, std::shared_ptr<const ShapedText> shaped, const ShapeKey* family = nullptr,
                int width = 0);

std::shared_ptr<const UnwrappedText> FindUnwrapped(const ShapeKey& key);
void KeepUnwrapped(const ShapeKey& key, std::shared_ptr<const UnwrappedText> unwrapped);

// Every caption kept is let go of (for a test that draws a caption afresh).
void ForgetSharedShapes();

}  // namespace pellora::gfx
