#include "document/DocumentUi.h"

namespace {

DocumentUi*& InstalledUi() {
  static DocumentUi* ui = nullptr;
  return ui;
}

}  // namespace

DocumentUi& GetDocumentUi() {
  static DocumentUi none;
  DocumentUi* ui = InstalledUi();
  return ui ? *ui : none;
}

void SetDocumentUi(DocumentUi* ui) { InstalledUi() = ui; }
