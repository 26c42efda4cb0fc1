// The main window's command ids, when each is enabled or checked, and its
// accelerator table (resource 128).
#pragma once

#include <vector>

#include "platform/wintypes.h"

namespace pellora::shell {

enum : UINT {
  ID_LOGIN = 57682,
  ID_LOGOUT = 20002,
  ID_ADD_ACCOUNT = 20004,
  ID_NEW_APP = 20008,
  ID_RIBBON_SAVE = 20005,
  ID_FILE_SAVE = 57603,
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_PRINT = 57607,
  ID_TEMPLATE_MARKET = 20007,
  ID_TEMPLATE_UPLOAD = 20006,
  ID_WORK_MANAGER = 20014,
  ID_DATA_MANAGER = 20016,
  ID_WINDOW_APPS = 10051,
  ID_WINDOW_MEDIA = 10052,
  ID_WINDOW_EDITOR = 10053,
  ID_WINDOW_COMPONENTS = 10054,
  ID_SETTINGS = 20009,
  ID_VIEWER_INFO = 20017,
  ID_HELP = 20018,
  ID_EDIT_UNDO = 57643,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_GRID_TOGGLE = 32992,
  ID_ZOOM_SLIDER = 20013,
  ID_VARIABLE_MANAGER = 20015,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  // The context menus' list and page-move commands.
  ID_LIST_TABLE_FIRST = 25050,
  ID_LIST_TABLE_LAST = 25099,
  ID_PAGE_MOVE_FIRST = 25100,
  ID_PAGE_MOVE_LAST = 25199,
  ID_PAGE_MOVE_NONE = 25200,
};

// What the enable rules read.
struct FrameCommandState {
  bool signedIn = false;
  bool featureFlag15 = false;  // data manager
  bool featureFlag21 = false;  // templates
  bool activeCanvas = false;
  bool activeDocumentModified = false;
  int paneShown[4] = {1, 1, 1, 1};  // apps, media, properties, palette
  int appLook = 215;
};

struct CommandUi {
  bool known = false;  // the frame has a rule for the id
  bool enabled = true;
  bool checked = false;
  bool radio = false;  // a checked radio item (the current look)
};

CommandUi GetCommandUi(UINT id, const FrameCommandState& state);

// Where the commands the frame does not handle go: the active screen's
// view, which passes on to its document.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Whether the command was handled.
  virtual bool OnCommand(UINT id) = 0;
  // Whether the target has a rule for the id; *ui then holds it.
  virtual bool OnUpdateCommand(UINT id, CommandUi* ui) = 0;
};

// The pane index of a Window command (10051 apps 0, 10052 media 1, 10053
// properties 2, 10054 palette 3), or -1.
int PaneIndexOfWindowCommand(UINT id);

// Keys keep their Windows virtual-key codes.
enum : int { VK_BACK = 0x08, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F6 = 0x75 };
enum : int { ACCEL_CTRL = 1, ACCEL_SHIFT = 2, ACCEL_ALT = 4 };
struct Accelerator {
  int modifiers;
  int key;  // an upper-case letter or a VK_ code
  UINT command;
};
const std::vector<Accelerator>& MainFrameAccelerators();

}  // namespace pellora::shell
