#include "panes/gui/WxObjectCombo.h"

#include <gtk/gtk.h>

WxObjectCombo::WxObjectCombo(wxWindow* parent, wxWindowID id, CObjectComboBox& combo)
    // Unsorted: the core keeps its own order, not the toolkit's.
    : wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY),
      m_combo(combo) {
  m_combo.SetWindow(this);
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { m_combo.OnWindowSelChange(event.GetSelection()); });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    m_combo.RefreshComponentList();
  });
}

WxObjectCombo::~WxObjectCombo() { m_combo.SetWindow(nullptr); }

void WxObjectCombo::InsertEntry(int index, const std::wstring& text) {
  Insert(wxString(text), static_cast<unsigned>(index));
}

void WxObjectCombo::ShowEntries(const std::vector<std::wstring>& entries) {
  wxArrayString texts;
  texts.reserve(entries.size());
  for (const std::wstring& text : entries) texts.push_back(wxString(text));
  Append(texts);
}

void WxObjectCombo::GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) {
  GtkComboBox* box = GTK_COMBO_BOX(m_widget);
  GtkListStore* store = GTK_LIST_STORE(gtk_combo_box_get_model(box));
  const int column = gtk_combo_box_get_entry_text_column(box);
  gtk_list_store_insert_with_values(store, nullptr, static_cast<int>(n), column < 0 ? 0 : column,
                                    static_cast<const char*>(text.utf8_str()), -1);
}

void WxObjectCombo::DoClear() {
  GtkComboBox* box = GTK_COMBO_BOX(m_widget);
  GtkTreeModel* rows = gtk_combo_box_get_model(box);
  if (rows && gtk_tree_model_iter_n_children(rows, nullptr) > 0) {
    std::vector<GType> columns(static_cast<size_t>(gtk_tree_model_get_n_columns(rows)));
    for (size_t i = 0; i < columns.size(); ++i) columns[i] = gtk_tree_model_get_column_type(rows, static_cast<int>(i));
    GtkListStore* empty = gtk_list_store_newv(static_cast<int>(columns.size()), columns.data());
    // As the toolkit's own clear: the chosen row going is nobody's choice.
    GTKDisableEvents();
    gtk_combo_box_set_model(box, GTK_TREE_MODEL(empty));
    GTKEnableEvents();
    g_object_unref(empty);  // the combo keeps it
  }
  wxComboBox::DoClear();
}

void WxObjectCombo::RemoveAllEntries() { Clear(); }

void WxObjectCombo::ShowChosenEntry(int index) {
  if (index >= 0) {
    SetSelection(index);
    return;
  }
  // GTK keeps the entry's last text when nothing is chosen: cleared here,
  // so a screen with no selection names no component.
  SetSelection(wxNOT_FOUND);
  ChangeValue(wxString());
}
