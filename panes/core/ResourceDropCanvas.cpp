#include "panes/core/ResourceDropCanvas.h"

#include <optional>

#include "canvas/HistoryDlg.h"
#include "canvas/HistoryRecorder.h"
#include "canvas/view/VerraneView.h"
#include "components/UIChoices.h"
#include "components/UIComponentList.h"
#include "components/UIMedia.h"
#include "components/text/TextFunctions.h"
#include "document/VerraneDoc.h"
#include "platform/ui.h"
#include "server/DBManager.h"

namespace {

HistoryScreen ScreenOf(CVerraneView& view) {
  HistoryScreen screen;
  CScreenData* data = view.GetScreenData();
  screen.projectSeq = data ? data->m_nProjectSeq : -1;
  if (CVerraneDoc* document = view.GetDocument()) {
    screen.versionSeq = document->m_nVersionSeq;
    screen.uiSeq = document->m_nUISeq;
    screen.versionName = document->GetVersionName();
    screen.screenName = document->GetScreenName();
  }
  return screen;
}

}  // namespace

ResourceDropCanvas* GetActiveDropCanvas() {
  static std::optional<VerraneViewDropCanvas> active;
  pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface();
  CVerraneView* view = ui ? ui->GetActiveVerraneView() : nullptr;
  if (!view) return nullptr;
  active.emplace(*view);
  return &*active;
}

void VerraneViewDropCanvas::ScreenToBuffer(int screenX, int screenY, int* bufferX, int* bufferY) const {
  pellora::gfx::Point point{screenX, screenY};
  pellora::gfx::Point scroll{0, 0};
  if (CanvasWindow* window = m_view.GetWindow()) {
    point = window->ScreenToClient(point);
    scroll = window->GetScrollPosition();
  }
  *bufferX = point.x + scroll.x;
  *bufferY = point.y + scroll.y;
}

BOOL VerraneViewDropCanvas::BufferToDesign(int bufferX, int bufferY, int* designX, int* designY) const {
  return m_view.ClientToDesign(bufferX, bufferY, designX, designY);
}

CUIComponentList* VerraneViewDropCanvas::GetComponentList() {
  CScreenData* data = m_view.GetScreenData();
  return data ? data->m_pComponentList : nullptr;
}

int VerraneViewDropCanvas::GetProjectSeq() const {
  CScreenData* data = m_view.GetScreenData();
  return data ? data->m_nProjectSeq : 0;
}

void VerraneViewDropCanvas::ChangeImage(CUIComponent& component, const std::wstring& imageName) {
  CDBManager* db = CDBManager::GetInstance();
  const DBResourceImageInfo* image = db ? db->FindImageByName(WideToAnsi(imageName).c_str()) : nullptr;
  if (!image) return;
  const int number = image->resourceNumber;
  const int app = GetProjectSeq();
  auto* selectBox = dynamic_cast<CUISelectBox*>(&component);
  int current = 0;
  switch (component.type) {
    case UI_LABEL: case UI_TWINKLELABEL: case UI_AUTOSCALELABEL: case UI_BADGELABEL:
    case UI_IMAGE: case UI_ROUNDEDIMAGE: case UI_LIST: current = component.ImageSeq; break;
    case UI_SELECTBOX:
      if (!selectBox) return;
      current = selectBox->ImageSeq;
      break;
    default: return;
  }
  RecordModifiedChange(
      GetHistoryDlg(), ScreenOf(m_view), component, HISTORY_IMAGE, -1, current != number,
      [&](ComponentState& state, bool after) { state.imageSeq = after ? number : current; },
      [&] {
        if (selectBox)
          selectBox->SetImageNumber(number, app);
        else
          component.SetImageNumber(number, app);
        m_view.SetModifiedFlag(TRUE);
      });
}

void VerraneViewDropCanvas::ChangeMedia(CUIComponent& component, const std::wstring& mediaName) {
  CDBManager* db = CDBManager::GetInstance();
  const DBResourceVideoInfo* media = db ? db->FindVideoByName(WideToAnsi(mediaName).c_str()) : nullptr;
  if (!media) return;
  const int number = media->resourceNumber;
  int* seq = nullptr;
  if (auto* audio = dynamic_cast<CUIAudio*>(&component); audio && component.type == UI_AUDIO) seq = &audio->AudioSeq;
  if (auto* video = dynamic_cast<CUIVideo*>(&component); video && component.type == UI_VIDEO) seq = &video->VideoSeq;
  if (!seq) return;
  const int current = *seq;
  RecordModifiedChange(
      GetHistoryDlg(), ScreenOf(m_view), component, HISTORY_MEDIA_RESOURCE, -1, current != number,
      [&](ComponentState& state, bool after) { state.mediaSeq = after ? number : current; },
      [&] {
        *seq = number;
        m_view.SetModifiedFlag(TRUE);
      });
}

void VerraneViewDropCanvas::SetModifiedFlag(BOOL modified) { m_view.SetModifiedFlag(modified); }

void VerraneViewDropCanvas::Invalidate() { m_view.Invalidate(); }
