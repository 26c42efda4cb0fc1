// The variables editor's logic: the app's list read from and sent to a
// scripted service through the jobs, the fields and their messages, the
// sort, and the screen's own variables in its document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbase/LangString.h"
#include "appbase/CheckedFormat.h"
#include "platform/codepage.h"
#include "platform/text/TextFunctions.h"
#include "panes/core/DynamicValueDlg.h"
#include "platform/ui.h"
#include "server/DBManager.h"
#include "tests/document/document_support.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/XmlLint.h"
#include "xml/Parser.h"
#include "xml/DynamicValue.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
// The app sequence the dialog is opened for. It appears as pProjectSeq in the requests.
constexpr int kApp = 41;

// The value of one query parameter of a request line, still encoded.
std::string ParamOf(const std::string& request, const std::string& name) {
  // Takes the first occurrence of name followed by '='. The value runs up to the next '&', space,
  // CR or LF. For example, in "?a=1&b=2 HTTP", b gives "2".
  const std::size_t at = request.find(name + "=");
  // A missing parameter returns a marker string, so EXPECT_EQ reports a mismatch instead of the
  // test crashing.
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + name.size() + 1;
  // With no terminator, end is npos and substr keeps the rest of the request.
  const std::size_t end = request.find_first_of("& \r\n", from);
  return request.substr(from, end - from);
}

// Reads one column of the list top to bottom, the order in which the tests state their
// expectations.
std::vector<std::wstring> Column(CDynamicValueDlg& dlg, int column) {
  std::vector<std::wstring> texts;
  ListControl& list = dlg.List(CDynamicValueDlg::IDC_LIST);
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
  return texts;
}

// dlg is built with the fixture for the GLOBAL kind and kApp, but nothing is loaded until Open
// calls OnInitDialog.
class GlobalVariablesTest : public ::testing::Test {
 protected:
  // A dialog of kind 0 opened over a service that answers with replies.
  void Open(std::vector<std::string> replies) {
    // SignInForTest points g_pDBManager at this service before OnInitDialog issues the load, which
    // takes the first reply.
    service = std::make_unique<ScriptedService>(std::move(replies));
    SignInForTest(*g_pDBManager, service->port());
    dlg.OnInitDialog();
  }
  // service is still null when a test never calls Open.
  void TearDown() override {
    if (service) service->Stop();
    g_pDBManager->Close();
  }
  void Fill(const std::wstring& name, const std::wstring& value) {
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_NAME, name);
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, value);
  }

  RecordingUi ui;
  std::unique_ptr<ScriptedService> service;
  CDynamicValueDlg dlg{CDynamicValueDlg::KIND_GLOBAL, kApp};
};

TEST_F(GlobalVariablesTest, TheStoredListShowsNewestFirstAndOkUnchangedSendsItTopToBottom) {
  // The replies are, in order: the load (a then b), the answer to the save, and the reload.
  Open({DBReplyBytes(0, Rows{{"String", "a", "1"}, {"File", "b", ""}}), DBReplyBytes(0, Rows{{"2"}}),
        DBReplyBytes(0, Rows{{"File", "b", ""}, {"String", "a", "1"}})});
  EXPECT_EQ(dlg.GetWindowText(), L"Global Variables Setting");
  // The types are listed File then String, with String preselected at index 1.
  EXPECT_EQ(dlg.Combo(CDynamicValueDlg::IDC_TYPE).GetEntries(), (std::vector<std::wstring>{L"File", L"String"}));
  EXPECT_EQ(dlg.Combo(CDynamicValueDlg::IDC_TYPE).GetCurSel(), 1) << "String";
  const auto& columns = dlg.List(CDynamicValueDlg::IDC_LIST).GetColumns();
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[2].heading, L"Default Value");
  EXPECT_EQ(columns[2].width, 250);
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_ADD), L"Add");
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_DELETE), L"Delete");
  EXPECT_EQ(dlg.GetDlgItemText(pellora::ui::IDOK), L"OK");
  // Rows arrive as a, b and show as b, a, because each loaded row is placed at the top.
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"b", L"a"}));
  EXPECT_EQ(Column(dlg, 1), (std::vector<std::wstring>{L"File", L"String"}));
  EXPECT_EQ(Column(dlg, 2), (std::vector<std::wstring>{L"", L"1"}));
  EXPECT_EQ(dlg.GetFocusRequest(), CDynamicValueDlg::IDC_NAME);

  // OK sends the rows as listed and then reloads the cache, which makes three requests in total.
  dlg.OnBnClickedOk();
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  const auto requests = service->requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NE(requests[0].find("GLOBAL_VARIABLES_LOAD.asp?pAdminSeq=7&pProjectSeq=41"), std::string::npos);
  // Each field is followed by a comma, top row first: "File,b,," for b with its empty value, then
  // "String,a,1,".
  EXPECT_EQ(ParamOf(requests[1], "pGlobalVariable"), UrlEncode("File,b,,String,a,1,"));
  EXPECT_EQ(ParamOf(requests[1], "pProjectSeq"), "41");
  EXPECT_NE(requests[2].find("GLOBAL_VARIABLES_LOAD.asp"), std::string::npos) << "the cache is read again";
  ASSERT_EQ(g_pDBManager->m_globalVariables.size(), 2u);
  EXPECT_EQ(g_pDBManager->m_globalVariables[0].name, "b");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GlobalVariablesTest, AddTellsWhatIsMissingAndRefusesAnExactDuplicate) {
  Open({DBReplyBytes(0, Rows{{"String", "count", "0"}})});
  // The empty name is checked first. The box is informational, and focus is requested for the name
  // field.
  Fill(L"", L"5");
  dlg.OnBnClickedAdd();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, L"Name was not entered.");
  EXPECT_EQ(ui.boxes[0].style, pellora::ui::MB_ICONINFORMATION);
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_NAME);

  // Selection -1 leaves no type chosen. The name is present, so the type message comes next and no
  // row is added.
  dlg.Combo(CDynamicValueDlg::IDC_TYPE).SetCurSel(-1);
  Fill(L"x", L"5");
  dlg.OnBnClickedAdd();
  EXPECT_EQ(ui.boxes.back().text, L"Type was not entered.");
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_TYPE);
  EXPECT_EQ(Column(dlg, 0), std::vector<std::wstring>{L"count"}) << "nothing added";

  dlg.Combo(CDynamicValueDlg::IDC_TYPE).SetCurSel(0);
  // Count differs from count only in case, so it is added. With index 0 selected, its type is
  // File.
  Fill(L"Count", L"");
  dlg.OnBnClickedAdd();
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"Count", L"count"})) << "a case apart is another name";
  EXPECT_EQ(Column(dlg, 1)[0], L"File");
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), L"");
  EXPECT_EQ(dlg.Combo(CDynamicValueDlg::IDC_TYPE).GetCurSel(), 0) << "the type stays";
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_NAME);
  ASSERT_EQ(ui.boxes.size(), 2u);

  // An exact name match is refused. Only the name is cleared, so the value and type remain for a
  // retry.
  Fill(L"count", L"9");
  dlg.OnBnClickedAdd();
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[2].text, L"A value that already exists.");
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), L"") << "the name is emptied";
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), L"9") << "the value stays";
  EXPECT_EQ(dlg.List(CDynamicValueDlg::IDC_LIST).GetItemCount(), 2);
}

TEST_F(GlobalVariablesTest, AddRefusesATextTheServiceCannotKeep) {
  Open({DBReplyBytes(0, Rows{{"String", "count", "0"}})});
  // Both texts are refused. Each message quotes the offending character, and focus goes to the
  // field that holds it.
  Fill(L"n\u00E9", L"5");
  dlg.OnBnClickedAdd();
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_NAME);
  Fill(L"price", L"5 \U0001F4B0");
  dlg.OnBnClickedAdd();
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_VALUE);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_NE(ui.boxes[0].text.find(L"\u00E9"), std::wstring::npos);
  EXPECT_NE(ui.boxes[1].text.find(L"\U0001F4B0"), std::wstring::npos);
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), L"5 \U0001F4B0") << "what was typed stays";
  EXPECT_EQ(Column(dlg, 0), std::vector<std::wstring>{L"count"}) << "nothing added";
}

TEST_F(GlobalVariablesTest, DeleteClickAndHeaderSort) {
  // Loaded as b, c, a, the rows show reversed as a, c, b.
  Open({DBReplyBytes(0, Rows{{"String", "b", "2"}, {"File", "c", ""}, {"String", "a", "3"}})});
  ListControl& list = dlg.List(CDynamicValueDlg::IDC_LIST);
  ASSERT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"a", L"c", L"b"}));

  // A click on a row that is not selected copies nothing. Once row 1 is selected, the click fills
  // in c, its File type and its empty value.
  dlg.OnClickList(1);
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), L"") << "a row that is not selected fills nothing";
  list.SetSelected(1, true);
  dlg.OnClickList(1);
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), L"c");
  EXPECT_EQ(dlg.Combo(CDynamicValueDlg::IDC_TYPE).GetCurSel(), 0) << "File";
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), L"");

  // The first click on column 0 sorts descending, and a second click on it gives ascending. Then
  // column 2 is clicked, and its values come out 3, 2, empty.
  dlg.OnColumnClick(0);
  EXPECT_TRUE(dlg.m_bSortDescending);
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"c", L"b", L"a"})) << "the first click sorts descending";
  dlg.OnColumnClick(0);
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"a", L"b", L"c"}));
  dlg.OnColumnClick(2);
  EXPECT_EQ(dlg.m_nSortColumn, 2);
  EXPECT_EQ(Column(dlg, 2), (std::vector<std::wstring>{L"3", L"2", L""}));

  // After the value sort the rows are a, b, c, so selecting rows 0 and 2 deletes a and c and
  // leaves b.
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  dlg.OnBnClickedDelete();
  EXPECT_EQ(Column(dlg, 0), std::vector<std::wstring>{L"b"});
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), L"");
  EXPECT_EQ(dlg.TakeFocusRequest(), CDynamicValueDlg::IDC_NAME);
}

TEST_F(GlobalVariablesTest, AListLongerThanAJobSlotOnceWasIsSentWhole) {
  Rows stored;
  std::string packed;
  // Each row is put in front of packed because the list shows the stored rows reversed, and the
  // save sends them top to bottom.
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "variable" + std::to_string(i);
    stored.push_back({"String", name, "0123456789"});
    packed = "String," + name + ",0123456789," + packed;
  }
  // 2000 rows of about 30 bytes each make far more than the 40960 bytes this assertion requires.
  ASSERT_GT(packed.size(), 40960u);
  // The second reply answers the save and the third answers the reload, so OK completes with three
  // requests.
  Open({DBReplyBytes(0, stored), DBReplyBytes(0, Rows{{"2000"}}), DBReplyBytes(0, stored)});
  dlg.OnBnClickedOk();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  const auto requests = service->requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(ParamOf(requests[1], "pGlobalVariable"), UrlEncode(packed));
}

TEST_F(GlobalVariablesTest, CancelSendsNothing) {
  Open({DBReplyBytes(0, Rows{{"String", "a", "1"}})});
  dlg.OnCancel();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDCANCEL);
  // Only the load request reached the service.
  EXPECT_EQ(service->requests().size(), 1u);
}

TEST_F(GlobalVariablesTest, ARefusedSaveKeepsTheDialogOpenWithItsRows) {
  // The second reply carries error code 111 for the save. The dialog stays open with its edited
  // rows, shows no box and does not reload.
  Open({DBReplyBytes(0, Rows{{"String", "a", "1"}}), DBReplyBytes(111)});
  Fill(L"b", L"");
  dlg.OnBnClickedAdd();
  dlg.OnBnClickedOk();
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"b", L"a"}));
  EXPECT_EQ(service->requests().size(), 2u) << "no reload after a refused save";
  EXPECT_TRUE(ui.boxes.empty()) << "only logged";
}

TEST_F(GlobalVariablesTest, AFailedLoadIsToldAndTheDialogEndsWithoutSending) {
  // A failed load ends the dialog as IDCANCEL inside OnInitDialog, and the box quotes the error
  // code.
  Open({DBReplyBytes(111)});
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDCANCEL);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find(L"(Error Code : 111)"), std::wstring::npos);
  EXPECT_EQ(service->requests().size(), 1u);
}

TEST_F(GlobalVariablesTest, ACommaFromTheServiceStopsTheSaveAtItsRowAndTypedCommasAreDropped) {
  // The rows show as b, a. Row a's value from the service holds a comma, so OK stops at that row
  // before anything is sent.
  Open({DBReplyBytes(0, Rows{{"String", "a", "1,2"}, {"String", "b", "x"}})});
  ListControl& list = dlg.List(CDynamicValueDlg::IDC_LIST);
  list.SetSelected(0, true);
  dlg.OnBnClickedOk();
  EXPECT_FALSE(dlg.IsEnded());
  // The earlier selection of row 0 is dropped, and only the stopping row is left selected.
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{1}) << "the row of a, alone";
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, LoadLangString(8079));
  EXPECT_EQ(service->requests().size(), 1u) << "nothing sent";

  // In the GLOBAL kind, commas typed into the value field are removed when it is edited, so "1,2,"
  // becomes "12". The LOCAL kind keeps them.
  dlg.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, L"1,2,");
  dlg.OnFieldEdited(CDynamicValueDlg::IDC_VALUE);
  EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), L"12");
  CDynamicValueDlg locals(CDynamicValueDlg::KIND_LOCAL, 0);
  locals.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, L"1,2");
  locals.OnFieldEdited(CDynamicValueDlg::IDC_VALUE);
  EXPECT_EQ(locals.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), L"1,2") << "the screen's XML holds commas";
}

TEST(LocalVariables, OkReplacesTheActiveDocumentsVariablesAndMarksItModified) {
  RecordingUi ui;
  auto document = doctest::NewScreenDocument();
  // The document owns two variables. The dialog reads them through the canvas's document and shows
  // them as y, x.
  document->m_arrLocalVariables = {new CDynamicValue(L"x", L"String", L"1"), new CDynamicValue(L"y", L"File", L"")};
  doctest::DocumentCanvas canvas(*document);
  CDynamicValueDlg dlg(CDynamicValueDlg::KIND_LOCAL, 0);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.GetWindowText(), L"Local Variables Setting");
  EXPECT_EQ(Column(dlg, 0), (std::vector<std::wstring>{L"y", L"x"}));
  dlg.SetDlgItemText(CDynamicValueDlg::IDC_NAME, L"z");
  dlg.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, L"a,b");
  // Add changes only the dialog's list, so the document is not modified until OK.
  dlg.OnBnClickedAdd();
  EXPECT_FALSE(document->IsModified());
  dlg.OnBnClickedOk();
  EXPECT_EQ(dlg.GetResult(), pellora::ui::IDOK);
  std::vector<std::wstring> stored;
  for (const CDynamicValue* v : document->m_arrLocalVariables) stored.push_back(v->GetName() + L"|" + v->GetType() + L"|" + v->GetValue());
  // OK replaces the whole list in the displayed order, with the new z first, and keeps the comma
  // in its value.
  EXPECT_EQ(stored, (std::vector<std::wstring>{L"z|String|a,b", L"y|File|", L"x|String|1"}));
  EXPECT_TRUE(document->IsModified());
}

// A variable's name is a script name ("page." + name in the works); its
// value is carried by the screen's HEAD. Each text typed, through Add.
TEST(LocalVariables, AddTakesScriptNamesAndValuesTheScreenCanCarry) {
  RecordingUi ui;
  auto document = doctest::NewScreenDocument();
  doctest::DocumentCanvas canvas(*document);
  const std::wstring nameField = LoadLangString(9096);
  const std::wstring valueField = LoadLangString(9097);
  // 40 * 1024 = 40960 wide characters, a value far longer than the others.
  const std::wstring big(40 * 1024, L'v');
  // An empty message means the row must be added. Otherwise it holds the expected box text and the
  // field that should get focus. The texts come from FormatLangString with the field names, not
  // from literals.
  const struct {
    std::wstring name, value;
    std::wstring message;  // "" added
    int focus;
  } cases[] = {
      {L"count", L"C:\\temp\\", L"", 0},
      {L"\uBCC0\uC218", L"\uD55C\uAE00 \uAC12", L"", 0},
      {L"_a$1", L"'\"<&]]>", L"", 0},
      {L"big", big, L"", 0},
      {L"my var", L"1", FormatLangString(9090, {std::wstring(L"U+0020"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"it's", L"1", FormatLangString(9090, {std::wstring(L"'"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"C:\\temp\\", L"1", FormatLangString(9090, {std::wstring(L":"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"x;app.exit();//", L"1", FormatLangString(9090, {std::wstring(L";"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"a]]>b", L"1", FormatLangString(9090, {std::wstring(L"]"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"btn\u2605", L"1", FormatLangString(9090, {std::wstring(L"\u2605"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"\uD55C\uAE00 \uC774\uB984", L"1", FormatLangString(9090, {std::wstring(L"U+0020"), nameField}),
       CDynamicValueDlg::IDC_NAME},
      {L"\uFF11st", L"1", FormatLangString(9099, {std::wstring(L"\uFF11st"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"undefined", L"1", FormatLangString(9100, {std::wstring(L"undefined"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"page", L"1", FormatLangString(9100, {std::wstring(L"page"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"n\x01", L"1", FormatLangString(9090, {std::wstring(L"U+0001"), nameField}), CDynamicValueDlg::IDC_NAME},
      {L"v1", L"a\x01", FormatLangString(9090, {std::wstring(L"U+0001"), valueField}), CDynamicValueDlg::IDC_VALUE},
      {L"v2", L"\x0B", FormatLangString(9090, {std::wstring(L"U+000B"), valueField}), CDynamicValueDlg::IDC_VALUE},
      {L"v3", L"\uFFFE", FormatLangString(9090, {std::wstring(L"U+FFFE"), valueField}), CDynamicValueDlg::IDC_VALUE},
  };
  CDynamicValueDlg dlg(CDynamicValueDlg::KIND_LOCAL, 0);
  dlg.OnInitDialog();
  std::vector<std::wstring> added;
  for (const auto& c : cases) {
    // The trace names the case by its name and the first 12 characters of its value, so the
    // 40960-character value does not flood the output.
    SCOPED_TRACE(pellora::codepage::WideToUtf8(c.name + L" = " + c.value.substr(0, 12)));
    // Each case starts with no boxes and no pending focus request, so the box and focus checked
    // afterwards belong to this case alone.
    ui.boxes.clear();
    dlg.TakeFocusRequest();
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_NAME, c.name);
    dlg.SetDlgItemText(CDynamicValueDlg::IDC_VALUE, c.value);
    dlg.OnBnClickedAdd();
    if (c.message.empty()) {
      EXPECT_TRUE(ui.boxes.empty());
      // Accepted names go to the front of added, matching the list's newest-at-top order.
      added.insert(added.begin(), c.name);
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, c.message);
      EXPECT_EQ(dlg.TakeFocusRequest(), c.focus);
      // A refused case leaves both typed texts in their fields for correction.
      EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_NAME), c.name) << "what was typed stays";
      EXPECT_EQ(dlg.GetDlgItemText(CDynamicValueDlg::IDC_VALUE), c.value);
    }
    // The list is compared after every case, so a refused case that still added a row fails here.
    EXPECT_EQ(Column(dlg, 0), added);
  }
  // What was added is saved into a screen an XML reader takes.
  dlg.OnBnClickedOk();
  // OK stores every accepted row. The saved screen XML, with its quotes, ampersands and ]]> in
  // values, must produce no lint errors.
  ASSERT_EQ(document->m_arrLocalVariables.size(), added.size());
  EXPECT_EQ(XmlLintErrors(CParser().SaveXml(document.get())), "");
}

TEST(LocalVariables, WithoutACanvasNothingIsStored) {
  RecordingUi ui;
  CDynamicValueDlg dlg(CDynamicValueDlg::KIND_LOCAL, 0);
  dlg.OnInitDialog();
  // Without a DocumentCanvas there is no document. The list starts empty, and OK ends the dialog
  // without storing anything or showing a box.
  EXPECT_EQ(dlg.List(CDynamicValueDlg::IDC_LIST).GetItemCount(), 0);
  dlg.SetDlgItemText(CDynamicValueDlg::IDC_NAME, L"z");
  dlg.OnBnClickedAdd();
  dlg.OnBnClickedOk();
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
