// The design canvas: the view of one screen document showing the screen in
// a picture of the phone, zoomed, with the grid, the status bar, the
// components and the selection overlays. It draws into its own back buffer
// and asks its window (CanvasWindow) for everything a window does.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "appbase/Document.h"
#include "canvas/ActiveCanvas.h"
#include "canvas/CanvasGeometry.h"
#include "canvas/DragSnapshotStore.h"
#include "canvas/HistoryRecorder.h"
#include "canvas/view/CanvasWindow.h"
#include "components/UIAssistant.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Surface.h"
#include "platform/menu.h"
#include "platform/ui.h"

class CVerraneDoc;

// WM_REFRESH_PROPERTY: the property rows are rebuilt once the notification
// that asked for it has returned.
inline constexpr UINT WM_REFRESH_PROPERTY = WM_USER + 19006;
// WM_ADD_IMAGE_RESOURCE: the resource pane's add-image upload, run for the
// canvas.
inline constexpr UINT WM_ADD_IMAGE_RESOURCE = WM_USER + 23981;

// The canvas's artwork: the phone skins and the status bars.
inline constexpr int kSkinWhitePng = 395;
inline constexpr int kSkinBlackPng = 394;
inline constexpr int kAndroidStatusBarBitmap = 377;
inline constexpr int kIphoneStatusBarBitmap = 378;

class CVerraneView : public CView, public ActiveCanvas, public AssistantCanvas {
 public:
  // Loads the grid settings.
  CVerraneView();
  ~CVerraneView() override;

  CVerraneDoc* GetDocument() const;
  // The window that hosts the canvas (not owned; null: none yet).
  void SetWindow(CanvasWindow* window) { m_pWindow = window; }
  CanvasWindow* GetWindow() const { return m_pWindow; }

  void UpdateDeviceSize();
  void OnInitialUpdate() override;
  void RecalcLayout() override;
  void CreateNewGraphicBuffer();
  // One frame into the buffer, then the buffer onto m_pGraphics.
  void DrawAll();
  // A paint of the window: DrawAll with the window's Cairo context as the
  // target (not owned).
  void OnPaint(cairo_t* target);
  void DrawDeviceSkin();
  pellora::gfx::Rect GetDeviceSkinRect() const;
  void DrawScreenBackground();
  void DrawGrid();
  void DrawStatusBar();

  // (x, y, width, height) zoomed; the caller adds the canvas origin.
  pellora::gfx::Rect ZoomRect(int x, int y, int width, int height) const;
  // A buffer point as a design point; TRUE when it lies in the canvas.
  BOOL ClientToDesign(int px, int py, int* designX, int* designY) const;

  // Message handlers. OnSetCursor: FALSE leaves the default cursor.
  BOOL OnSetCursor(int clientX, int clientY);
  // delta > 0 away from the user; the answer says whether the window may
  // scroll (never while Ctrl or Shift is held).
  BOOL OnMouseWheel(int delta, bool ctrlOrShiftDown);
  void OnMButtonUp();
  void OnRButtonUp(int clientX, int clientY);
  void OnContextMenu(int screenX, int screenY);
  // The context menu's items for a design point; false when none is shown.
  bool BuildContextMenu(int designX, int designY, pellora::ui::Menu& main);
  void OnActivateView(BOOL activate);
  void OnSize(int width, int height);
  BOOL OnEraseBkgnd() const { return m_pBufferGraphics ? TRUE : FALSE; }
  void OnMessage(UINT message);
  int OnRefreshProperty();

  void RefreshProperties() override;
  void InitProperty() override;
  // For a Button: appends the "Set Action" popup (pages) to main, holding
  // "None" and the page-move popup (pageItems) with one item per screen.
  void BuildPageMoveMenu(pellora::ui::Menu& main, const std::shared_ptr<pellora::ui::Menu>& pages,
                         const std::shared_ptr<pellora::ui::Menu>& pageItems, CUIComponent* component);

  static void LoadGridSettings();
  static void SaveGridSettings();

  // ActiveCanvas
  CScreenData* GetScreenData() override;
  int GetVersionSeq() const override;
  int GetUiSeq() const override;
  void SetFullScreen(BOOL fullScreen) override { m_bFullScreen = fullScreen ? TRUE : FALSE; }
  void Invalidate() override;
  void PostRefreshProperty() override;
  void SetModifiedFlag(BOOL modified) override;

  // AssistantCanvas: this canvas's own list, zoom and screen.
  CUIComponentList* GetAssistantList() override;
  int GetAssistantZoom() override;
  EdgeRect GetAssistantScreenRect() override { return m_rcCanvas; }

  // Members, in this order.
  EdgeRect m_rcCanvas;
  int m_nDeviceWidth = 0;
  int m_nDeviceHeight = 0;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
  int m_nStatusBarHeight = 0;
  BOOL m_bFullScreen = FALSE;
  int m_nBufferWidth = 0;
  int m_nBufferHeight = 0;
  BOOL m_bHorzOverflow = FALSE;
  BOOL m_bVertOverflow = FALSE;
  std::unique_ptr<pellora::gfx::Graphics> m_pGraphics;        // the paint's target, during a paint
  std::unique_ptr<pellora::gfx::Graphics> m_pBufferGraphics;  // on the back buffer
  std::unique_ptr<pellora::gfx::Surface> m_pBitmap;           // the back buffer
  CUIAssistant m_assistant;
  CDocument* m_pLastActiveDocument = nullptr;
  // The editing state of mouse gestures.
  int m_nMouseMode = 0;
  DragSnapshotStore m_snapshots;

  // ---- Mouse and keyboard editing (MouseEditing.cpp, KeyEditing.cpp,
  // ZoomKeys.cpp). Points are client pixels; the handlers add the scroll
  // position themselves. ----
  enum CanvasMouseMode { MOUSE_IDLE = 0, MOUSE_PRESSED = 1, MOUSE_DRAG = 2, MOUSE_RESIZE = 4 };
  // The key codes the window hands over (Windows virtual-key values;
  // letters and digits are their upper-case characters).
  enum EditKey : int {
    KEY_TAB = 0x09, KEY_RETURN = 0x0D, KEY_ESCAPE = 0x1B, KEY_LEFT = 0x25, KEY_UP = 0x26, KEY_RIGHT = 0x27,
    KEY_DOWN = 0x28, KEY_DELETE = 0x2E, KEY_F2 = 0x71, KEY_F11 = 0x7A, KEY_F12 = 0x7B,
  };

  void OnLButtonDown(int clientX, int clientY);
  // leftButton: the left button is held during the move.
  void OnMouseMove(int clientX, int clientY, bool leftButton);
  void OnLButtonUp(int clientX, int clientY);
  void OnLButtonDblClk(int clientX, int clientY);

  // The press falls on the component that is already the only selection.
  void TestClickOnSelection(int bufferX, int bufferY);
  // Grab offsets (and the object combo) for the selected cells of component.
  void GrabSelectedChildren(CUIComponent* component, int designX, int designY);
  void DragSelection(int designX, int designY);
  void DragSingle(CUIComponent* component, int designX, int designY);
  void DragChildren(CUIComponent* child, int designX, int designY);
  // The selected cells of list, or without a list the selected top-level
  // components; -1 in every edge when nothing is selected.
  EdgeRect GetSelectionBounds(CUIComponent* list) const;
  BOOL IsIncludeFixedComponent() const;
  BOOL IsIncludeFixedChildComponent() const;
  // Passes the selection from selected to the next component under the
  // point (zoomed pixels relative to the canvas origin).
  void SelectUnderPoint(CUIComponent* selected, int zoomedX, int zoomedY);
  void SnapToGrid();
  // The rubber band's selection.
  void SetMouseDragComponentSelected();

  // TRUE when the key was handled here (the window then stops it).
  BOOL OnKeyDown(int key);
  void OnKeyUp(int key);
  // The keys looked at before any window gets them; toEditor: the key is
  // addressed to the in-place editor. Always FALSE: the key goes on.
  BOOL PreTranslateMessage(int key, bool toEditor);
  void MoveComponent(int key);
  pellora::gfx::Point GetMovedPosition(CUIComponent* component, int step, int key) const;
  void AddMoveHistory(CUIComponent* component, int group, int oldX, int oldY, int newX, int newY);
  void MoveChildren(CUIComponent* container, int dx, int dy);
  void ResizeComponent(int key);
  // The new size, never below the component's minimum.
  pellora::gfx::Point GetResizedSize(CUIComponent* component, int key, int step) const;
  void SetComponentSizeWithHistory(CUIComponent* component, int width, int height);
  // TRUE when a cell was selected.
  BOOL SelectNextChildTabOrder();
  std::wstring GetNextChildID(CUIComponent* list, int index) const;
  std::wstring GetNextTabOrderID(const std::wstring& id) const;
  std::wstring GetBackTabOrderID(const std::wstring& id) const;
  void DeleteSelection();
  void SaveAllScreens();
  void FitZoom();
  void RestoreZoom();
  int m_nDownX = 0;  // client point of the last press
  int m_nDownY = 0;
  BOOL m_bButtonDown = FALSE;
  int m_nResizeHandle = HIT_NONE;
  BOOL m_bClickOnSelection = FALSE;
  int m_nRememberedZoom = -1;  // before the last fit; -1 none
  int m_nRememberedScrollX = 0;
  int m_nRememberedScrollY = 0;
  // ---- end of mouse and keyboard editing ----

  // --- Clipboard, canvas commands and the in-place editor (issue 20b) ---
  // Copies the selected components (a List with all its cells) to the
  // clipboard: nonzero on success.
  int CopyToClipboard();
  // Places one component's record under "CF_UICOMPONENT index": 1 when placed.
  int ClipAlloc(CUIComponent* component, int index);
  // Pastes every component record on the clipboard with the paste settings.
  void PasteFromClipboard();
  // Ctrl+V: offsets (10, 10), then the paste.
  void PasteBesideOriginals();
  // Ctrl+1..5: copies the selection and pastes it count times in a column
  // below it.
  void PasteStacked(int count);
  // The paste settings: the offsets of a plain paste, and the column of a
  // stacked one.
  int m_nPasteOffsetX = 10;
  int m_nPasteOffsetY = 10;
  BOOL m_bPasteStacked = FALSE;
  int m_nPasteStackIndex = 0;

  // The in-place editor: F2 / a double click opens it on the one selected
  // component, Enter commits, Esc / a click elsewhere / focus loss discards.
  void BeginTextEdit();
  void EndTextEdit();
  void CancelTextEdit();
  // Whether the editor is shown now.
  bool IsTextEditing() const;
  // EN_KILLFOCUS of the editor: closes it without applying.
  void OnEditKillFocus();

  // Creates one component from one clipboard record.
  void PasteComponent(std::span<const std::uint8_t> record);
  // The screen the history files this canvas's records under.
  HistoryScreen GetHistoryScreen() const;

  // The canvas's commands (the frame hands them on): TRUE when handled;
  // OnUpdateCommand: TRUE when the canvas rules the item, *enabled then
  // says whether it is enabled.
  BOOL OnCommand(UINT id);
  BOOL OnUpdateCommand(UINT id, BOOL* enabled);
  void OnBringToFront();
  void OnSendToBack();
  // 25013-25019: the selected components lined up on, or sized like, the
  // anchor (the component at the list's selected index).
  void OnAlignOrSameSize(UINT id);
  void OnFileSave();
  int OnAddImageResource();
  // --- end of issue 20b block ---

 private:
  CanvasDevice Device() const;
  int Zoom() const;
  // The picture of that resource scaled to rect, remade only when either changes.
  struct ScaledArt {
    int id = -1;
    pellora::gfx::Rect rect;
    std::unique_ptr<pellora::gfx::Image> image;
  };
  const pellora::gfx::Image* Scaled(ScaledArt& art, const char* type, int id, const pellora::gfx::Rect& rect);

  CanvasWindow* m_pWindow = nullptr;
  // The blocks of the copy being made (issue 20b).
  std::vector<pellora::ui::ClipboardBlock> m_clipBlocks;
  // The in-place editor, made on first use (not owned: the window's child).
  CanvasTextEditor* m_pTextEditor = nullptr;
  ScaledArt m_skin;
  ScaledArt m_statusBar;
};

