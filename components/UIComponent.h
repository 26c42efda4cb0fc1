// The base of every component of a screen: geometry in design pixels, ID,
// caption, kind, selection and visibility, font, colours, text alignment,
// images and the cells of a List, with what the canvas, the component list,
// the screen XML and the property changes do to any component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/DrawContext.h"
#include "components/TrackerHitCode.h"
#include "components/UIComponentType.h"
#include "platform/gfx/Graphics.h"
#include "platform/wintypes.h"

class CUIComponentList;

// The description of the component's font, kept beside the font itself.
struct ComponentLogFont {
  int lfHeight = 16;  // the font size
  int lfWeight = 400;
  BYTE lfItalic = 0;
  std::wstring lfFaceName = L"Arial";
};

// A change of width and height (a SIZE).
struct SizeDelta {
  int cx = 0;
  int cy = 0;
};

class CUIComponent {
 public:
  CUIComponent(int x, int y, int width, int height);
  // The copy: every member of the source except ID, cells, parent and
  // selection, with its own font, brush, format and pen.
  CUIComponent(const CUIComponent& source);
  CUIComponent& operator=(const CUIComponent&) = delete;
  // Destroys the cells too.
  virtual ~CUIComponent();

  // Draws the component for the canvas described by context (null: no
  // canvas, nothing is drawn).
  virtual void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) = 0;

  // Accessors.
  std::wstring GetID() const { return ID; }
  // A rename: counted, so that an index or a listing of the IDs in use
  // knows it is stale. Cells removed or reordered count alike.
  void SetID(const std::wstring& id) {
    ID = id;
    ++s_idRenames;
  }
  static unsigned long long IdRenames() { return s_idRenames; }
  std::wstring GetText() const { return Text; }
  void SetText(const std::wstring& text) { Text = text; }
  std::wstring GetColumnName() const { return columnName; }
  void SetColumnName(const std::wstring& name) { columnName = name; }
  // Stores the second image seq; a seq below 1 (no image) becomes -1.
  void SetHighlightedImageSeq(int seq);

  // Geometry.
  // Inside the rectangle, left and top inclusive, right and bottom exclusive.
  BOOL PtInComponent(int px, int py) const;
  // Moves the edges that belong to the handle. absolute: (px, py) is where
  // the handle goes, and delta receives the change of width and height;
  // relative: (px, py) is the growth, and delta keeps the old size.
  void ResizeByHandle(int handle, SizeDelta& delta, BOOL absolute, int px, int py);
  void OffsetChildren(int dx, int dy);

  // Appearance.
  void SetFontColor(COLORREF color);
  void SetFontSize(int pixels);
  // Loads the picture of seq from the image list of the screen's app
  // (projectSeq) in the installed image source.
  void SetImageNumber(int seq, int projectSeq);
  void DrawDefaultBitmap(pellora::gfx::Graphics* graphics, const DrawContext* context, int bitmapId);
  // The drawing frame every Draw opens and closes; FALSE without a canvas.
  BOOL OnPrepareDraw(pellora::gfx::Graphics* graphics, const DrawContext* context);
  BOOL OnDisposeDraw(pellora::gfx::Graphics* graphics, const DrawContext* context);

  // Cells of a List (this is the parent).
  // Names the child in list (the list of the screen being built) and, when
  // this is a List, appends it on top. Sets neither parent nor hasChildren.
  BOOL Add(CUIComponent* child, BOOL keepId, CUIComponentList* list);
  void DeleteSelectedChildren();
  void ClearChildSelection();
  // Appends the ID of every cell (and of the cells of cells) to items.
  void FillIdCombo(CStringArray& items) const;
  // Depth first over the cells, then this; IDs compared with case.
  CUIComponent* FindById(const std::wstring& id);
  void MoveSelectedChildZOrder(BOOL toBack);
  bool IsOnlySelectedChild() const;
  int CountSelectedSiblings() const;

  // Drawing helpers of the classes.
  // The zoomed rectangle from position and size, and the one from the
  // zoomed edges (left, top, right - left, bottom - top).
  pellora::gfx::Rect ZoomedRect(const DrawContext& context) const;
  pellora::gfx::Rect ZoomedEdgeRect(const DrawContext& context) const;
  // The whole text with the component's font, brush and format, aligned by
  // HorizontalTextAlign and VerticalTextAlign; the font is not zoomed.
  void DrawCaption(pellora::gfx::Graphics* graphics, const std::wstring& text, const pellora::gfx::Rect& rect);
  // The picture stretched into rect; the status of the drawing.
  static pellora::gfx::Status DrawImageStretched(pellora::gfx::Graphics* graphics,
                                                 const pellora::gfx::Image* picture,
                                                 const pellora::gfx::Rect& rect);
  // The image-seq algorithm on any seq and picture (the select box keeps
  // its own), in the image list of the screen's app. logName names the
  // caller in the log.
  static void LoadImageBySeq(int seq, int projectSeq, int& imageSeq,
                             std::shared_ptr<const pellora::gfx::Image>& picture, int& pictureWidth,
                             int& pictureHeight, const char* logName);
  // Shared log lines of the Draw operations, under the caller's name.
  static void LogPrepareFailed(const char* logName);
  static void LogDisposeFailed(const char* logName);
  static void LogDrawImageFailed(const char* logName);


  // Fields. The screen XML, the property changes and the canvas read and
  // write them directly; members carried by an XML attribute have its name.
  int x;
  int y;
  int width;
  int height;
  int minWidth = 0;
  int minHeight = 0;
  std::wstring ID;
  std::wstring Text;
  int hasChildren = 0;
  std::vector<CUIComponent*> children;  // owned
  CUIComponent* parent = nullptr;
  int dragOffsetX = 0;
  int dragOffsetY = 0;
  int type = UI_NO_KIND;
  int selected = 0;
  int Visible = 1;
  int Enable = 1;
  int alpha = 255;
  ComponentLogFont logFont;
  pellora::gfx::Color fontColorArgb{0xFF808080};
  COLORREF FontColor = 0x808080;
  COLORREF BackgroundColor = 0xFFFFFF;
  std::unique_ptr<pellora::gfx::Font> font;
  std::unique_ptr<pellora::gfx::SolidBrush> brush;
  std::unique_ptr<pellora::gfx::StringFormat> stringFormat;
  int HorizontalTextAlign = 1;
  int VerticalTextAlign = 1;
  float FontSize = 16;
  std::unique_ptr<pellora::gfx::Pen> pen;
  pellora::gfx::Color penColor{0xFF000000};
  int BackgroundMode = 1;
  int clipboardIndex = -1;
  std::wstring columnName;
  BYTE positionLock = 0;
  BYTE boardBound = 0;
  // Decoded once; a copy shares its source's picture.
  std::shared_ptr<const pellora::gfx::Image> image;
  int ImageSeq = -1;
  int secondImageSeq = -1;
  int imageWidth = 0;
  int imageHeight = 0;

 private:
  void CreateDrawingObjects();

  static inline unsigned long long s_idRenames = 0;
};
