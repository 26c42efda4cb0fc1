/*
 * Turns a service failure code into a message the user sees. A fixed table pairs each known code
 * with a language-string id. The text of that string is loaded in the current language and the
 * numeric code is appended to it. CDBManager shows that message for its last stored failure code.
 */
#include "server/DBErrorMessages.h"


#include "platform/ui.h"
#include "server/DBErrorCode.h"
#include "server/DBManager.h"
#include "appbase/LangString.h"

namespace {

struct CodeText {
  int code;
  UINT stringId;
};

constexpr CodeText kCodeTexts[] = {
    {DB_UNREGISTERED_USER, 8077}, {DB_WRONG_PASSWORD, 8078},   {DB_WRONG_PARAMETER, 8079},
    {DB_BAD_PROJECT_INFO, 8080},  {DB_BAD_RESOURCE_INFO, 8081}, {DB_RESOURCE_IN_USE, 8082},
    {DB_NO_SERVICE, 8083},        {DB_NOT_EXIST, 8084},         {DB_NO_PERMISSION, 8085},
    {DB_VERSION_EXISTS, 8086},    {DB_PROJECT_DEPLOYED, 8087},  {DB_UI_NAME_EXISTS, 8088},
    {DB_PROJECT_NAME_EXISTS, 8089}, {DB_NOT_MODIFIED, 8090},    {DB_UNKNOWN_ERROR, 8091},
    {DB_SOCKET_ERROR, 8092},      {DB_SEND_ERROR, 8093},        {DB_CONNECT_ERROR, 8094},
    {DB_HTTP_ERROR, 8095},        {DB_MEMORY_ERROR, 8096},      {DB_NO_INPUT, 8097},
    {DB_FILE_NOT_FOUND, 8098},    {DB_FILE_READ_ERROR, 8099},   {DB_SERVICE_NOT_OPEN, 8100},
};
constexpr UINT kUnknownCauseString = 8101;

}  // namespace

// Scans the 24 pairs in order and returns the first match; a code not in the table gets
// kUnknownCauseString, so every code yields some text.
UINT DBErrorMessageStringId(int code) {
  for (const CodeText& entry : kCodeTexts)
    if (entry.code == code) return entry.stringId;
  return kUnknownCauseString;
}

std::wstring FormatDBErrorMessage(int code) {
  std::wstring message = LoadLangString(DBErrorMessageStringId(code));
  message += L" (Error Code : ";
  message += std::to_wstring(code);
  message += L")";
  return message;
}

int CDBManager::ShowErrorMessage() {
  int code = m_nLastError;
  pellora::ui::AfxMessageBox(FormatDBErrorMessage(code), pellora::ui::MB_OK);
  return code;
}
