// A font by family and size in pixels. The family goes to fontconfig as it
// is ("Arial" resolves to a metric-compatible face); glyphs the face lacks
// (Korean) come from a fallback face through Pango.
#pragma once

#include <string>

#include "platform/gfx/Types.h"

typedef struct _PangoFontDescription PangoFontDescription;

namespace pellora::gfx {

class Font {
 public:
  Font(const std::wstring& family, float pixelSize, FontStyle style = FontStyle::Regular);
  ~Font();
  Font(const Font& other);
  Font& operator=(const Font&) = delete;

  const std::wstring& GetFamily() const { return m_family; }
  float GetSize() const { return m_size; }
  FontStyle GetStyle() const { return m_style; }
  // Ok, or InvalidParameter for a size that is not positive.
  Status GetLastStatus() const { return m_status; }
  // The Pango description (owned by the font).
  const PangoFontDescription* Description() const { return m_description; }
  // The description as text: what names the font in keys of kept layouts.
  const std::string& DescriptionText() const { return m_descriptionText; }

 private:
  std::wstring m_family;
  float m_size;
  FontStyle m_style;
  Status m_status = Status::Ok;
  PangoFontDescription* m_description = nullptr;
  std::string m_descriptionText;
};

}  // namespace pellora::gfx
