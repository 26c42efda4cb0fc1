// A server job: one CDBManager call, chosen by a request code, run on a
// worker thread while the user-interface thread stays in a modal loop that
// shows a status line, a count line and a progress bar.
//
//   CDBManagerProgress job;
//   job.m_nRequestCode = DBREQ_UI_LOAD;
//   job.InitParams();
//   job.AddParamInt(projectSeq);  // ... one call per slot, in slot order
//   job.DoModal();
//   std::wstring xml = job.GetResultString();
//
// The worker is the only thread that touches the server record and the
// job's parameters and results until it closes the loop; it reaches the
// window only through blocking sends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/ui.h"
#include "platform/wintypes.h"
#include "server/DBProgressBar.h"
#include "server/ProgressTarget.h"

class NamedEvent;

enum DBRequestCode : int {
  DBREQ_LOGIN = 1000,
  DBREQ_VERSION_CONTROL = 1001,
  DBREQ_USER_CREATE = 1002,
  DBREQ_RESOLUTION_LIST = 1003,
  DBREQ_PROJECT_CREATE = 1005,
  DBREQ_PROJECT_UPDATE = 1006,
  DBREQ_PROJECT_LIST = 1007,
  DBREQ_PROJECT_DELETE = 1008,
  DBREQ_PROJECT_VERSION_CREATE = 1009,
  DBREQ_PROJECT_VERSION_UPDATE = 1010,
  DBREQ_PROJECT_VERSION_LIST = 1011,
  DBREQ_PROJECT_VERSION_DELETE = 1012,
  DBREQ_UI_CREATE = 1013,
  DBREQ_UI_SAVE = 1015,
  DBREQ_UI_LIST = 1016,
  DBREQ_UI_DELETE_ITEM = 1017,
  DBREQ_UI_DELETE = 1018,
  DBREQ_UI_LOAD = 1019,
  DBREQ_RESOURCE_IMAGE_SAVE = 1020,
  DBREQ_RESOURCE_IMAGE_LIST = 1021,
  DBREQ_RESOURCE_IMAGE_DELETE = 1022,
  DBREQ_RESOURCE_IMAGE_RESET = 1023,
  DBREQ_GLOBAL_VARIABLES_SAVE = 1025,
  DBREQ_GLOBAL_VARIABLES_LOAD = 1026,
  DBREQ_EXTERNAL_API_CREATE = 1027,
  DBREQ_EXTERNAL_API_LIST = 1028,
  DBREQ_EXTERNAL_API_DELETE = 1029,
  DBREQ_RESOURCE_VIDEO_SAVE = 1030,
  DBREQ_RESOURCE_VIDEO_LIST = 1031,
  DBREQ_RESOURCE_VIDEO_DELETE = 1032,
  DBREQ_RESOURCE_VIDEO_RESET = 1033,
  DBREQ_PROJECT_VERSION_TEMP_LIST = 1034,
  DBREQ_UI_TEMP_LIST = 1035,
  DBREQ_TABLE_LIST = 1036,
  DBREQ_TEMPLATE_APPLY = 1037,
  DBREQ_TEMPLATE_CATEGORY_LIST = 1038,
  DBREQ_TEMPLATE_SAVE = 1039,
  DBREQ_TEMPLATE_IMAGE_SAVE = 1040,
  DBREQ_TEMPLATE_RESOURCE_SAVE = 1041,
  DBREQ_TEMPLATE_DATA_SAVE = 1042,
  DBREQ_TEMPLATE_DATA_LOAD = 1043,
  DBREQ_TEMPLATE_RESOURCE_LIST = 1044,
  DBREQ_TEMPLATE_RESOURCE_VIDEO_LIST = 1045,
  DBREQ_TEMPLATE_CREATE_DB = 1046,
  DBREQ_TEMPLATE_DELETE_DB = 1047,
  DBREQ_UI_RESOLUTION_LIST = 1049,
};

class CDBManagerProgress : public DBProgressTarget, public pellora::ui::ModalJob {
 public:
  // Dialog template and control ids, kept for the window that hosts the job.
  enum : int { IDD = 313, IDC_STATUS = 1005, IDC_COUNT = 1006, IDC_PROGRESS = 1004 };
  static constexpr int kParamSlots = 20;

  CDBManagerProgress();
  ~CDBManagerProgress() override;
  CDBManagerProgress(const CDBManagerProgress&) = delete;
  CDBManagerProgress& operator=(const CDBManagerProgress&) = delete;

  // Empties the slots, the result text and the count line. Must come before
  // the first AddParamInt / AddParamString.
  void InitParams();
  // "%d" of value into the next slot; ignored once every slot is used.
  void AddParamInt(int value);
  // The text into the next slot, whatever its length (null is an empty
  // text); ignored once every slot is used.
  void AddParamString(const char* text);

  // Runs the job modally and returns when it is done: IDCANCEL (the
  // worker's close), or -1 when the worker could not start.
  int DoModal();

  std::wstring GetResultString() const { return m_strResult; }
  // The result handed over without a copy (a whole screen), leaving none.
  std::wstring TakeResultString() { return std::exchange(m_strResult, std::wstring()); }
  void SetResultString2(const std::wstring& text) { m_strResult2 = text; }
  std::wstring GetResultString2() const { return m_strResult2; }

  // The status line (control 1005). From the worker it is a blocking send
  // to the window.
  void SetStatusText(const std::wstring& text);
  const std::wstring& GetStatusText() const { return m_strStatus; }

  // Progress messages, handled on the user-interface thread.
  void OnProgressRange(std::intptr_t total, std::intptr_t lParam);
  void OnProgressStep(std::intptr_t step, std::intptr_t lParam);
  void OnProgressPos(std::intptr_t position, std::intptr_t lParam);
  void OnProgressCount(std::intptr_t total, std::intptr_t current);

  // The worker's body: runs the job of m_nRequestCode, then closes the loop.
  static UINT Thread(void* dialog);

  // From the service calls, on the worker: handed to the window's loop.
  void OnProgressMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) override;

  // The window's side of the job.
  bool OnOpen(pellora::ui::ModalJobWindow& window) override;
  void OnClosed() override;
  pellora::ui::ModalJobView GetView() const override;

  std::shared_ptr<NamedEvent> m_hEvent;  // "NetworkEnd", opened when the dialog opens
  int m_nRequestCode = 0;
  std::unique_ptr<std::string[]> m_pParams;  // m_nParamMax slots once InitParams ran
  int m_nParamCount = 0;
  int m_nParamMax = kParamSlots;
  int m_nResultSeq = -1;    // new template number of DBREQ_TEMPLATE_SAVE
  std::wstring m_strResult;   // the screen XML of DBREQ_UI_LOAD
  std::wstring m_strResult2;  // the template package of DBREQ_TEMPLATE_DATA_LOAD
  int m_nResult = 0;          // 1 success, 0 failure
  std::wstring m_strCount;    // the count line (control 1006)
  int m_nRemaining = 0;       // progress units not yet stepped
  BYTE m_bShowWindow = 1;     // 0 runs the job without showing the window
  DBProgressBar m_progress;   // control 1004

 private:
  BOOL OnInitDialog();
  void RunJob();
  // The job groups; each returns false for a code it does not own.
  bool RunOwnRequests();
  bool RunTempListRequests();
  bool RunProjectRequests();
  bool RunResourceRequests();
  bool RunTemplateRequests();

  // Slot i's text (empty when not given), and its leading decimal integer.
  const std::string& Param(int i) const;
  int ParamInt(int i) const;
  bool HasParams() const { return m_pParams != nullptr; }
  // The count line, set from the worker like the status line.
  void SetCountText(const std::wstring& text);
  // "%s : %s , %s / %s": what, name, then two slots.
  void SetFileCountText(UINT labelId, const std::wstring& name, int firstSlot, int secondSlot);
  // Runs fn on the user-interface thread while a window is open, else here.
  void SendToWindow(const std::function<void()>& fn);

  std::wstring m_strStatus;   // the status line (control 1005)
  std::wstring m_strCaption;
  pellora::ui::ModalJobWindow* m_pWindow = nullptr;
  std::thread m_worker;
};
