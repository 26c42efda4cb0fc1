// The designer's main window: ribbon, status bar with the zoom, the four
// docking panes and the screen area, and the commands of the ribbon, the
// accelerators and every context menu. The wx frame hosts it through
// MainFrameWindow and forwards its commands here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/wintypes.h"
#include "shell/core/FrameCanvas.h"
#include "shell/core/FrameCommands.h"
#include "shell/core/MainFrameWindow.h"
#include "shell/core/RibbonBuilder.h"
#include "shell/core/RibbonStatusBar.h"

namespace pellora::shell {

// WM_TOGGLE_PANE: wParam the pane index, -1 all.
inline constexpr UINT WM_TOGGLE_PANE = WM_USER + 23980;

// Pane indices.
enum : int { PANE_APPS = 0, PANE_MEDIA = 1, PANE_PROPERTIES = 2, PANE_PALETTE = 3, PANE_COUNT = 4 };

// The choices of the settings dialog that the frame carries out; -1 for
// one not chosen.
struct SettingsChoice {
  int deviceSkin = 0;
  int look = -1;
  int language = -1;
};

// The dialogs and pane operations that commands open; each is filled in
// where it is built, and a command whose slot is empty does nothing.
struct FrameDialogs {
  // newApp: the apps pane's new-app command (also chosen in the first-run guide).
  std::function<void()> newApp, workManager, dataManager, variableManager;
  std::function<void()> templateUpload;
  // Runs the template market; true for OK, with the chosen seq (-1: none).
  std::function<bool(int* templateSeq)> templateView;
  // Runs the settings dialog; true for OK, with the choice.
  std::function<bool(SettingsChoice* choice)> settings;
  // The viewer info dialog with its three texts.
  std::function<void(const std::wstring& account, const std::wstring& appSeq, const std::wstring& version)>
      viewerInfo;
};

// What sign-in and sign-out ask of the apps and media panes, each filled in
// by its pane; an empty one is skipped.
struct FramePaneCalls {
  // The account's apps into the apps tree (job 1007 and the tree). While
  // empty, sign-in runs the job alone.
  std::function<void()> readProjectList;
  // Empties the apps tree and the app panel and forgets the tree's
  // previous selection.
  std::function<void()> clearApps;
  // Empties the media tree, releasing its items' records.
  std::function<void()> clearMedia;
};

// The active screen's identity as the viewer info shows it.
struct ActiveScreenInfo {
  int appSeq = 0;
  std::wstring versionName;
};

class CMainFrame {
 public:
  // Construction steps: pane flags, the stored look, the device skin, the
  // private temp folder, an empty menu table.
  CMainFrame();
  // Drops the ribbon builder and ends the program's log.
  ~CMainFrame();
  CMainFrame(const CMainFrame&) = delete;
  CMainFrame& operator=(const CMainFrame&) = delete;

  // Creation steps over the window; 0, or -1 when a step failed (the
  // program then ends).
  int OnCreate(MainFrameWindow* window);
  BOOL InitRibbonBar(RibbonTarget* bar);

  // The title: "%s v%s" of 7068 and the version, with " (개발 버전입니다.)"
  // under the development marker.
  static std::wstring MakeTitle(const std::wstring& version, bool devServer);
  // The title of the running program under the chosen servers.
  static std::wstring MakeTitle();
  // Commands. OnCommand runs the frame's own command and answers whether
  // it had one; GetCommandUi gives its enabled and checked state.
  bool OnCommand(UINT id);
  CommandUi OnUpdateCommand(UINT id) const;
  FrameCommandState GetCommandState() const;

  // Sign-in (57682): the dialog, then the apps, the resolution list while
  // it is empty, and the first-run guide for an account without apps.
  void OnRibbonLogin();
  // Sign-out (20002): the server record forgets the account (no request),
  // the panes and the grid are emptied, every screen closes unsaved.
  void OnRibbonLogout();

  void OnWindowCommand(int pane);
  int OnTogglePane(int pane);
  // A pane's close box: vetoed; its index is queued. TRUE always.
  BOOL OnCloseMiniFrame(int pane);
  void OnApplicationLook(UINT id);
  void OnRibbonSave();
  void OnHelp();
  void OnEditUndo();
  void OnGridToggle();
  void OnSettings();
  void ApplySettingsChoice(const SettingsChoice& choice);
  void OnViewerInfo();
  // The template market (also run by the first-run guide).
  void OnLoadTemplate();

  // Zoom.
  void OnZoom();
  BOOL ZoomByWheel(int direction);
  BOOL SetScrollPostion(ScrollBar bar);

  // --- List and page-move commands of the context menus ---
  // 25050-25099: a new List bound to the table of that menu position.
  void OnClickListPopup(UINT id);
  // 25100-25199: a click on the selected button moves to the screen of
  // that menu position; stored in the screen on the service at once.
  void OnClickPagePopup(UINT id);
  // 25200: the selected button's click no longer moves.
  void OnNoneUseAction();
  // --- end of list and page-move commands ---

  CRibbonStatusBar& GetStatusBar() { return m_wndStatusBar; }
  FrameCanvas* GetActiveCanvas() const { return m_window ? m_window->GetActiveCanvas() : nullptr; }

  std::array<int, PANE_COUNT> m_bPaneShown{1, 1, 1, 1};
  FrameDialogs m_dialogs;
  FramePaneCalls m_panes;
  // The history dialog's slot (owned by its window), null until it lands.
  FrameHistory* m_pHistoryDlg = nullptr;
  // The active screen, when a screen is active.
  std::function<bool(ActiveScreenInfo*)> m_activeScreenInfo;

 private:
  void ReadProjectList();

  MainFrameWindow* m_window = nullptr;
  std::unique_ptr<RibbonBuilder> m_pRibbonBuilder;
  CRibbonStatusBar m_wndStatusBar;
};

// The four panes, in creation order (apps, media, palette, properties).
const std::array<PaneSpec, PANE_COUNT>& MainFramePanes();

}  // namespace pellora::shell
