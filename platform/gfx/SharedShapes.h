// The captions shaped so far, for every thread of the process: the worker
// threads that draw a screen's components take whichever components come,
// so a caption one thread shaped is drawn by another next time. About
// kMostKeptLayouts of each: past them, those unused longest go. A key
// starts with the caption's text and a NUL.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/ShapedText.h"

namespace pellora::gfx {

// The caption whose text, settings and drawing context key names, if kept.
std::shared_ptr<const ShapedText> FindShaped(const std::string& key);

// The one of family (a caption's text and settings but the width of its
// box) kept last, and the width it was made for.
std::shared_ptr<const ShapedText> FindLatestOfFamily(const std::string& family, int* width);

// Keeps shaped under key, and as the latest of family (none: empty) made
// for width.
void KeepShaped(const std::string& key, std::shared_ptr<const ShapedText> shaped, const std::string& family = {},
                int width = 0);

std::shared_ptr<const UnwrappedText> FindUnwrapped(const std::string& key);
void KeepUnwrapped(const std::string& key, std::shared_ptr<const UnwrappedText> unwrapped);

// Every caption kept is let go of (for a test that draws a caption afresh).
void ForgetSharedShapes();

}  // namespace pellora::gfx
