/*
 * Builds the image picker from the component type: the title, the slot labels and one thumbnail
 * for each server image. Slots are filled by drag and drop or by double click. A list row is an
 * index into the server record's m_images, and ImageNumberOfRow turns it into the resource number
 * a slot stores. Every slot change passes through PresetSlot, so a slot's number, caption and
 * preview are set together. PickComponentImages wraps a whole run for a caller that holds two
 * numbers.
 */
#include "dialogs/core/ImageListDlg.h"

#include <cairo.h>

#include <utility>

#include "appbase/ImageFit.h"
#include "appbase/LangString.h"
#include "platform/codepage.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/SolidBrush.h"
#include "server/DBManager.h"

using namespace pellora;

namespace pellora::dialogs {
bool RectContains(const gfx::Rect& rect, gfx::Point point) {
  // Half-open: for x 10 and width 20, x = 10 is inside and x = 30 is not.
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

bool PickComponentImages(int componentType, int* firstImageNumber, int* secondImageNumber) {
  CImageListDlg dialog(componentType);
  dialog.SetImageSeq(*firstImageNumber);
  dialog.SetSecondImageSeq(*secondImageNumber);
  // The caller's numbers change only after OK. A number of 0 or less is not preset, so its slot
  // keeps -1, and OK writes that back.
  if (dialog.DoModal() != ui::IDOK) return false;
  *firstImageNumber = dialog.m_nFirstImageNumber;
  *secondImageNumber = dialog.m_nSecondImageNumber;
  return true;
}
}  // namespace pellora::dialogs

namespace {

// The string id of a component type's name; 0 for a type without one.
UINT TypeNameId(int type) {
  static const std::pair<int, UINT> kNames[] = {
      {0, 7455},  {1, 7483},  {2, 7482},  {3, 7517},  {4, 7518},  {5, 7519},  {6, 7520},
      {7, 7521},  {8, 7522},  {9, 7530},  {10, 7458}, {14, 7601}, {15, 7600}, {16, 7529},
      {17, 7456}, {19, 7502}, {27, 7559}, {31, 7457}, {33, 7569}, {40, 7491}, {41, 7537},
      {42, 7538}, {43, 7568}, {44, 7547}, {45, 7548},
  };
  // Linear search of the fixed table; an unlisted type gets 0, and its title then starts with " -
  // ".
  for (const auto& [t, id] : kNames) {
    if (t == type) return id;
  }
  return 0;
}

bool HasOneSlot(int type) {
  switch (type) {
    // The listed types show slot 1 alone; every other type also has a second slot.
    case 10: case 14: case 15: case 16: case 17: case 19: case 27: case 31: return true;
    default: return false;
  }
}

}  // namespace

CImageListDlg::CImageListDlg(int componentType) : m_nComponentType(componentType) {}

int CImageListDlg::DoModal() {
  if (ui::UserInterface* userInterface = ui::GetUserInterface()) return userInterface->RunModalDialog(*this);
  return -1;
}

BOOL CImageListDlg::OnInitDialog() {
  // Set here and not in the constructor, so HasSecondSlot reports true until OnInitDialog runs.
  m_bSecondSlot = !HasOneSlot(m_nComponentType);
  const UINT nameId = TypeNameId(m_nComponentType);
  m_strTitle = (nameId ? LoadLangString(nameId) : std::wstring()) + L" - " + LoadLangString(7357);
  m_strOk = LoadLangString(7602);
  m_strCancel = LoadLangString(7004);
  switch (m_nComponentType) {
    case 1: case 33: case 44: case 45:
      m_strFirstLabel = LoadLangString(7462);
      m_strSecondLabel = LoadLangString(7460);
      break;
    case 40:
      m_strFirstLabel = LoadLangString(7493);
      m_strSecondLabel = LoadLangString(7475);
      break;
    default:
      m_strFirstLabel = LoadLangString(7358);
      m_strSecondLabel = LoadLangString(7359);
      break;
  }
  DrawThumbnailImage();
  return TRUE;
}

std::wstring CImageListDlg::GetControlText(UINT id) const {
  switch (id) {
    case ui::IDOK: return m_strOk;
    case ui::IDCANCEL: return m_strCancel;
    case IDC_FIRST_LABEL: return m_strFirstLabel;
    case IDC_SECOND_LABEL: return m_strSecondLabel;
    default: return {};
  }
}

void CImageListDlg::DrawThumbnailImage() {
  // Cleared so a second call rebuilds the list instead of adding to it.
  m_thumbnails.clear();
  CDBManager* db = CDBManager::GetInstance();
  if (!db) return;
  for (const DBResourceImageInfo& image : db->m_images) {
    Thumbnail thumbnail;
    thumbnail.name = codepage::Cp949ToWide(image.name);
    // Each thumbnail starts as a white surface of fixed size. An image that FromMemory cannot read
    // stays blank but keeps its row, so thumbnail indices match image rows.
    thumbnail.picture = std::make_unique<gfx::Surface>(dialogs::kThumbnailWidth, dialogs::kThumbnailHeight);
    thumbnail.picture->Clear(gfx::Color(0xFFFFFFFF));
    if (auto picture = gfx::Image::FromMemory(image.bytes)) {
      // ListThumbnailSize gives the fitted size from the picture's own size, and the picture is
      // drawn from the top-left corner.
      const dialogs::FitSize size = dialogs::ListThumbnailSize(picture->GetWidth(), picture->GetHeight());
      gfx::Graphics graphics(thumbnail.picture->Context());
      graphics.DrawImage(*picture, gfx::Rect{0, 0, size.width, size.height});
      // Flushes pending drawing so the surface's pixels are complete for whoever reads them.
      cairo_surface_flush(thumbnail.picture->CairoSurface());
    }
    m_thumbnails.push_back(std::move(thumbnail));
  }
}

void CImageListDlg::PresetSlot(int imageNumber, int* number, std::wstring* caption, CStaticImage* preview) {
  // Numbers of 0 or less leave the slot as it was.
  if (imageNumber <= 0) return;
  *number = imageNumber;
  CDBManager* db = CDBManager::GetInstance();
  DBResourceImageInfo* image = db ? db->FindImageByNumber(imageNumber) : nullptr;
  if (!image) return;
  *caption = std::to_wstring(image->resourceSeq) + L"-" + codepage::Cp949ToWide(image->name);
  preview->SetImageData(image->byteCount(), image->bytes.data());
}

void CImageListDlg::SetImageSeq(int imageNumber) {
  PresetSlot(imageNumber, &m_nFirstImageNumber, &m_strFirstCaption, &m_firstPreview);
}

void CImageListDlg::SetSecondImageSeq(int imageNumber) {
  PresetSlot(imageNumber, &m_nSecondImageNumber, &m_strSecondCaption, &m_secondPreview);
}

int CImageListDlg::ImageNumberOfRow(int row) {
  CDBManager* db = CDBManager::GetInstance();
  // A missing row gives 0, which PresetSlot ignores, so a drop or double click without a valid row
  // changes nothing.
  if (!db || row < 0 || row >= static_cast<int>(db->m_images.size())) return 0;
  return db->m_images[static_cast<size_t>(row)].resourceNumber;
}

void CImageListDlg::OnImageListMove(gfx::Point point, const gfx::Rect& first, const gfx::Rect& second) {
  m_firstPreview.m_nHighlight = dialogs::RectContains(first, point) ? 1 : 0;
  m_secondPreview.m_nHighlight = m_bSecondSlot && dialogs::RectContains(second, point) ? 1 : 0;
}

void CImageListDlg::OnImageListDrop(gfx::Point point, int row, const gfx::Rect& first, const gfx::Rect& second) {
  // The first rectangle is tested first, so a point inside both fills slot 1.
  if (dialogs::RectContains(first, point)) {
    SetImageSeq(ImageNumberOfRow(row));
  } else if (m_bSecondSlot && dialogs::RectContains(second, point)) {
    SetSecondImageSeq(ImageNumberOfRow(row));
  }
  // Both highlights clear on every drop, even one outside both previews.
  m_firstPreview.m_nHighlight = 0;
  m_secondPreview.m_nHighlight = 0;
}

void CImageListDlg::OnImageListDblClk(int row) {
  // A negative row means none was hit.
  if (row < 0) return;
  SetImageSeq(ImageNumberOfRow(row));
}
