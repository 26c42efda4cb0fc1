// The multi-select open-file chooser of the upload commands. A chosen file
// name with a blank, or one the service's code page cannot hold, refuses
// the whole choice with message 8056 and the chooser opens again.
#pragma once

#include <string>
#include <vector>

class CFileDialogEX {
 public:
  // filter in the Windows form: "PNG Files (*.png)|*.png||".
  CFileDialogEX(std::wstring defaultExtension, std::wstring filter);

  // IDOK with the choice kept, or IDCANCEL.
  int DoModal();
  // Run for the chooser's answer: false when the choice is refused (the
  // message is shown), else the names are kept.
  bool OnFileNameOK(const std::vector<std::wstring>& names);

  int GetFileCount() const { return static_cast<int>(m_paths.size()); }
  // The chosen file names, in the order of the chooser.
  std::vector<std::wstring> GetFileNames() const { return m_fileNames; }
  // Their full paths, in file-system bytes, in the same order.
  const std::vector<std::string>& GetPathNames() const { return m_paths; }
  // Sent with the upload as the description; never set.
  const std::wstring& GetDescription() const { return m_strDescription; }
  const std::wstring& GetDefaultExtension() const { return m_defaultExtension; }

 private:
  std::wstring m_defaultExtension;
  std::wstring m_filter;
  std::vector<std::wstring> m_fileNames;
  std::vector<std::string> m_paths;
  std::wstring m_strDescription;
};

namespace pellora::dialogs {
// The Windows filter as the chooser takes it: the closing "||" dropped and
// every pattern matching its extension in any letter case
// ("*.png" -> "*.[pP][nN][gG]").
std::wstring MakeChooserFilter(const std::wstring& windowsFilter);
}  // namespace pellora::dialogs
