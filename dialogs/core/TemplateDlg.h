// The template upload dialog: a category, a name, a description and up to
// five preview images registered as a new template on the service. The
// window shows the members after OnInitDialog and after each handler, and
// puts the typed texts and the category choice into them before OnOK.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

class TemplateDlg {
 public:
  enum : UINT {
    IDD = 349,
    IDC_CATEGORY = 1007,
    IDC_PRICE = 1008,
    IDC_NAME = 1102,
    IDC_DESCRIPTION = 1103,
    IDC_FILES = 1114,
    IDC_CATEGORY_LABEL = 1108,
    IDC_NAME_LABEL = 1098,
    IDC_DESCRIPTION_LABEL = 1099,
    IDC_PRICE_LABEL = 1109,
    IDC_FILES_LABEL = 1110,
    IDC_ADD_FILES = 1112,
    IDC_DELETE_FILES = 1111,
  };
  static constexpr int kMaxFiles = 5;
  static constexpr long long kMaxFileBytes = 0x9FFFFF;

  struct Category {
    int seq;
    std::wstring name;
  };
  struct FileRow {
    std::string path;  // file-system bytes
    std::wstring name;
    std::wstring sizeText;
  };

  // Texts, then the categories from the service (job 1038), the first chosen.
  BOOL OnInitDialog();
  // The chooser, then AddFiles with its choice.
  void OnAddFiles();
  // Appends the files in order until the list is full or a file is too big.
  void AddFiles(const std::vector<std::string>& paths, const std::vector<std::wstring>& names);
  // Removes the rows at those indexes (any order), the last first.
  void OnDeleteFiles(std::vector<int> selected);
  // Asks, registers the template (job 1039) and uploads each image (job
  // 1040): true when the dialog ends with OK; else it stays open.
  bool OnOK();

  // The text of a control or of a list column (0 "Path", 1 "Size").
  std::wstring GetText(UINT id) const;
  std::wstring GetColumnText(int column) const;
  const std::wstring& GetCaption() const { return m_strCaption; }

  std::vector<Category> m_categories;
  int m_nCategoryIndex = -1;  // the chosen entry of m_categories
  std::wstring m_strName;
  std::wstring m_strDescription;  // after OnOK: as sent
  std::vector<FileRow> m_rows;
  int m_nTemplateSeq = -1;

 private:
  std::wstring m_strCaption;
};

// "1 KB" up to 1024 bytes or for a file that cannot be read, else the size
// in KB rounded up; *bytes gets the size (-1 unreadable).
std::wstring TemplateFileSizeText(const std::string& path, long long* bytes);
// Apostrophes and double quotes as character references.
std::wstring EscapeTemplateDescription(const std::wstring& text);
