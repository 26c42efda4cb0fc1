// The picture control: one image scaled to fit its client area, framed,
// with a darker frame while highlighted (a drag over it). The bytes come
// from the service and are decoded once, when they are set.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Image.h"
#include "platform/gfx/Types.h"
#include "platform/wintypes.h"

namespace pellora::gfx {
class Graphics;
}

class CStaticImage {
 public:
  CStaticImage() = default;
  CStaticImage(const CStaticImage&) = delete;
  CStaticImage& operator=(const CStaticImage&) = delete;

  // Keeps a copy of the bytes (none for a count below 1); the caller
  // repaints.
  void SetImageData(int count, const BYTE* bytes);
  const std::vector<BYTE>& GetImageData() const { return m_bytes; }
  // The decoded picture; null without bytes or for bytes that were refused.
  const pellora::gfx::Image* GetPicture() const { return m_picture.get(); }

  // Paints the client area (0, 0, width, height).
  void OnPaint(pellora::gfx::Graphics& graphics, int width, int height) const;

  int m_nHighlight = 0;

 private:
  std::vector<BYTE> m_bytes;
  std::unique_ptr<pellora::gfx::Image> m_picture;
};
