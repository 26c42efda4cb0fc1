#include "platform/gfx/Font.h"

#include <pango/pango.h>

#include "platform/codepage.h"

namespace pellora::gfx {

namespace {

// The last font made on this thread, with its family in UTF-8 and its
// description's text: a screen makes thousands of fonts alike, and the
// text depends on nothing but these.
struct LastFont {
  bool made = false;
  std::wstring family;
  float size = 0;
  FontStyle style = FontStyle::Regular;
  std::string familyUtf8;
  std::string descriptionText;
};

thread_local LastFont lastFont;

}  // namespace

Font::Font(const std::wstring& family, float pixelSize, FontStyle style)
    : m_family(family), m_size(pixelSize), m_style(style) {
  if (!(pixelSize > 0)) {
    m_status = Status::InvalidParameter;
    m_size = 1;
  }
  const bool asLast =
      lastFont.made && lastFont.size == m_size && lastFont.style == style && lastFont.family == m_family;
  if (!asLast) {
    lastFont.made = false;
    lastFont.family = m_family;
    lastFont.size = m_size;
    lastFont.style = style;
    lastFont.familyUtf8 = codepage::WideToUtf8(m_family);
  }
  m_description = pango_font_description_new();
  pango_font_description_set_family(m_description, lastFont.familyUtf8.c_str());
  // Absolute sizes are device units: the size is in pixels whatever the
  // resolution of the surface.
  pango_font_description_set_absolute_size(m_description, static_cast<double>(m_size) * PANGO_SCALE);
  bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
  bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
  pango_font_description_set_weight(m_description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(m_description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  if (!asLast) {
    char* text = pango_font_description_to_string(m_description);
    lastFont.descriptionText = text;
    lastFont.made = true;
    g_free(text);
  }
  m_descriptionText = lastFont.descriptionText;
}

Font::Font(const Font& other)
    : m_family(other.m_family),
      m_size(other.m_size),
      m_style(other.m_style),
      m_status(other.m_status),
      m_description(pango_font_description_copy(other.m_description)),
      m_descriptionText(other.m_descriptionText) {}

Font::~Font() { pango_font_description_free(m_description); }

}  // namespace pellora::gfx
