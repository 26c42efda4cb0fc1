#include "panes/gui/WxObjectCombo.h"

#include <gtk/gtk.h>

// The combo's parts get input before the combo itself, and a part's
// "event" signal comes before its own handlers: the rows are made before
// the toolkit steps through them or opens the list.
struct ObjectComboInput {
  static void Watch(GtkWidget* widget, gpointer self) {
    g_signal_connect(widget, "event", G_CALLBACK(OnInput), self);
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), Watch, self);
  }
  static gboolean OnInput(GtkWidget*, GdkEvent* event, gpointer self) {
    if (event->type == GDK_BUTTON_PRESS || event->type == GDK_KEY_PRESS || event->type == GDK_SCROLL)
      static_cast<WxObjectCombo*>(self)->MakeRows();
    return FALSE;
  }
  static void OnPopup(GtkComboBox*, gpointer self) { static_cast<WxObjectCombo*>(self)->MakeRows(); }
  // The toolkit greys the arrow of a combo without rows; waiting entries
  // are rows to the user.
  static void ShowArrowFor(GtkWidget* combo, bool waiting) {
    gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(combo), waiting ? GTK_SENSITIVITY_ON : GTK_SENSITIVITY_AUTO);
  }
};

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
  ObjectComboInput::Watch(m_widget, this);
  g_signal_connect(m_widget, "popup", G_CALLBACK(ObjectComboInput::OnPopup), this);
}

void WxObjectCombo::Popup() {
  MakeRows();
  wxComboBox::Popup();
}

unsigned int WxObjectCombo::GetCount() const {
  MakeRows();
  return wxComboBox::GetCount();
}

wxString WxObjectCombo::GetString(unsigned int n) const {
  MakeRows();
  return wxComboBox::GetString(n);
}

int WxObjectCombo::GetSelection() const {
  MakeRows();
  return wxComboBox::GetSelection();
}

void WxObjectCombo::MakeRows() const {
  if (m_waiting.empty()) return;
  wxArrayString texts;
  texts.reserve(m_waiting.size());
  for (const std::wstring& text : m_waiting) texts.push_back(wxString(text));
  m_waiting.clear();
  ObjectComboInput::ShowArrowFor(m_widget, false);
  const int chosen = m_waitingChoice;
  m_waitingChoice = -1;
  auto* self = const_cast<WxObjectCombo*>(this);
  self->Append(texts);
  if (chosen >= 0) self->wxComboBox::SetSelection(chosen);
}

WxObjectCombo::~WxObjectCombo() { m_combo.SetWindow(nullptr); }

void WxObjectCombo::InsertEntry(int index, const std::wstring& text) {
  if (m_waiting.empty()) {
    Insert(wxString(text), static_cast<unsigned>(index));
    return;
  }
  m_waiting.insert(m_waiting.begin() + index, text);
  if (m_waitingChoice >= index) ++m_waitingChoice;
}

void WxObjectCombo::ShowEntries(const std::vector<std::wstring>& entries) {
  m_waiting = entries;
  m_waitingChoice = -1;
  ObjectComboInput::ShowArrowFor(m_widget, !m_waiting.empty());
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

void WxObjectCombo::RemoveAllEntries() {
  m_waiting.clear();
  m_waitingChoice = -1;
  ObjectComboInput::ShowArrowFor(m_widget, false);
  Clear();
}

void WxObjectCombo::ShowChosenEntry(int index) {
  // GTK reports the text put into the entry as a choice of the user's,
  // which would select on the canvas and build the grid (a List's grid
  // runs a job) from inside the canvas's paint that follows with this; and
  // while the rows wait, its handling would ask which row is chosen and so
  // make every row.
  GTKDisableEvents();
  ShowChosenEntryQuietly(index);
  GTKEnableEvents();
}

void WxObjectCombo::ShowChosenEntryQuietly(int index) {
  if (!m_waiting.empty()) {
    m_waitingChoice = index >= 0 && index < static_cast<int>(m_waiting.size()) ? index : -1;
    ChangeValue(m_waitingChoice >= 0 ? wxString(m_waiting[static_cast<size_t>(m_waitingChoice)]) : wxString());
    return;
  }
  if (index >= 0) {
    SetSelection(index);
    return;
  }
  // GTK keeps the entry's last text when nothing is chosen: cleared here,
  // so a screen with no selection names no component.
  SetSelection(wxNOT_FOUND);
  ChangeValue(wxString());
}
