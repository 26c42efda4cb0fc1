// The image picker: the app's images as thumbnails and one or two slots
// (a second image for the pressed, on or foreground state). The opener
// presets the slots with SetImageSeq / SetSecondImageSeq and reads the two
// image numbers after OK. The window hands the list's drag, drop and double
// click over as the calls below, with the points in screen coordinates and
// the previews' screen rectangles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appbase/StaticImage.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Types.h"
#include "platform/ui.h"
#include "platform/wintypes.h"

class CImageListDlg : public pellora::ui::ModalDialog {
 public:
  enum : UINT {
    IDD = 333,
    IDC_IMAGE_LIST = 1019,
    IDC_SECOND_PREVIEW = 1020,
    IDC_FIRST_PREVIEW = 1021,
    IDC_FIRST_CAPTION = 1022,
    IDC_SECOND_CAPTION = 1023,
    IDC_SECOND_LABEL = 1047,
    IDC_FIRST_LABEL = 1060,
  };

  explicit CImageListDlg(int componentType);
  UINT GetTemplateId() const override { return IDD; }
  // IDOK, IDCANCEL, or -1 without a window.
  int DoModal();

  // Title, button and slot texts by the component type, and the thumbnails.
  BOOL OnInitDialog();

  void SetImageSeq(int imageNumber);
  void SetSecondImageSeq(int imageNumber);

  // A drag moved to point: each preview under it is highlighted.
  void OnImageListMove(pellora::gfx::Point point, const pellora::gfx::Rect& first, const pellora::gfx::Rect& second);
  // The button went up at point with image row `row` selected.
  void OnImageListDrop(pellora::gfx::Point point, int row, const pellora::gfx::Rect& first,
                       const pellora::gfx::Rect& second);
  // Image row `row` was double-clicked: it goes into slot 1.
  void OnImageListDblClk(int row);

  bool HasSecondSlot() const { return m_bSecondSlot; }
  const std::wstring& GetCaption() const { return m_strTitle; }
  // The text of IDOK, IDCANCEL, IDC_FIRST_LABEL or IDC_SECOND_LABEL.
  std::wstring GetControlText(UINT id) const;

  // One thumbnail per image of the server record, in list order (list index
  // = image row); a picture that was refused keeps its row, blank.
  struct Thumbnail {
    std::wstring name;
    std::unique_ptr<pellora::gfx::Surface> picture;  // kThumbnailWidth x kThumbnailHeight
  };
  const std::vector<Thumbnail>& GetThumbnails() const { return m_thumbnails; }

  int m_nFirstImageNumber = -1;
  int m_nSecondImageNumber = -1;
  CStaticImage m_firstPreview;
  CStaticImage m_secondPreview;
  std::wstring m_strFirstCaption;
  std::wstring m_strSecondCaption;

 private:
  void DrawThumbnailImage();
  // Slot 1 or 2 takes the image with that number, when it exists.
  void PresetSlot(int imageNumber, int* number, std::wstring* caption, CStaticImage* preview);
  // The resource number of image row `row`, or 0 when there is no such row.
  static int ImageNumberOfRow(int row);

  int m_nComponentType;
  bool m_bSecondSlot = true;
  std::wstring m_strTitle;
  std::wstring m_strOk;
  std::wstring m_strCancel;
  std::wstring m_strFirstLabel;
  std::wstring m_strSecondLabel;
  std::vector<Thumbnail> m_thumbnails;
};

namespace pellora::dialogs {
// The image settings of a component: the picker preset with both image
// numbers; true after OK, with the chosen numbers written back.
bool PickComponentImages(int componentType, int* firstImageNumber, int* secondImageNumber);
// Whether the point lies in the rectangle (its right and bottom edges out).
bool RectContains(const gfx::Rect& rect, gfx::Point point);
}  // namespace pellora::dialogs
