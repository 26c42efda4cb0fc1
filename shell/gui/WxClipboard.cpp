#include "shell/gui/WxClipboard.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace pellora::shell {

void EmptyWxClipboard() {
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->Clear();
  wxTheClipboard->Close();
}

bool PutWxClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks) {
  if (blocks.empty()) {
    // Nothing copied: the clipboard is only emptied.
    EmptyWxClipboard();
    return true;
  }
  if (!wxTheClipboard->Open()) return false;
  auto* composite = new wxDataObjectComposite;
  for (const auto& block : blocks) {
    auto* part = new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(block.name)));
    part->SetData(block.bytes.size(), block.bytes.data());
    composite->Add(part);
  }
  // The clipboard owns the data from here, also when it refuses it.
  const bool set = wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
  return set;
}

// The names are read from the selection itself: wx can only ask for one
// format it already knows.
std::vector<std::string> ListWxClipboardFormats() {
  std::vector<std::string> names;
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  GdkAtom* targets = nullptr;
  gint count = 0;
  if (!clipboard || !gtk_clipboard_wait_for_targets(clipboard, &targets, &count)) return names;
  for (gint i = 0; i < count; ++i) {
    gchar* name = gdk_atom_name(targets[i]);
    if (name) names.emplace_back(name);
    g_free(name);
  }
  g_free(targets);
  return names;
}

bool ReadWxClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  if (!clipboard || !bytes) return false;
  GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(name.c_str(), FALSE));
  if (!data) return false;
  const gint length = gtk_selection_data_get_length(data);
  const guchar* raw = gtk_selection_data_get_data(data);
  const bool read = length >= 0 && (raw || length == 0);
  if (read) bytes->assign(raw, raw + length);
  gtk_selection_data_free(data);
  return read;
}

}  // namespace pellora::shell
