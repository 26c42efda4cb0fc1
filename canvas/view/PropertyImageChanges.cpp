// The image and media slots of a component set by the name of one of the
// app's images or media: from an image row of the grid, the resource tree
// or the image settings.
#include <string>

#include "appbase/LangString.h"
#include "canvas/view/VerraneView.h"
#include "components/UIComponent.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "document/VerraneDoc.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"

namespace {

// The state field that holds the slot of the change code.
int* SlotOf(ComponentState& s, int changeCode) {
  switch (changeCode) {
    case HISTORY_IMAGE: return &s.imageSeq;
    case HISTORY_OFF_IMAGE: return &s.offImageSeq;
    case HISTORY_ON_IMAGE: return &s.onImageSeq;
    case HISTORY_DISABLE_IMAGE: return &s.disableImageSeq;
    case HISTORY_DEFAULT_BUTTON_IMAGE: return &s.defaultButtonImageSeq;
    case HISTORY_SELECT_BUTTON_IMAGE: return &s.selectButtonImageSeq;
    case HISTORY_BACKGROUND_IMAGE: return &s.backgroundImageSeq;
    case HISTORY_FOREGROUND_IMAGE: return &s.foregroundImageSeq;
    case HISTORY_MEDIA_RESOURCE: return &s.mediaSeq;
    default: return nullptr;
  }
}

// The number screens reference the image or medium of that name by; -1
// for an empty name or one the server record's list lacks.
int SeqOfName(const std::string& name, bool media) {
  if (name.empty() || !g_pDBManager) return -1;
  if (media) {
    const DBResourceVideoInfo* found = g_pDBManager->FindVideoByName(name.c_str());
    return found ? found->resourceNumber : -1;
  }
  const DBResourceImageInfo* found = g_pDBManager->FindImageByName(name.c_str());
  return found ? found->resourceNumber : -1;
}

}  // namespace

void CVerraneView::ChangeImageSlot(CUIComponent* comp, const std::wstring& name, int changeCode) {
  CVerraneDoc* doc = GetDocument();
  if (!comp || !doc) return;
  const std::optional<std::string> ansi = AllocAnsiFromWide(name.c_str());
  if (!ansi) return;
  // A name binds the number it has in this screen's app; when that app's
  // lists cannot be had, nothing is bound rather than another app's number.
  if (!ansi->empty() && !UseResourceListsOf(doc->m_nProjectSeq)) {
    pellora::ui::AfxMessageBox(LoadLangString(kOtherAppResourceMessage));
    return;
  }
  const int seq = SeqOfName(*ansi, changeCode == HISTORY_MEDIA_RESOURCE);
  ComponentState before;
  if (!ReadComponentState(*comp, changeCode, before)) return;
  ComponentState after = before;
  *SlotOf(after, changeCode) = seq;
  const int app = doc->m_nProjectSeq;
  if (!RecordStateChange(GetHistoryDlg(), doc->GetHistoryScreen(), *comp, changeCode, before, after,
                         [&] { WriteComponentState(*comp, changeCode, after, app); }))
    return;
  doc->OnScreenEdited();
  m_bRefreshProperty = 1;
}

void CVerraneView::ChangeImage(CUIComponent* c, const std::wstring& n) { ChangeImageSlot(c, n, HISTORY_IMAGE); }
void CVerraneView::ChangeOffImage(CUIComponent* c, const std::wstring& n) { ChangeImageSlot(c, n, HISTORY_OFF_IMAGE); }
void CVerraneView::ChangeOnImage(CUIComponent* c, const std::wstring& n) { ChangeImageSlot(c, n, HISTORY_ON_IMAGE); }
void CVerraneView::ChangeDisableImage(CUIComponent* c, const std::wstring& n) {
  ChangeImageSlot(c, n, HISTORY_DISABLE_IMAGE);
}
void CVerraneView::ChangeDefaultButtonImage(CUIComponent* c, const std::wstring& n) {
  ChangeImageSlot(c, n, HISTORY_DEFAULT_BUTTON_IMAGE);
}
void CVerraneView::ChangeSelectButtonImage(CUIComponent* c, const std::wstring& n) {
  ChangeImageSlot(c, n, HISTORY_SELECT_BUTTON_IMAGE);
}
void CVerraneView::ChangeBackgroundImage(CUIComponent* c, const std::wstring& n) {
  ChangeImageSlot(c, n, HISTORY_BACKGROUND_IMAGE);
}
void CVerraneView::ChangeForegroundImage(CUIComponent* c, const std::wstring& n) {
  ChangeImageSlot(c, n, HISTORY_FOREGROUND_IMAGE);
}
void CVerraneView::ChangeMedia(CUIComponent* c, const std::wstring& n) { ChangeImageSlot(c, n, HISTORY_MEDIA_RESOURCE); }
