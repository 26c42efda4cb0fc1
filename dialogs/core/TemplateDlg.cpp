/*
 * Backs the template upload dialog. OnInitDialog loads the category list, and AddFiles and
 * OnDeleteFiles keep the image rows within their limits. OnOK confirms and validates, then
 * registers the template and uploads each image in row order through the template service.
 * TemplateFileSizeText and EscapeTemplateDescription build the size column and the description
 * that is sent.
 */
#include "dialogs/core/TemplateDlg.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "appbase/LangString.h"
#include "appbase/TextPlaces.h"
#include "platform/text/TextFunctions.h"
#include "dialogs/core/FileDialogEX.h"
#include "document/TemplateService.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "server/DBManagerProgress.h"

namespace {

constexpr UINT kConfirmationCaption = 7063;

// Shows an information box through the user interface when one exists, otherwise through the plain
// message box.
void Inform(UINT textId) {
  if (pellora::ui::UserInterface* ui = pellora::ui::GetUserInterface())
    ui->MessageBox(LoadLangString(textId), LoadLangString(kConfirmationCaption), pellora::ui::MB_ICONINFORMATION);
  else
    pellora::ui::AfxMessageBox(LoadLangString(textId), pellora::ui::MB_ICONINFORMATION);
}

}  // namespace

std::wstring TemplateFileSizeText(const std::string& path, long long* bytes) {
  *bytes = -1;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return L"1 KB";
  struct stat info {};
  // Only a regular file gets a size; a directory or a failed fstat leaves *bytes at -1 and the
  // text at 1 KB.
  if (::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode)) *bytes = info.st_size;
  std::fclose(file);
  if (*bytes <= 1024) return L"1 KB";
  // Rounds up: 1025 bytes gives 1 + 1 = 2 KB, and 2048 gives exactly 2 KB.
  return std::to_wstring(*bytes / 1024 + (*bytes % 1024 ? 1 : 0)) + L" KB";
}

std::wstring EscapeTemplateDescription(const std::wstring& text) {
  std::wstring out;
  // Only the two quote characters are replaced; everything else, ampersands included, passes
  // through unchanged.
  for (wchar_t c : text) {
    if (c == L'\'')
      out += L"&#39;";
    else if (c == L'"')
      out += L"&#34;";
    else
      out += c;
  }
  return out;
}

BOOL TemplateDlg::OnInitDialog() {
  PLOG_PLAIN(2, "[%s] --- %d \n", "TemplateDlg::OnInitDialog", 44);
  m_strCaption = LoadLangString(3106);
  const TemplateJobResult listed = GetTemplateService().RunJob(TemplateJob{DBREQ_TEMPLATE_CATEGORY_LIST});
  // A failed job is only logged; the categories are still read from whatever list the DB manager
  // holds.
  if (listed.result != 1) PLOG_PLAIN(1, "템플릿 카테고리 목록 조회 실패\n");
  m_categories.clear();
  if (g_pDBManager)
    for (const DBTemplateCategoryInfo& category : g_pDBManager->m_templateCategories)
      m_categories.push_back({category.categorySeq, category.name});
  m_nCategoryIndex = m_categories.empty() ? -1 : 0;
  return TRUE;
}

std::wstring TemplateDlg::GetText(UINT id) const {
  switch (id) {
    case pellora::ui::IDOK: return LoadLangString(7591);
    case pellora::ui::IDCANCEL: return LoadLangString(7328);
    case IDC_CATEGORY_LABEL: return LoadLangString(7592);
    case IDC_NAME_LABEL: return LoadLangString(7570);
    case IDC_DESCRIPTION_LABEL: return LoadLangString(7571);
    case IDC_PRICE_LABEL: return LoadLangString(7593);
    case IDC_FILES_LABEL: return LoadLangString(7594);
    case IDC_ADD_FILES: return LoadLangString(7595);
    case IDC_DELETE_FILES: return LoadLangString(7596);
    default: return {};
  }
}

std::wstring TemplateDlg::GetColumnText(int column) const { return LoadLangString(column == 0 ? 7597 : 7598); }

void TemplateDlg::OnAddFiles() {
  CFileDialogEX chooser(L"png", L"PNG Files (*.png);JPG Files (*.jpg)|*.png;*.jpg||");
  if (chooser.DoModal() != pellora::ui::IDOK) return;
  AddFiles(chooser.GetPathNames(), chooser.GetFileNames());
}

void TemplateDlg::AddFiles(const std::vector<std::string>& paths, const std::vector<std::wstring>& names) {
  for (size_t i = 0; i < paths.size(); ++i) {
    // The limit is checked before each file: with four rows and three files chosen, one file is
    // added, then the message shows and the rest are dropped.
    if (static_cast<int>(m_rows.size()) >= kMaxFiles) {
      Inform(8117);
      return;
    }
    long long bytes = -1;
    std::wstring size = TemplateFileSizeText(paths[i], &bytes);
    // A file that is too large stops the loop; files before it stay added and files after it are
    // skipped.
    if (bytes > kMaxFileBytes) {
      Inform(8119);
      return;
    }
    // A missing name gives an empty name cell.
    m_rows.push_back({paths[i], i < names.size() ? names[i] : std::wstring(), std::move(size)});
  }
}

void TemplateDlg::OnDeleteFiles(std::vector<int> selected) {
  // Sorting, removing duplicates and then erasing from the highest index keeps the lower indexes
  // valid. Example: {2, 0, 2} becomes {0, 2}, and row 2 is erased before row 0. Indexes outside
  // the rows are ignored.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    if (*it >= 0 && *it < static_cast<int>(m_rows.size())) m_rows.erase(m_rows.begin() + *it);
}

bool TemplateDlg::OnOK() {
  // The user confirms before any check runs; cancelling keeps the dialog open.
  if (pellora::ui::AfxMessageBox(LoadLangString(8139), pellora::ui::MB_OKCANCEL) != pellora::ui::IDOK) return false;
  if (m_strName.empty()) {
    pellora::ui::AfxMessageBox(LoadLangString(8109), pellora::ui::MB_OK);
    return false;
  }
  if (!AcceptText(m_strName, TextPlace::ServiceText, LoadLangString(7570)) ||
      !AcceptText(m_strDescription, TextPlace::ServiceText, LoadLangString(7571)))
    return false;
  for (const FileRow& row : m_rows)
    if (!AcceptText(row.name, TextPlace::ServiceText, GetColumnText(0))) return false;
  // An invalid category, including none chosen, ends here without a message.
  if (m_nCategoryIndex < 0 || m_nCategoryIndex >= static_cast<int>(m_categories.size())) return false;
  // Escaping happens after validation, so the checks see the text as typed and the member then
  // holds the text that is sent.
  m_strDescription = EscapeTemplateDescription(m_strDescription);
  TemplateService& service = GetTemplateService();
  const TemplateJobResult saved = service.RunJob(TemplateJob{DBREQ_TEMPLATE_SAVE}
                                                     .Int(m_categories[static_cast<size_t>(m_nCategoryIndex)].seq)
                                                     .Text(WideToAnsi(m_strName))
                                                     .Text(WideToAnsi(m_strDescription)));
  if (saved.result != 1) {
    PLOG_PLAIN(1, "템플릿 등록 실패\n");
    pellora::ui::AfxMessageBox(LoadLangString(8121), pellora::ui::MB_OK);
    return false;
  }
  // The sequence the service returns for the new template links each image to it.
  m_nTemplateSeq = saved.resultSeq;
  const int count = static_cast<int>(m_rows.size());
  for (int i = 0; i < count; ++i) {
    const FileRow& row = m_rows[static_cast<size_t>(i)];
    const bool ok = service
                        .RunJob(TemplateJob{DBREQ_TEMPLATE_IMAGE_SAVE}
                                    .Int(m_nTemplateSeq)
                                    .Text(row.path)
                                    .Text(WideToAnsi(row.name))
                                    .Int(i + 1)
                                    .Int(count))
                        .result == 1;
    // The first failed upload stops the loop and keeps the dialog open.
    if (!ok) {
      PLOG_PLAIN(1, "템플릿 첨부이미지 등록 실패\n");
      pellora::ui::AfxMessageBox(LoadLangString(8121), pellora::ui::MB_OK);
      return false;
    }
  }
  return true;
}
