// A caption's Pango layout as the canvas makes one, for the tests that hold
// the canvas's text drawing against Pango's own.
#pragma once

#include <pango/pangocairo.h>

#include <string>

// Its text, font and alignment, and no hyphen where a word is broken; no
// width, so one line per paragraph.
inline PangoLayout* NewCaptionLayout(cairo_t* cr, const std::string& utf8, const PangoFontDescription* font,
                                     PangoAlignment alignment) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_alignment(layout, alignment);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  return layout;
}
