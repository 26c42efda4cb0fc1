/*
 * Defines the program-wide values declared in the header with their start values, and the
 * per-thread exception text buffer that SetExceptionText fills and hands back for logging.
 */
#include "appbase/AppGlobals.h"

#include "platform/codepage.h"

std::wstring g_strApiHost;
int g_nApiPort = 80;
std::wstring g_strBoardHost;
std::wstring g_strWebHost;
int g_nWebPort = 0;
BYTE g_bDevServer = 0;
const std::string g_strY = "Y";
const std::string g_strF = "F";
const std::string g_strV = "V";
const std::wstring g_strMainWndClass = L"QX_CLASS1108";
std::wstring g_strTempPath;
int g_nDeviceSkin = 0;
CStringArray g_arrMovedComponentIDs;
int g_bUIMoveBusy = 0;
int g_nLanguageIndex = 1;

thread_local wchar_t g_szExceptionText[kExceptionTextSize] = {};

std::string SetExceptionText(const char* what) {
  std::wstring text = pellora::codepage::Utf8ToWide(what ? what : "");
  // Cutting to kExceptionTextSize - 1 (259) wide characters leaves room for the terminator written
  // after the copy, and the UTF-8 returned is of the cut text.
  if (text.size() > kExceptionTextSize - 1) text.resize(kExceptionTextSize - 1);
  text.copy(g_szExceptionText, text.size());
  g_szExceptionText[text.size()] = L'\0';
  return pellora::codepage::WideToUtf8(text);
}
