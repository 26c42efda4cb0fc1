// The logic of the dialogs that create apps, versions, screens and
// folders on the service, and of the device list. Each creating dialog runs
// its job in OnOK and closes only when the job succeeded; the new record is
// then the last of its cached list. The windows show these and read their
// controls into them before OnOK.
#pragma once

#include <string>
#include <vector>

#include "platform/tree.h"

// Which control takes the focus when a dialog stays open.
enum class DialogFocus { None, Name, Version, Description };

// The device table of the custom choice: makers in order, each model with
// its ResolutionCode.
struct DeviceModel {
  const wchar_t* name;
  int resolution;
};
struct DeviceMaker {
  const wchar_t* name;
  std::vector<DeviceModel> models;
};
const std::vector<DeviceMaker>& DeviceTable();

class DeviceListDlg {
 public:
  enum : int { IDD = 383, IDC_MAKERS = 1007, IDC_MODELS = 1008 };
  // The models of the selected maker (empty without one).
  const std::vector<DeviceModel>* Models() const;
  // OK: true (close) when a model is selected.
  bool OnOK();

  int m_nResolution = 1008;
  int m_nMakerIndex = 0;
  int m_nModelIndex = 0;
};

class CServiceNewDlg {
 public:
  enum : int { IDD = 317, IDC_NAME = 1012, IDC_DESCRIPTION = 1008, PNG_DEVICE_BUTTONS = 389 };
  enum : int { DEVICE_ANDROID = 0, DEVICE_APPLE = 1, DEVICE_CUSTOM = 2 };
  static constexpr const wchar_t* kLabels[3] = {L"Android", L"Apple(iOS)", L"Custom"};

  CServiceNewDlg();
  // The frame of PNG 389 drawn for button i.
  int FrameOf(int button) const { return 2 * button + (m_bSelected[button] ? 1 : 0); }
  // A click released at a client point; runDeviceList runs the device
  // list (with its indices set) and answers IDOK or not. The buttons whose
  // look changed are added to changed.
  template <typename RunDeviceList>
  void OnLButtonUp(int x, int y, RunDeviceList runDeviceList, std::vector<int>* changed = nullptr) {
    const int button = ButtonAt(x, y);
    if (button < 0) return;
    if (button != DEVICE_CUSTOM && m_nDeviceType == button) return;
    Select(button, changed);
    if (button == DEVICE_ANDROID) m_nResolution = 1008;
    if (button == DEVICE_APPLE) m_nResolution = 2003;
    if (button != DEVICE_CUSTOM) return;
    DeviceListDlg devices;
    if (m_nMakerIndex != -1) devices.m_nMakerIndex = m_nMakerIndex;
    if (m_nModelIndex != -1) devices.m_nModelIndex = m_nModelIndex;
    if (runDeviceList(devices) == 1) {
      m_nResolution = devices.m_nResolution;
      m_nMakerIndex = devices.m_nMakerIndex;
      m_nModelIndex = devices.m_nModelIndex;
    } else {
      m_nResolution = 1008;
    }
  }
  int ButtonAt(int x, int y) const;
  // OK: true when the app was created.
  bool OnOK();

  std::wstring m_strName;
  std::wstring m_strDescription;
  int m_nResolution = 1008;
  int m_nDeviceType = DEVICE_ANDROID;
  bool m_bSelected[3] = {true, false, false};
  TreeRect m_rcButtons[3];
  int m_nMakerIndex = -1;
  int m_nModelIndex = -1;
  DialogFocus m_focus = DialogFocus::None;

 private:
  void Select(int button, std::vector<int>* changed);
};

class CVersionNewDlg {
 public:
  enum : int { IDD = 321, IDC_VERSION = 1013, IDC_DESCRIPTION = 1014 };
  CVersionNewDlg(int projectSeq, int appRow) : m_nProjectSeq(projectSeq), m_nAppRow(appRow) {}
  bool OnOK();

  std::wstring m_strVersion;
  std::wstring m_strDescription;
  int m_nProjectSeq;
  int m_nAppRow;
  DialogFocus m_focus = DialogFocus::None;
};

class CScreenNewDlg {
 public:
  enum : int { IDD = 322, IDC_NAME = 1015, IDC_DESCRIPTION = 1016, IDC_SCREEN = 1017, IDC_FOLDER = 1018 };
  CScreenNewDlg(int projectSeq, int versionSeq, int depth, int parentUiNumber, BOOL folder)
      : m_strKind(folder ? L"F" : L"V"),
        m_nProjectSeq(projectSeq),
        m_nVersionSeq(versionSeq),
        m_nDepth(depth),
        m_nParentUiNumber(parentUiNumber),
        m_bFolder(folder) {}
  void OnClickScreenRadio() { m_strKind = L"V"; }
  void OnClickFolderRadio() { m_strKind = L"F"; }
  bool OnOK();

  std::wstring m_strName;
  std::wstring m_strDescription;
  std::wstring m_strKind;
  int m_nProjectSeq, m_nVersionSeq, m_nDepth, m_nParentUiNumber;
  BOOL m_bFolder;
  DialogFocus m_focus = DialogFocus::None;
};
