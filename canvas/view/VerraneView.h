// The design canvas: the view of one screen document showing the screen in
// a picture of the phone, zoomed, with the grid, the status bar, the
// components and the selection overlays. It draws into its own back buffer
// and asks its window (CanvasWindow) for everything a window does.
#pragma once

#include <optional>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "appbase/Document.h"
#include "canvas/view/CanvasGeometry.h"
#include "canvas/view/CanvasWindow.h"
#include "canvas/view/DragSnapshotStore.h"
#include "canvas/view/KeptComponents.h"
#include "canvas/view/ScreenLooks.h"
#include "components/UIAssistant.h"
#include "document/ActiveCanvas.h"
#include "document/HistoryRecorder.h"
#include "document/VerraneDoc.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Surface.h"
#include "platform/menu.h"
#include "platform/propertypane.h"
#include "platform/ui.h"


// WM_REFRESH_PROPERTY: the property rows are rebuilt once the notification
// that asked for it has returned.
inline constexpr UINT WM_REFRESH_PROPERTY = WM_USER + 19006;
// WM_ADD_IMAGE_RESOURCE: the resource pane's image upload runs once the
// notification that chose "(Add Image...)" has returned.
inline constexpr UINT WM_ADD_IMAGE_RESOURCE = WM_USER + 23981;
// WM_RENAME_COMPONENT: a new ID whose works may be needed by the screen's
// stored resolutions is applied once the grid's notification has returned,
// as the question to the service runs its own progress dialog.
inline constexpr UINT WM_RENAME_COMPONENT = WM_USER + 23984;

// The canvas's artwork: the phone skins and the status bars.
inline constexpr int kSkinWhitePng = 395;
inline constexpr int kSkinBlackPng = 394;
inline constexpr int kAndroidStatusBarBitmap = 377;
inline constexpr int kIphoneStatusBarBitmap = 378;

class CVerraneView : public CView,
                     public ActiveCanvas,
                     public AssistantCanvas,
                     public pellora::ui::PropertyGridOwner {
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
  // One frame into the buffer, then the buffer onto m_pGraphics; with a
  // clip (buffer pixels) only what meets it, unless the whole buffer is due.
  void DrawAll(const std::vector<pellora::gfx::Rect>& clip = {});
  // A paint of the window: DrawAll with the window's Cairo context as the
  // target (not owned).
  void OnPaint(cairo_t* target, const std::vector<pellora::gfx::Rect>& clip = {});
  // The rectangles cut to the buffer, those that overlap much joined, the
  // others cut where one reaches across another; none when they would cover
  // half the screen.
  std::vector<pellora::gfx::Rect> PartsToDraw(const std::vector<pellora::gfx::Rect>& rects) const;
  // The frame into the buffer, only inside part when there is one;
  // drawnBounds as CUIComponentList::DrawAll takes them.
  void DrawFrame(const pellora::gfx::Rect* part, const std::vector<pellora::gfx::Rect>& drawnBounds);
  // Where the selection, its trackers and guides and the rubber band are
  // drawn (buffer pixels), a few parts covering it for a big selection.
  std::optional<std::vector<pellora::gfx::Rect>> SelectionFootprint();
  // Every box and selection mark of the screen's components and cells, the
  // current one, and the band and guides' state: where two are equal, the
  // trackers, guides and components are drawn alike.
  struct SelectionShown {
    std::vector<long long> boxes;  // of each component and cell: selected, x, y, width, height
    long long current = -1;        // the list's currentIndex
    long long multiple = 0;
    long long band = 0;
    EdgeRect bandRect;
    long long zoom = 0, canvasLeft = 0, canvasTop = 0;
    bool operator==(const SelectionShown&) const = default;
  };
  SelectionShown ShownSelection();
  // After a press: where it changed no selection mark nor box, only the
  // trackers whose handles turned solid or hollow and the band are asked
  // for; else what InvalidateSelectionChange asks for.
  void InvalidatePressChange(const std::optional<std::vector<pellora::gfx::Rect>>& before,
                             const SelectionShown& shownBefore);
  // The rectangles, or a few parts that cover them when they are many.
  std::vector<pellora::gfx::Rect> FewParts(const std::vector<pellora::gfx::Rect>& rects) const;
  // The window repaints these rectangles (buffer pixels) only.
  void InvalidateRects(const std::vector<pellora::gfx::Rect>& rects);
  // Repaints where the selection was drawn (before) and where it is drawn
  // now; the whole window when either is not known.
  void InvalidateSelectionChange(const std::optional<std::vector<pellora::gfx::Rect>>& before);
  // What the canvas shows: the frame around the screen, each component,
  // and where the selection is drawn.
  struct Looks {
    std::vector<long long> frame;
    ScreenLooks screen;
    std::optional<std::vector<pellora::gfx::Rect>> selection;
  };
  Looks TakeLooks();
  // How many times the whole screen's looks were taken: each is a pass over
  // every component.
  int ScreenLooksTaken() const { return m_nScreenLooksTaken; }
  // The part of the looks that tells the frame around the screen.
  std::vector<long long> FrameLooks() const;
  // Repaints where the canvas changed since before, and the rectangles
  // more; the whole window when what changed is not known.
  void InvalidateChanges(const Looks& before, const std::vector<pellora::gfx::Rect>& more = {});
  void DrawDeviceSkin();
  pellora::gfx::Rect GetDeviceSkinRect() const;
  void DrawScreenBackground();
  // The dots that meet part, or every one.
  void DrawGrid(const pellora::gfx::Rect* part = nullptr);
  void DrawStatusBar();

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
  // TRUE: the view's page is shown; FALSE: it went to the back.
  void OnActivateView(BOOL activate);
  // The combo lists this screen's IDs and shows its selection.
  void ShowIdsInCombo();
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

  // ---- Property rows: the builders (PropertyRows*.cpp) ----------------
  // Row names come from canvas/view/PropertyRowNames.h. InitProperty is the
  // one entry point: it empties the grid, builds, and makes this canvas the
  // grid's owner last.
  // The properties pane's grid; null while there is none.
  static pellora::ui::PropertyGrid* GetPropertyGrid();
  // The "Type" row of the kinds that have a type name; nothing for others.
  void AddKindPropertyByType(pellora::ui::PropertyGrid* grid, int kind);
  void AddKindProperty(pellora::ui::PropertyGrid* grid, UINT typeNameId);
  // The builder of the kind; nothing for kinds without one or outside 0-45.
  void InitPropertyByType(pellora::ui::PropertyGrid* grid, CUIComponent* component, int kind);
  // The "Column" group of a Button, Label or Image cell of a List.
  void InitPropertyListColumn(CUIComponent* component, pellora::ui::PropertyGrid* grid);
  // The screen's rows, shown when nothing is selected.
  void InitPropertyDefault(pellora::ui::PropertyGrid* grid);
  // One builder per kind. The label and Popup builders build for the first
  // selected component of the document's list.
  void InitPropertyUIButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIToggleButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIImageButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIBadgeButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUICallButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIMailButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIWifiButton(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUILabel(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUITwinkleLabel(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIAutoScaleLabel(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIBadgeLabel(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIImage(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIRoundedImage(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIScaleImage(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUITextBox(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIWebPage(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  // Refreshes the table cache (job 1036) while it builds.
  void InitPropertyUIList(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIAudio(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIVideo(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUISelectBox(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIRadio(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUICheckBox(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  void InitPropertyUIPopup(pellora::ui::PropertyGrid* grid, CUIComponent* component);
  // PropertyGridOwner: the grid's notifications to this canvas
  // (WM_PROPERTY_DATA_CHANGED, WM_PROPERTY_SELECTION_CHANGED), answered by
  // the property changes (canvas/view/PropertyGridMessages.cpp).
  std::intptr_t SendMessage(UINT message, std::uintptr_t wParam, std::intptr_t lParam) override;
  // An ID typed into the ID row is refused while the row still holds it.
  bool AcceptEditedText(const std::wstring& rowName, const std::wstring& text) override;
  // True while a build runs: a rebuild asked meanwhile is not started.
  bool m_bBuildingProperties = false;
  // ---- end of the property row builders -------------------------------

  // ActiveCanvas
  CScreenData* GetScreenData() override;
  int GetVersionSeq() const override;
  int GetUiSeq() const override;
  int GetResolution() const override;
  void SetFullScreen(BOOL fullScreen) override { m_bFullScreen = fullScreen ? TRUE : FALSE; }
  void Invalidate() override;
  void SelectionChanging() override;
  void SelectionChanged() override;
  void BeginComponentChanges() override;
  void NoteComponentChanging(const CUIComponent* component) override;
  void EndComponentChanges() override;
  // Notes the component and, for a cell, the List that holds it: a cell is
  // drawn again in each of its List's sample rows.
  void NoteComponentAndHolderChanging(const CUIComponent* component);
  void PostRefreshProperty() override;
  void SetModifiedFlag(BOOL modified) override;
  // The end of an edit on this canvas (CVerraneDoc::OnScreenEdited).
  void OnScreenEdited(bool known);
  void OnScreenEdited(CVerraneDoc::ScreenEdit edit);

  // AssistantCanvas: this canvas's own list, zoom and screen.
  CUIComponentList* GetAssistantList() override;
  int GetAssistantZoom() override;
  EdgeRect GetAssistantScreenRect() override { return m_rcCanvas; }

  // --- Property changes: the grid's edits applied to the selected
  // component or to the screen (canvas/view/PropertyChanges*.cpp). ---
  // The grid's two notifications (SendMessage answers with them).
  // 1 after an edit was handled; 0 when there is no grid.
  int PropertyDataChanged();
  int PropertySelectionChanged();
  // The screen's rows, when nothing is selected.
  void PropertyDataChangedDefault(pellora::ui::PropertyGrid& grid);
  void ChangeId(CUIComponent* component, pellora::ui::PropertyGrid& grid);
  void ChangeListColumn(CUIComponent* component, pellora::ui::PropertyGrid& grid);
  // The image and media slots set by the name of one of the app's images
  // or media; a name the lists lack (or "") leaves the slot empty (-1).
  // Also called by the resource tree and the image settings.
  void ChangeImage(CUIComponent* component, const std::wstring& name);
  void ChangeOffImage(CUIComponent* component, const std::wstring& name);
  void ChangeOnImage(CUIComponent* component, const std::wstring& name);
  void ChangeDisableImage(CUIComponent* component, const std::wstring& name);
  void ChangeDefaultButtonImage(CUIComponent* component, const std::wstring& name);
  void ChangeSelectButtonImage(CUIComponent* component, const std::wstring& name);
  void ChangeBackgroundImage(CUIComponent* component, const std::wstring& name);
  void ChangeForegroundImage(CUIComponent* component, const std::wstring& name);
  void ChangeMedia(CUIComponent* component, const std::wstring& name);
  // ActiveCanvas: the document's image settings.
  void ChangeComponentImage(CUIComponent* component, int changeCode, const std::wstring& name) override {
    ChangeImageSlot(component, name, changeCode);
  }
  // ActiveCanvas: the works an ID change touched are put back.
  void UndoComponentWorks(const ComponentWorksRename& rename) override;
  // 1 once something changed that the rebuilt rows must show.
  BYTE m_bRefreshProperty = 0;
  // The ID change waiting for WM_RENAME_COMPONENT: the component selected
  // then (compared, never followed: it may go meanwhile) and its IDs.
  struct PendingRename {
    const CUIComponent* component;
    std::wstring from, to;
  };
  std::optional<PendingRename> m_pendingRename;
  // Whether the user was told that the stored resolutions could not be
  // read; told again only after a question was answered.
  bool m_bToldStoredUnread = false;
  // The ID change with its works, in one record; askOtherResolutions asks
  // whether the screen's other resolutions still need the old ID's works,
  // and tells once when the service could not answer. A work of the new ID
  // that the change would take (not an unedited copy of a rename) is named
  // to the user first; without a yes to each, nothing changes.
  void ApplyComponentId(CUIComponent& component, const std::wstring& id, bool askOtherResolutions);
  int OnRenameComponent();
  // --- end of property changes ---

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
  KeptComponents m_keptComponents;  // what each component last drew on the buffer
  std::vector<pellora::gfx::Rect> m_drawnBounds;  // each component's, of the frame being drawn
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
  // Whether the move drags is the view's own press-to-release state: the
  // window's reading of the button may be later than the move.
  void OnMouseMove(int clientX, int clientY);
  void OnLButtonUp(int clientX, int clientY);
  void OnLButtonDblClk(int clientX, int clientY);

  // The press falls on the component that is already the only selection.
  void TestClickOnSelection(int bufferX, int bufferY);
  // The handle test at a buffer pixel, with the mouse mode: the press and
  // the cursor ask the same pixel, so the cursor tells what a press starts.
  BOOL HitTestAt(int bufferX, int bufferY);
  // Grab offsets for the selected cells of component; the last of them.
  const CUIComponent* GrabSelectedChildren(CUIComponent* component, int designX, int designY);
  // The held gesture (drag or resize) taken to the pointer's design point.
  void FollowPointer(int designX, int designY);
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
  // addressed to the in-place editor. FALSE: the key goes on; TRUE only for
  // an Enter whose text the editor refused (it stays open to be mended).
  BOOL PreTranslateMessage(int key, bool toEditor);
  // Both true when a component moved or changed size.
  bool MoveComponent(int key);
  pellora::gfx::Point GetMovedPosition(CUIComponent* component, int step, int key) const;
  void AddMoveHistory(CUIComponent* component, int group, int oldX, int oldY, int newX, int newY);
  void MoveChildren(CUIComponent* container, int dx, int dy);
  bool ResizeComponent(int key);
  // The new size, never below the component's minimum.
  pellora::gfx::Point GetResizedSize(CUIComponent* component, int key, int step) const;
  // True when the size changed.
  bool SetComponentSizeWithHistory(CUIComponent* component, int width, int height);
  // TRUE when a cell was selected.
  BOOL SelectNextChildTabOrder();
  std::wstring GetNextChildID(CUIComponent* list, int index) const;
  std::wstring GetNextTabOrderID(const std::wstring& id) const;
  std::wstring GetBackTabOrderID(const std::wstring& id) const;
  void DeleteSelection();
  void SaveAllScreens();
  void FitZoom();
  void RestoreZoom();
  // Where what the gesture begun by the press may change lay, taken while
  // the document was not marked modified: a gesture changes places and
  // sizes only, so the release tells from them whether it changed the
  // screen, saving only the components whose boxes differ.
  struct GesturePlaces {
    struct Box {
      int x, y, width, height;
      bool operator==(const Box&) const = default;
    };
    std::vector<CUIComponent*> components;
    std::vector<std::vector<Box>> boxes;  // of each component: its own, then its cells'
    unsigned long long removals;          // CUIComponentList::Removals() then
  };
  std::optional<GesturePlaces> m_gesturePlaces;
  // What the release's gesture did to the screen's text.
  CVerraneDoc::ScreenEdit GestureEdit();
  int m_nDownX = 0;  // client point of the last press
  int m_nDownY = 0;
  BOOL m_bButtonDown = FALSE;  // from the view's press to its release
  BOOL m_bHeldMotion = FALSE;  // a move came while the button was down
  int m_nResizeHandle = HIT_NONE;
  BOOL m_bClickOnSelection = FALSE;
  int m_nRememberedZoom = -1;  // before the last fit; -1 none
  int m_nRememberedScrollX = 0;
  int m_nRememberedScrollY = 0;
  // ---- end of mouse and keyboard editing ----

  // --- Clipboard, canvas commands and the in-place editor ---
  // Copies the selected components (a List with all its cells) to the
  // clipboard: nonzero on success.
  int CopyToClipboard();
  // Places one component's record under "CF_UICOMPONENT index": 1 when placed.
  int ClipAlloc(CUIComponent* component, int index);
  // Pastes every component record on the clipboard with the paste
  // settings. The pastes answer whether the screen's text gained a component.
  bool PasteFromClipboard();
  // Ctrl+V: offsets (10, 10), then the paste.
  bool PasteBesideOriginals();
  // Ctrl+1..5: copies the selection and pastes it count times in a column
  // below it.
  bool PasteStacked(int count);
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
  bool PasteComponent(std::span<const std::uint8_t> record);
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
  // --- end of clipboard, commands and editor ---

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

  // Property changes: one image or media slot by its change code.
  void ChangeImageSlot(CUIComponent* component, const std::wstring& name, int changeCode);
  void PostToWindow(UINT message);

  CanvasWindow* m_pWindow = nullptr;
  // The blocks of the copy being made.
  std::vector<pellora::ui::ClipboardBlock> m_clipBlocks;
  // While a paste places its records: the Lists pasted so far by their
  // link, and the last component placed.
  struct PasteRun {
    std::unordered_map<int, CUIComponent*> lists;
    CUIComponent* last;  // null until one is placed
    bool lastTopLevel;
  };
  std::optional<PasteRun> m_paste;
  // The in-place editor, made on first use (not owned: the window's child).
  CanvasTextEditor* m_pTextEditor = nullptr;
  // The component the open editor edits: Enter writes to it, whatever is
  // selected by then.
  CUIComponent* m_pEditedComponent = nullptr;
  // While the editor's text is being refused: the message takes the focus,
  // and the editor stays open for the user to mend the text.
  bool m_bRefusingText = false;
  ScaledArt m_skin;
  ScaledArt m_statusBar;
  // The next paint draws the whole buffer: it is new, or the whole window
  // was invalidated.
  bool m_bRepaintAll = true;
  // Between SelectionChanging and SelectionChanged: where the selection
  // was drawn.
  std::optional<std::optional<std::vector<pellora::gfx::Rect>>> m_selectionBefore;
  // Between BeginComponentChanges and EndComponentChanges: the frame and
  // the selection as they were, the components noted and where they were.
  struct ComponentChanges {
    std::vector<long long> frame;
    std::optional<std::vector<pellora::gfx::Rect>> selection;
    std::unordered_set<const CUIComponent*> noted;
    std::vector<pellora::gfx::Rect> areas;
  };
  std::optional<ComponentChanges> m_componentChanges;
  int m_nScreenLooksTaken = 0;
};

