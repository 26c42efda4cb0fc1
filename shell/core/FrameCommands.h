// When each of the main window's commands is enabled or checked, and its
// accelerator table (resource 128).
#pragma once

#include <vector>

#include "appbase/CommandIds.h"
#include "platform/wintypes.h"

namespace pellora::shell {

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
