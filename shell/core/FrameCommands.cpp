/*
 * Decides how each main-window command is shown from a FrameCommandState snapshot, and holds the
 * frame's accelerator table. GetCommandUi tries fixed per-command rules first, then the Window
 * pane commands, then the look range, then the context-menu ranges. An id that matches none of
 * these returns with known false, so the caller can pass it on to a CommandTarget. The accelerator
 * table is built once and shared by every caller.
 */
#include "shell/core/FrameCommands.h"

#include "shell/core/AppLook.h"

namespace pellora::shell {

// The index returned selects an entry of FrameCommandState::paneShown.
int PaneIndexOfWindowCommand(UINT id) {
  switch (id) {
    case ID_WINDOW_APPS: return 0;
    case ID_WINDOW_MEDIA: return 1;
    case ID_WINDOW_EDITOR: return 2;
    case ID_WINDOW_COMPONENTS: return 3;
    default: return -1;
  }
}

CommandUi GetCommandUi(UINT id, const FrameCommandState& s) {
  // known is set up front; an id that matches no rule gets a fresh CommandUi at the end, which
  // clears it again.
  CommandUi ui;
  ui.known = true;
  // The template commands need both an active canvas and feature flag 21.
  const bool templates = s.activeCanvas && s.featureFlag21;
  switch (id) {
    case ID_LOGIN: ui.enabled = !s.signedIn; return ui;
    case ID_LOGOUT:
    case ID_NEW_APP:
    case ID_WORK_MANAGER:
    case ID_VIEWER_INFO:
    case ID_VARIABLE_MANAGER: ui.enabled = s.signedIn; return ui;
    case ID_RIBBON_SAVE: ui.enabled = s.activeCanvas && s.activeDocumentModified; return ui;
    case ID_TEMPLATE_MARKET:
    case ID_TEMPLATE_UPLOAD: ui.enabled = templates; return ui;
    case ID_DATA_MANAGER: ui.enabled = s.signedIn && s.featureFlag15; return ui;
    case ID_ADD_ACCOUNT:
    case ID_FILE_SAVE:
    case ID_SETTINGS:
    case ID_HELP:
    case ID_EDIT_UNDO:
    case ID_GRID_TOGGLE:
    // These commands are always enabled and never checked.
    case ID_ZOOM_SLIDER: return ui;
    default: break;
  }
  if (int pane = PaneIndexOfWindowCommand(id); pane >= 0) {
    // A pane's item is checked when its paneShown entry is anything other than 1; the default of
    // all 1 leaves all four unchecked.
    ui.checked = s.paneShown[pane] != 1;
    return ui;
  }
  if (id >= ID_VIEW_APPLOOK_FIRST && id <= ID_VIEW_APPLOOK_LAST) {
    // Only the id equal to appLook is checked and marked radio. Example: appLook 215 checks 215,
    // and 216 stays unchecked.
    ui.radio = ui.checked = static_cast<int>(id) == s.appLook;
    return ui;
  }
  // The context menus of the apps pane, the palette and the canvas.
  if ((id >= ID_PROJECT_CREATE && id <= ID_SCREEN_DELETE) || id == ID_SCREEN_SCREEN_CREATE || id == ID_SCREEN_FOLDER_CREATE ||
      (id >= ID_LIST_TABLE_FIRST && id <= ID_PAGE_MOVE_NONE))
    return ui;
  // The default CommandUi has known false.
  return CommandUi{};
}

const std::vector<Accelerator>& MainFrameAccelerators() {
  // A function-local static, built on the first call; copy, cut, paste and undo each have two key
  // combinations.
  static const std::vector<Accelerator> table = {
      {ACCEL_CTRL, 'C', ID_EDIT_COPY},        {ACCEL_CTRL, VK_INSERT, ID_EDIT_COPY},
      {ACCEL_CTRL, 'X', ID_EDIT_CUT},         {ACCEL_SHIFT, VK_DELETE, ID_EDIT_CUT},
      {ACCEL_CTRL, 'V', ID_EDIT_PASTE},       {ACCEL_SHIFT, VK_INSERT, ID_EDIT_PASTE},
      {ACCEL_CTRL, 'Z', ID_EDIT_UNDO},        {ACCEL_ALT, VK_BACK, ID_EDIT_UNDO},
      {ACCEL_CTRL, 'N', ID_FILE_NEW},         {ACCEL_CTRL, 'O', ID_FILE_OPEN},
      {ACCEL_CTRL, 'P', ID_FILE_PRINT},       {ACCEL_CTRL, 'S', ID_FILE_SAVE},
      {0, VK_F6, ID_NEXT_PANE},               {ACCEL_SHIFT, VK_F6, ID_PREV_PANE},
      {ACCEL_CTRL, 'G', ID_GRID_TOGGLE},
  };
  return table;
}

}  // namespace pellora::shell
