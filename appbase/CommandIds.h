// Every command number of the program's ribbon, menus, accelerators, status
// bar and context menus, each defined and named once. The numbers are the
// program's own: menus, the enable rules and the accelerator table all use
// them, so a number is never reused for another command.
#pragma once

#include "platform/wintypes.h"

enum : UINT {
  // The application looks, one command each.
  ID_VIEW_APPLOOK_FIRST = 205,
  ID_VIEW_APPLOOK_LAST = 219,

  // The Window commands: show or hide a pane.
  ID_WINDOW_APPS = 10051,
  ID_WINDOW_MEDIA = 10052,
  ID_WINDOW_EDITOR = 10053,
  ID_WINDOW_COMPONENTS = 10054,

  // The ribbon.
  ID_LOGOUT = 20002,
  ID_ADD_ACCOUNT = 20004,
  ID_RIBBON_SAVE = 20005,
  ID_TEMPLATE_UPLOAD = 20006,
  ID_TEMPLATE_MARKET = 20007,
  ID_NEW_APP = 20008,
  ID_SETTINGS = 20009,
  ID_WORK_MANAGER = 20014,
  ID_VARIABLE_MANAGER = 20015,
  ID_DATA_MANAGER = 20016,
  ID_VIEWER_INFO = 20017,
  ID_HELP = 20018,

  // The status bar: its panes, and the zoom slider's command.
  ID_STATUSBAR_PROGRESS = 20011,
  ID_STATUSBAR_ZOOM = 20012,
  ID_ZOOM_SLIDER = 20013,
  ID_STATUSBAR_PANE_MESSAGE = 21024,

  // The canvas's in-place text editor (a child window of the canvas).
  ID_TEXT_EDITOR = 25008,

  // The canvas's context menu: handled by the screen's document.
  ID_POSITION_LOCK = 25009,
  ID_UICOMPONENT_DELETE = 25010,
  ID_COMPONENT_WORKS = 25011,
  ID_IMAGE_SETTINGS = 32810,
  ID_ORIGINAL_IMAGE_SIZE = 32811,
  ID_ITEM_SETTINGS = 32903,

  // The canvas's context menu: handled by the canvas.
  ID_ALIGN_LEFT = 25013,
  ID_ALIGN_RIGHT = 25014,
  ID_ALIGN_TOP = 25015,
  ID_ALIGN_BOTTOM = 25016,
  ID_SAME_WIDTH = 25017,
  ID_SAME_HEIGHT = 25018,
  ID_SAME_SIZE = 25019,
  ID_BRING_TO_FRONT = 32812,
  ID_SEND_TO_BACK = 32813,

  // The apps tree's context menus.
  ID_PROJECT_CREATE = 25020,
  ID_PROJECT_VERSION_READ = 25021,
  ID_PROJECT_VERSION_CREATE = 25022,
  ID_PROJECT_DELETE = 25023,
  ID_SCREEN_LIST_READ = 25024,
  ID_VERSION_SCREEN_CREATE = 25025,
  ID_VERSION_FOLDER_CREATE = 25026,
  ID_VERSION_DELETE = 25027,
  ID_SCREEN_DELETE = 25028,
  ID_SCREEN_SCREEN_CREATE = 25030,
  ID_SCREEN_FOLDER_CREATE = 25031,

  // The media pane's context menus.
  ID_ADD_IMAGE = 25032,
  ID_RESET_IMAGE = 25033,
  ID_DELETE_IMAGE = 25034,
  ID_ADD_MEDIA = 25035,
  ID_RESET_MEDIA = 25036,
  ID_DELETE_MEDIA = 25037,

  // The List's table menu and the page-move menu: the first number plus the
  // item's position; "None" of the page-move menu after them.
  ID_LIST_TABLE_FIRST = 25050,
  ID_LIST_TABLE_LAST = 25099,
  ID_PAGE_MOVE_FIRST = 25100,
  ID_PAGE_MOVE_LAST = 25199,
  ID_PAGE_MOVE_NONE = 25200,

  // The plain separators of the owner-drawn menus.
  ID_OWNER_DRAW_SEPARATOR = 27000,

  ID_GRID_TOGGLE = 32992,

  // The standard commands.
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_PRINT = 57607,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_APP_ABOUT = 57664,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_LOGIN = 57682,
};
