// A window drawn as GTK draws it, into a PNG file: a picture of what the
// user sees, without reading the screen back. Header only: only the
// display tests, which link GTK through wx, include it.
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>

inline void SaveWidgetPicture(wxWindow* window, const std::string& path) {
  GtkWidget* widget = window->GetHandle();
  const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
}
