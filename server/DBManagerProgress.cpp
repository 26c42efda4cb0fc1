// The job's parameters and results, its worker and its side of the window.
// The jobs themselves are in DBManagerProgressJobs.cpp.
#include "server/DBManagerProgress.h"

#include <new>
#include <system_error>

#include "platform/text/TextFunctions.h"
#include "platform/log.h"
#include "server/DBReply.h"
#include "server/NamedEvent.h"
#include "appbase/LangString.h"

CDBManagerProgress::CDBManagerProgress() = default;

// The target is cleared only when it is this job, so another job's target is left alone.
CDBManagerProgress::~CDBManagerProgress() {
  // A loop that ended normally has joined the worker already.
  if (m_worker.joinable()) m_worker.join();
  if (GetProgressTarget() == this) SetProgressTarget(nullptr);
}

void CDBManagerProgress::InitParams() {
  // On allocation failure m_pParams is null: every AddParam call is then ignored and HasParams is
  // false. The reset frees the previous job's slots.
  m_pParams.reset(new (std::nothrow) std::string[static_cast<size_t>(m_nParamMax)]);
  m_nParamCount = 0;
  m_strResult.clear();
  m_strCount.clear();
}

void CDBManagerProgress::AddParamInt(int value) {
  if (!m_pParams || m_nParamCount >= m_nParamMax) return;
  // For example, -5 is stored as "-5".
  m_pParams[static_cast<size_t>(m_nParamCount++)] = std::to_string(value);
}

void CDBManagerProgress::AddParamString(const char* text) {
  // Any length is taken: a slot that was dropped would move every later
  // parameter into the wrong place.
  if (!m_pParams || m_nParamCount >= m_nParamMax) return;
  m_pParams[static_cast<size_t>(m_nParamCount++)] = text ? text : "";
}

const std::string& CDBManagerProgress::Param(int i) const {
  static const std::string empty;
  // The bound is m_nParamMax, not m_nParamCount, so a slot in range that was never filled reads as
  // an empty text.
  if (!m_pParams || i < 0 || i >= m_nParamMax) return empty;
  return m_pParams[static_cast<size_t>(i)];
}

int CDBManagerProgress::ParamInt(int i) const { return DBReply::LeadingInteger(Param(i)); }

int CDBManagerProgress::DoModal() { return pellora::ui::RunModalJob(*this); }

// With no window open, fn runs on the calling thread directly.
void CDBManagerProgress::SendToWindow(const std::function<void()>& fn) {
  if (m_pWindow)
    m_pWindow->Send(fn);
  else
    fn();
}

void CDBManagerProgress::SetStatusText(const std::wstring& text) {
  // The by-reference capture relies on Send blocking until fn has run.
  SendToWindow([&] { m_strStatus = text; });
}

void CDBManagerProgress::SetCountText(const std::wstring& text) {
  SendToWindow([&] { m_strCount = text; });
}

void CDBManagerProgress::SetFileCountText(UINT labelId, const std::wstring& name, int firstSlot, int secondSlot) {
  SetCountText(LoadLangString(labelId) + L" : " + name + L" , " + AnsiToWide(Param(firstSlot)) + L" / " +
               AnsiToWide(Param(secondSlot)));
}

// A new total restarts the bar at 0 and makes every unit remaining.
void CDBManagerProgress::OnProgressRange(std::intptr_t total, std::intptr_t) {
  const int value = static_cast<int>(total);
  m_nRemaining = value;
  m_progress.SetRange(0, value);
  m_progress.SetPos(0);
}

void CDBManagerProgress::OnProgressStep(std::intptr_t step, std::intptr_t) {
  const int value = static_cast<int>(step);
  m_progress.SetStep(value);
  m_progress.StepIt();
  // For example, a range of 1000 and a step of 250 leave 750.
  m_nRemaining -= value;
}

void CDBManagerProgress::OnProgressPos(std::intptr_t position, std::intptr_t) {
  m_progress.SetPos(static_cast<int>(position));
}

void CDBManagerProgress::OnProgressCount(std::intptr_t total, std::intptr_t current) {
  m_strCount = LoadLangString(7249) + L" : " + std::to_wstring(static_cast<long long>(current)) + L" / " +
               std::to_wstring(static_cast<long long>(total));
}

void CDBManagerProgress::OnProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
  // The switch runs inside fn, so while a window is open it runs on the user-interface thread.
  // Unknown messages do nothing.
  SendToWindow([&] {
    switch (message) {
      case WM_DBPROGRESS_RANGE: OnProgressRange(wParam, lParam); break;
      case WM_DBPROGRESS_STEP: OnProgressStep(wParam, lParam); break;
      case WM_DBPROGRESS_POS: OnProgressPos(wParam, lParam); break;
      case WM_DBPROGRESS_COUNT: OnProgressCount(wParam, lParam); break;
      default: break;
    }
  });
}

// The window is stored before OnInitDialog starts the worker, so the worker's first sends reach
// the window.
bool CDBManagerProgress::OnOpen(pellora::ui::ModalJobWindow& window) {
  m_pWindow = &window;
  return OnInitDialog() != FALSE;
}

BOOL CDBManagerProgress::OnInitDialog() {
  m_strStatus.clear();
  m_strCount.clear();
  // The service calls report here exactly while the loop runs.
  SetProgressTarget(this);
  m_strCaption = LoadLangString(7005);
  m_hEvent = NamedEvent::Open("NetworkEnd");
  try {
    // The worker starts last, after the target and the event are set, which it uses while running
    // and when it finishes.
    m_worker = std::thread(&CDBManagerProgress::Thread, this);
  } catch (const std::system_error& e) {
    PLOG(1, "[%s:%d] worker not started: %s\n", e.what());
    SetProgressTarget(nullptr);
    // Returning FALSE makes the open fail; the header documents DoModal's -1 for this case.
    return FALSE;
  }
  return TRUE;
}

// Order: stop routing progress here, wait for the worker, then forget the window, so no send
// reaches the window after this.
void CDBManagerProgress::OnClosed() {
  if (GetProgressTarget() == this) SetProgressTarget(nullptr);
  if (m_worker.joinable()) m_worker.join();
  m_pWindow = nullptr;
}

// A snapshot of the texts and the bar for the window to draw.
pellora::ui::ModalJobView CDBManagerProgress::GetView() const {
  pellora::ui::ModalJobView view;
  view.caption = m_strCaption;
  view.status = m_strStatus;
  view.count = m_strCount;
  view.lower = m_progress.m_nLower;
  view.upper = m_progress.m_nUpper;
  view.position = m_progress.m_nPos;
  view.visible = m_bShowWindow != 0;
  return view;
}

UINT CDBManagerProgress::Thread(void* dialog) {
  auto* self = static_cast<CDBManagerProgress*>(dialog);
  PLOG(2, "[%s:%d] 네트워크 시작\n");
  self->RunJob();
  PLOG(2, "[%s:%d] 네트워크 종료\n");
  // The close is posted rather than sent, so the worker does not wait on the loop, which joins it
  // in OnClosed.
  if (self->m_hEvent) self->m_hEvent->Signal();
  if (self->m_pWindow) self->m_pWindow->PostClose();
  return 1;
}
