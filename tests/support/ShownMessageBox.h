// The program's own message box under a display, for the gui tests that
// answer a real question as the user does: the GTK box on the screen now,
// and its pixels as a picture. Header only, for gui test programs.
#pragma once

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <string>

// The GTK message box on the screen now, or null.
inline GtkWidget* ShownMessageBox() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}

// The window's pixels as the X server shows them, into a PNG.
inline bool SaveWindowPicture(GtkWidget* window, const std::string& path) {
  GdkWindow* gdkWindow = gtk_widget_get_window(window);
  if (!gdkWindow) return false;
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdkWindow, 0, 0, gdk_window_get_width(gdkWindow),
                                                 gdk_window_get_height(gdkWindow));
  if (!pixbuf) return false;
  const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(pixbuf);
  return saved;
}
