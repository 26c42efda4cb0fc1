// A brush of one colour.
#pragma once

#include "platform/gfx/Types.h"

namespace pellora::gfx {

class SolidBrush {
 public:
  explicit SolidBrush(Color color) : m_color(color) {}
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }

 private:
  Color m_color;
};

}  // namespace pellora::gfx
