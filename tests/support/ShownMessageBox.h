// The GTK message box a gui test finds on the screen, to picture it and
// answer it as the user does. Header only, for gui test programs.
#pragma once

#include <gtk/gtk.h>

// The message box mapped on the screen now (the last one listed), or null.
inline GtkWidget* ShownMessageBox() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
  g_list_free(windows);
  return found;
}
