/*
 * Holds the installed DocumentUi pointer and the item-editor callbacks in function-local statics.
 * When nothing is installed, GetDocumentUi hands back a do-nothing default instance. The default
 * editor methods forward to whatever callbacks were entered.
 */
#include "document/DocumentUi.h"

#include <utility>

namespace {

DocumentUi*& InstalledUi() {
  static DocumentUi* ui = nullptr;
  return ui;
}

ItemSettingsEditors& Editors() {
  static ItemSettingsEditors editors;
  return editors;
}

}  // namespace

DocumentUi& GetDocumentUi() {
  static DocumentUi none;
  DocumentUi* ui = InstalledUi();
  return ui ? *ui : none;
}

void SetDocumentUi(DocumentUi* ui) { InstalledUi() = ui; }

void SetItemSettingsEditors(ItemSettingsEditors editors) { Editors() = std::move(editors); }

void DocumentUi::RunSelectBoxValue(int kind, CUIComponent* component) {
  // A copy: the editor may enter others while it runs.
  if (auto run = Editors().selectBox) run(kind, component);
}

void DocumentUi::RunSetPopupComponent(CUIComponent* component) {
  if (auto run = Editors().popup) run(component);
}
