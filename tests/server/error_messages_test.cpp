/*
 * Pins the text shown for each error code. CDBManager::ShowErrorMessage shows the message for
 * m_nLastError in one OK-only box whose text ends in "(Error Code : n)", and it returns the code
 * without changing it. Codes with no text of their own, including 0 and negatives, get the
 * unknown-cause text. DBErrorMessageStringId gives the numeric string id behind a code's text.
 */
#include <gtest/gtest.h>

#include "server/DBErrorMessages.h"
#include "server/DBManager.h"
#include "tests/support/RecordingUi.h"

namespace {

struct CodeCase {
  int code;
  // The whole text expected in the box, including the code suffix.
  const wchar_t* message;
};

// Every code with the exact text the user sees.
const CodeCase kCases[] = {
    {100, L"Unregistered User. (Error Code : 100)"},
    {101, L"Password is not correct. (Error Code : 101)"},
    {111, L"Wrong parameter. (Error Code : 111)"},
    {112, L"Project information is not correct. (Error Code : 112)"},
    {113, L"Resource information is not correct. (Error Code : 113)"},
    {114, L"Resource is in use. (Error Code : 114)"},
    {121, L"Service does not exist. (Error Code : 121)"},
    {122, L"File does not exist. (Error Code : 122)"},
    {131, L"You do not have permission. Please contact the administrator. (Error Code : 131)"},
    {132, L"The project is a version already exists. (Error Code : 132)"},
    {133, L"The project was deployed. (Error Code : 133)"},
    {134, L"UI is the same name exists. (Error Code : 134)"},
    {135, L"The same project name exists. (Error Code : 135)"},
    {304, L"Has not been modified. (Error Code : 304)"},
    {9000, L"An unknown error occurred. (Error Code : 9000)"},
    {10001, L"Create socket failed. (Error Code : 10001)"},
    {10002, L"Sent to the server has failed. (Error Code : 10002)"},
    {10010, L"Server connection failed. (IP, Port need to check) (Error Code : 10010)"},
    {10021, L"HTTP response code is not 200. (Error Code : 10021)"},
    {11001, L"Failed to allocate memory. (Error Code : 11001)"},
    {11111, L"There is no value entered. (Error Code : 11111)"},
    {11112, L"File does not exist. (Error Code : 11112)"},
    {11113, L"Failed to read the file. (Error Code : 11113)"},
    {11121, L"The service is not open. (Error Code : 11121)"},
    {0, L"The cause of the error is unknown. (Error Code : 0)"},
    {1, L"The cause of the error is unknown. (Error Code : 1)"},
    {-7, L"The cause of the error is unknown. (Error Code : -7)"},
    {4242, L"The cause of the error is unknown. (Error Code : 4242)"},
};

TEST(ErrorMessages, EveryCodeShowsItsTextAndNumberInAnOkBox) {
  for (const CodeCase& c : kCases) {
    // A fresh RecordingUi for each case, so boxes holds only the box shown for this code.
    RecordingUi ui;
    CDBManager record;
    record.m_nLastError = c.code;
    EXPECT_EQ(record.ShowErrorMessage(), c.code);
    EXPECT_EQ(record.m_nLastError, c.code) << "the code is not changed";
    ASSERT_EQ(ui.boxes.size(), 1u) << c.code;
    EXPECT_EQ(ui.boxes[0].text, c.message);
    EXPECT_EQ(ui.boxes[0].style, static_cast<UINT>(pellora::ui::MB_OK));
  }
}

TEST(ErrorMessages, StringIdsOfSharedTexts) {
  // 122 and 11112 show the same words yet map to distinct ids; 1, which has no text of its own,
  // maps to the id of the unknown-cause text.
  EXPECT_EQ(DBErrorMessageStringId(122), 8084u);
  EXPECT_EQ(DBErrorMessageStringId(11112), 8098u);
  EXPECT_EQ(DBErrorMessageStringId(11121), 8100u);
  EXPECT_EQ(DBErrorMessageStringId(1), 8101u);
}

}  // namespace
