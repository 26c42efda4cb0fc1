// An outline pen: colour, width in pixels, dash style and line join.
#pragma once

#include "platform/gfx/Types.h"

namespace pellora::gfx {

class Pen {
 public:
  // A zero or negative width becomes 1.0, so Pen(color, 0) draws a one-pixel line.
  explicit Pen(Color color, float width = 1.0f) : m_color(color), m_width(width > 0 ? width : 1.0f) {}

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float GetWidth() const { return m_width; }
  DashStyle GetDashStyle() const { return m_dashStyle; }
  void SetDashStyle(DashStyle style) { m_dashStyle = style; }
  LineJoin GetLineJoin() const { return m_lineJoin; }
  void SetLineJoin(LineJoin join) { m_lineJoin = join; }
  // Always Ok: a pen holds no error state, and every setter accepts any value.
  Status GetLastStatus() const { return Status::Ok; }

 private:
  Color m_color;
  float m_width;
  DashStyle m_dashStyle = DashStyle::Solid;
  LineJoin m_lineJoin = LineJoin::Miter;
};

}  // namespace pellora::gfx
