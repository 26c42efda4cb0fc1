// The one way the headless core reaches the user interface. The shell
// installs a wx implementation; tests install a recording fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/wintypes.h"

// Known to the seam by name only; their layers define them.
class CDocument;
class CView;
class CVerraneView;

namespace pellora::ui {

class PropertyGrid;
class ObjectChooser;

// Message box styles and answers keep their Windows values.
enum : UINT {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,  // the second button (No, Cancel) answers Return
};
// A question whose Yes replaces or deletes the user's work: a Return typed
// on its way (a second Enter after a row's) must keep the work.
constexpr UINT MB_REPLACING_QUESTION = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
// The same for a question asked with OK and Cancel: Return cancels.
constexpr UINT MB_DELETING_QUESTION = MB_OKCANCEL | MB_DEFBUTTON2;
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// What a modal job window shows: its caption, a status line, a count line
// and a progress bar.
struct ModalJobView {
  std::wstring caption;
  std::wstring status;
  std::wstring count;
  int lower = 0;
  int upper = 100;
  int position = 0;
  bool visible = true;
};

// The window side of a modal job, handed to the job when the window opens.
// Both calls may come from any thread.
class ModalJobWindow {
 public:
  virtual ~ModalJobWindow() = default;
  // Runs fn on the user-interface thread inside the modal loop, then shows
  // the job's view again; returns once that is done. Once the loop has
  // ended, fn is not run and the call returns at once.
  virtual void Send(const std::function<void()>& fn) = 0;
  // Ends the modal loop after everything sent before has been handled;
  // returns at once.
  virtual void PostClose() = 0;
};

// A job that keeps the user-interface thread in a modal loop while it runs
// (the server jobs' progress dialog). The window calls these on the
// user-interface thread.
class ModalJob {
 public:
  virtual ~ModalJob() = default;
  // The window is open: start the work, which ends with window.PostClose().
  // False when the work could not start; the window then closes at once.
  virtual bool OnOpen(ModalJobWindow& window) = 0;
  // The modal loop has ended; the window is still there.
  virtual void OnClosed() = 0;
  // What the window shows now.
  virtual ModalJobView GetView() const = 0;
};

// A dialog whose behaviour lives in the core: a window of the user
// interface shows the controls of its template and hands the user's
// actions to it; a test answers it without a window.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  // The dialog template the window is made from.
  virtual UINT GetTemplateId() const = 0;
};

// One block of the clipboard: its format's name and its bytes.
struct ClipboardBlock {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Shows a modal message box and returns the answer (IDOK, IDYES ...).
  virtual int MessageBox(const std::wstring& text, const std::wstring& caption, UINT style) = 0;
  // Drops queued mouse-button events of the user-interface thread.
  virtual void FlushMouseMessages() {}
  // Whether the left-hand Ctrl key is held down now (the right one does
  // not count).
  virtual bool IsLeftControlDown() { return false; }
  // The same for the left-hand Shift key.
  virtual bool IsLeftShiftDown() { return false; }
  // Empties the system clipboard, owned by the active canvas window.
  virtual void EmptyClipboard() {}
  // The component clipboard: named blocks of bytes, one per clipboard
  // format, that other running designers can read too. Replaces what the
  // clipboard holds by the blocks; false when it could not be taken.
  virtual bool PutClipboardBlocks(const std::vector<ClipboardBlock>& blocks) { return false; }
  // The names of the formats the clipboard holds now.
  virtual std::vector<std::string> ListClipboardFormats() { return {}; }
  // The bytes of one of them; false when it is absent or cannot be read.
  virtual bool ReadClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes) { return false; }
  // Opens a modal window for the job and returns when the job has closed
  // it: IDCANCEL, or -1 when the job could not start. The default has no
  // window: it runs the same loop on the calling thread.
  virtual int RunModalJob(ModalJob& job);
  // Shows a context menu at a screen point with the main window as its
  // owner: the chosen command reaches the main window as a menu command
  // does. Returns at once; without a window nothing is shown.
  virtual void TrackPopupMenu(const Menu& menu, int screenX, int screenY) {}
  // Runs the dialog modally and returns how it ended (IDOK, IDCANCEL), or
  // -1 when no window hosts its template.
  virtual int RunModalDialog(ModalDialog& dialog) { return -1; }
  // Opens the address in the desktop's web browser; false when none could
  // be started.
  virtual bool OpenInBrowser(const std::string& address) { return false; }
  // The image picker of a component's image settings, preset with both
  // image numbers; true after OK with the chosen numbers written back (-1
  // for an empty slot), false when cancelled or without a window.
  virtual bool PickComponentImages(int componentType, int* firstImageNumber, int* secondImageNumber) {
    return false;
  }
  // A modal chooser of existing files to open, several at once; filter is
  // in wx's wildcard form ("PNG Files (*.png)|*.png"). Fills the chosen
  // full paths (file-system bytes) and their file names in the same order;
  // false when nothing was chosen (cancelled, or no window).
  virtual bool ChooseFilesToOpen(const std::wstring& filter, std::vector<std::string>* paths,
                                 std::vector<std::wstring>* names) {
    return false;
  }

  // The active canvas of the main window, or null (no main window, no
  // active view, or a view that is no canvas).
  virtual CVerraneView* GetActiveVerraneView() { return nullptr; }
  // Gives a newly opened document (and its view, possibly null) a window;
  // false when none could be made. The default has no windows.
  virtual bool OpenDocumentWindow(CDocument& document, CView* view) { return true; }
  // Brings the document's window to the front.
  virtual void ActivateDocumentWindow(CDocument& document) {}
  // The document is closing: its window goes.
  virtual void CloseDocumentWindow(CDocument& document) {}

  // The properties pane's grid and object chooser, or null while there is
  // no pane (platform/propertypane.h).
  virtual PropertyGrid* GetPropertyGrid() { return nullptr; }
  virtual ObjectChooser* GetObjectChooser() { return nullptr; }

  // --- Property changes of the canvas and the resource pane ---
  // WM_ADD_IMAGE_RESOURCE: the resource pane's image upload, asked for by
  // "(Add Image...)" in an image row; nothing without a pane.
  virtual void AddImageResource() {}
  // The project tree's item of the screen (its version's UI seq) shows the
  // name the service has just taken; nothing without a tree.
  virtual void RenameProjectTreeScreen(int versionSeq, int uiSeq, const std::wstring& name) {}
};

// Installs the implementation (null removes it). Not owned.
void SetUserInterface(UserInterface* ui);
UserInterface* GetUserInterface();

// A message box with the program's caption. Without a user interface the
// text goes to the log and the answer is IDOK (or IDYES for a question).
int AfxMessageBox(const std::wstring& text, UINT style = MB_OK);

// Runs the job modally through the installed user interface, or without a
// window when none is installed.
int RunModalJob(ModalJob& job);
// The window-less modal loop: the calling thread serves the job's sends
// until it closes.
int RunModalJobWithoutWindow(ModalJob& job);

}  // namespace pellora::ui

// Drops queued mouse clicks of the user interface, so that a double click
// that opened a window leaves no click behind. Always 1.
int FlushMouseMessages();
