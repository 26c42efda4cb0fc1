// How a string is laid out in its rectangle: alignment on both axes, line
// wrapping, trimming. The default wraps lines and aligns near on both axes.
#pragma once

#include "platform/gfx/Types.h"

namespace pellora::gfx {

class StringFormat {
 public:
  StringAlignment GetAlignment() const { return m_alignment; }
  StringAlignment GetLineAlignment() const { return m_lineAlignment; }
  // Out-of-range values (anything but 0, 1, 2) are refused and recorded.
  Status SetAlignment(StringAlignment a) { return m_status = Store(m_alignment, a); }
  Status SetLineAlignment(StringAlignment a) { return m_status = Store(m_lineAlignment, a); }
  // Component fields hold the alignments as plain ints.
  Status SetAlignment(int a) { return SetAlignment(static_cast<StringAlignment>(a)); }
  Status SetLineAlignment(int a) { return SetLineAlignment(static_cast<StringAlignment>(a)); }

  bool GetWrap() const { return m_wrap; }
  void SetWrap(bool wrap) { m_wrap = wrap; }
  StringTrimming GetTrimming() const { return m_trimming; }
  void SetTrimming(StringTrimming t) { m_trimming = t; }
  // Vertical text runs top to bottom: the lines are turned a quarter
  // clockwise and laid out along the rectangle's height.
  bool GetVertical() const { return m_vertical; }
  void SetVertical(bool vertical) { m_vertical = vertical; }

  Status GetLastStatus() const { return m_status; }

 private:
  static Status Store(StringAlignment& field, StringAlignment value) {
    int v = static_cast<int>(value);
    if (v < 0 || v > 2) return Status::InvalidParameter;
    field = value;
    return Status::Ok;
  }

  StringAlignment m_alignment = StringAlignment::Near;
  StringAlignment m_lineAlignment = StringAlignment::Near;
  bool m_wrap = true;
  StringTrimming m_trimming = StringTrimming::None;
  bool m_vertical = false;
  Status m_status = Status::Ok;
};

}  // namespace pellora::gfx
