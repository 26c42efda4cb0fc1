// What the screen document asks of windows it does not own: the selection
// of the project tree and app panel, the modal editors its commands open,
// and its window's title. The shell installs the real ones; until a window
// exists its default does nothing (no selection, no dialog).
#pragma once

#include <functional>
#include <string>

#include "platform/wintypes.h"

class CDocument;
class CUIComponent;

class DocumentUi {
 public:
  virtual ~DocumentUi() = default;

  // The seq of the apps tree's selected node, -1 when nothing is selected.
  virtual int GetSelectedTreeSeq() { return -1; }
  // The resolution code selected in the app panel.
  virtual int GetSelectedResolution() { return 0; }

  // The works manager, modal, for one component of a screen (an empty ID
  // when nothing is selected).
  virtual void RunWorkManager(int projectIndex, int versionSeq, int uiSeq, BYTE oneComponent,
                              const std::wstring& componentId) {}
  // The item editor of a SelectBox or Radio, modal. The default runs the
  // one entered with SetItemSettingsEditors, whichever seam is installed.
  virtual void RunSelectBoxValue(int kind, CUIComponent* component);
  // The button settings of a Popup, modal; the default as above.
  virtual void RunSetPopupComponent(CUIComponent* component);

  // The document's title changed: its window shows the new one.
  virtual void OnTitleChanged(CDocument& document) {}
};

// The installed one, or a default that does nothing. Not owned.
DocumentUi& GetDocumentUi();
void SetDocumentUi(DocumentUi* ui);

// The item editors' dialogs, entered by their windows at start (empty:
// nothing is run).
struct ItemSettingsEditors {
  std::function<void(int kind, CUIComponent* component)> selectBox;
  std::function<void(CUIComponent* component)> popup;
};
void SetItemSettingsEditors(ItemSettingsEditors editors);
