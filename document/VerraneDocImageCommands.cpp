// The selected component's picture commands: the image picker for its two
// image slots (32810) and the size of its loaded picture (32811).
#include "appbase/LangString.h"
#include "components/ComponentClasses.h"
#include "components/UIComponentList.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryModel.h"
#include "document/HistoryRecorder.h"
#include "document/VerraneDoc.h"
#include "platform/text/TextFunctions.h"
#include "platform/ui.h"
#include "server/AppResourceLists.h"
#include "server/DBManager.h"

namespace {

// The change codes of the picker's two slots for a kind; 0: no such slot
// (the main code 0: the kind has no image settings).
struct ImageSlots {
  int main = 0;
  int second = 0;
};

ImageSlots SlotsOf(int kind) {
  switch (kind) {
    case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 33: case 41: case 42: case 43:
      return {HISTORY_DEFAULT_BUTTON_IMAGE, HISTORY_SELECT_BUTTON_IMAGE};
    case 1: case 44: case 45: return {HISTORY_OFF_IMAGE, HISTORY_ON_IMAGE};
    case 40: return {HISTORY_BACKGROUND_IMAGE, HISTORY_FOREGROUND_IMAGE};
    case 10: case 14: case 15: case 16: case 17: case 19: case 27: return {HISTORY_IMAGE, 0};
    default: return {};
  }
}

bool HasOriginalSize(int kind) {
  return (kind >= 0 && kind <= 10) || (kind >= 14 && kind <= 17) || kind == 19 || kind == 31 ||
         (kind >= 40 && kind <= 45);
}

// The image seq and loaded picture size of the component (a SelectBox
// keeps its own).
struct Picture {
  int seq = -1;
  int width = 0;
  int height = 0;
};

Picture PictureOf(const CUIComponent& component) {
  if (const auto* box = dynamic_cast<const CUISelectBox*>(&component))
    return {box->ImageSeq, box->imageWidth, box->imageHeight};
  return {component.ImageSeq, component.imageWidth, component.imageHeight};
}

}  // namespace

void CVerraneDoc::OnImageSettings() {
  CUIComponent* selected = m_pComponentList ? m_pComponentList->GetFirstSelected() : nullptr;
  ActiveCanvas* canvas = GetActiveCanvas();
  // The canvas records the change on its own screen: it must show this one.
  if (!selected || !canvas || canvas->GetScreenData() != this) return;
  const ImageSlots slots = SlotsOf(selected->type);
  if (slots.main == 0) return;
  // The picker shows and returns numbers of this screen's app only.
  if (!UseResourceListsOf(m_nProjectSeq)) {
    pellora::ui::AfxMessageBox(LoadLangString(kOtherAppResourceMessage));
    return;
  }
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  int first = selected->ImageSeq;
  int second = selected->secondImageSeq;
  if (!ui || !ui->PickComponentImages(selected->type, &first, &second)) return;
  if (first == selected->ImageSeq && second == selected->secondImageSeq) return;
  // Each changed slot through the canvas's image change, main slot first;
  // an image the list lacks ends the recording.
  const auto changeSlot = [&](int code, int seq) {
    const DBResourceImageInfo* image = g_pDBManager ? g_pDBManager->FindImageByNumber(seq) : nullptr;
    if (!image) return false;
    canvas->ChangeComponentImage(selected, code, AnsiToWide(image->name));
    return true;
  };
  bool going = true;
  if (first != selected->ImageSeq) going = changeSlot(slots.main, first);
  if (going && slots.second != 0 && second != selected->secondImageSeq) changeSlot(slots.second, second);
  selected->SetImageNumber(first, m_nProjectSeq);
  selected->secondImageSeq = second;
  OnScreenEdited();
  canvas->Invalidate();
  canvas->PostRefreshProperty();
}

void CVerraneDoc::OnOriginalImageSize() {
  CUIComponent* selected = m_pComponentList ? m_pComponentList->GetFirstSelected() : nullptr;
  ActiveCanvas* canvas = GetActiveCanvas();
  if (!selected || !canvas || canvas->GetScreenData() != this) return;
  if (HasOriginalSize(selected->type)) {
    const Picture picture = PictureOf(*selected);
    // Without a loaded picture there is no size to take.
    if (picture.width <= 0 || picture.height <= 0) return;
    if (picture.width == selected->width && picture.height == selected->height) return;
    RecordModifiedChange(
        GetHistoryDlg(), GetHistoryScreen(),
        *selected, HISTORY_ORIGINAL_IMAGE_SIZE, -1, true,
        [&](ComponentState& s, bool after) {
          s.ID = selected->ID;
          s.Width = after ? picture.width : selected->width;
          s.Height = after ? picture.height : selected->height;
        },
        [&] {
          selected->width = picture.width;
          selected->height = picture.height;
        });
    OnScreenEdited();
  }
  canvas->RefreshProperties();
  canvas->Invalidate();
}

BOOL CVerraneDoc::OnUpdateOriginalImageSize() const {
  const CUIComponent* selected = m_pComponentList ? m_pComponentList->GetFirstSelected() : nullptr;
  return selected && PictureOf(*selected).seq != -1;
}
