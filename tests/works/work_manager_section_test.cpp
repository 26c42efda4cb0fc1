// The WORKMANAGER section: the exact bytes of a work, where the section is
// placed, and how the reader takes damaged, oversized and hostile elements.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "server/DBManager.h"
#include "tests/works/works_support.h"
#include "works/RecordWorks.h"

namespace {

using namespace workstest;

const std::wstring kExampleWork =
    L"<WORK seq=\"0\" name=\"w1\" description=\"\" uiType=\"0\" componentId=\"btn1\" eventNumber=\"0\" "
    L"eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" eventParam2=\"\" useIf=\"1\" "
    L"errTrace=\"btn1.onClick = function(data)\">\r\n"
    L"\t<IF useStatement=\"1\" type=\"4\" firstOperandType=\"0\" firstOperand=\"count\" secondOperandType=\"3\" "
    L"secondOperand=\"3\"/>\r\n"
    L"\r\n"
    L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"1\" useParameter=\"1\">\r\n"
    L"\t\t<PARAM type=\"0\" value=\"2\"/>\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t</TRUEACTION>\r\n"
    L"\r\n"
    L"\t<FALSEACTION bUseAction=\"1\" uiActionType=\"3\" useParameter=\"0\">\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t</FALSEACTION>\r\n"
    L"\r\n"
    L"</WORK>\r\n"
    L"\r\n";

const std::wstring kHead = L"<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n";
const std::wstring kTail = L"<UITEMPLATE Width=\"320\" Height=\"480\"/>\r\n</VERRANE>\r\n";

class WorkManagerSectionTest : public ::testing::Test {
 protected:
  CDBManager db;
  std::wstring Section() {
    std::wstring xml = kHead + kTail;
    EXPECT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
    return xml.substr(kHead.size(), xml.size() - kHead.size() - kTail.size());
  }
};

TEST_F(WorkManagerSectionTest, ExampleWorkBytes) {
  RecordWorks(db).AddWork(ExampleButtonWork());
  EXPECT_EQ(Section(), L"<WORKMANAGER>\r\n" + kExampleWork + L"</WORKMANAGER>\r\n");
}

TEST_F(WorkManagerSectionTest, WithoutConditionsNoIfLinesAndScreenOnlyLiveWorks) {
  WorkRecord w = ExampleButtonWork(0);
  w.ifCount = 2;
  RecordWorks(db).AddWork(w);
  WorkRecord deleted = Work(7, L"gone");
  RecordWorks(db).AddWork(deleted);
  RecordWorks(db).DeleteWork(deleted);
  WorkRecord elsewhere = Work(8, L"elsewhere");
  elsewhere.uiSeq = kUi + 1;
  RecordWorks(db).AddWork(elsewhere);

  std::wstring expected = kExampleWork;
  expected.replace(expected.find(L"useIf=\"1\""), 9, L"useIf=\"0\"");
  const size_t ifStart = expected.find(L"\t<IF");
  expected.erase(ifStart, expected.find(L"\t<TRUEACTION") - ifStart);
  EXPECT_EQ(Section(), L"<WORKMANAGER>\r\n" + expected + L"</WORKMANAGER>\r\n");
}

TEST_F(WorkManagerSectionTest, EmptyScreenAndSignedBytes) {
  EXPECT_EQ(Section(), L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n");
  WorkRecord w = Work(0, L"b");
  w.useIf = 200;  // not 1: no IF lines, written as a signed byte
  WorkAction a = Action(WORK_ACTION_URL, L"x");
  a.bUseAction = 200;
  a.useParameter = 255;
  AddTrue(w, a);
  RecordWorks(db).AddWork(w);
  const std::wstring section = Section();
  EXPECT_NE(section.find(L"useIf=\"-56\" errTrace=\"btn1.onClick = function(data)\">\r\n"
                         L"\t<TRUEACTION bUseAction=\"-56\" uiActionType=\"9\" useParameter=\"-1\">\r\n"),
            std::wstring::npos)
      << section;
}

TEST_F(WorkManagerSectionTest, PlacementInEveryFormOfDocument) {
  RecordWorks(db).AddWork(Work(0, L"a", 0, L"b"));
  const std::wstring section =
      L"<WORKMANAGER>\r\n<WORK seq=\"0\" name=\"a\" description=\"\" uiType=\"0\" componentId=\"b\" "
      L"eventNumber=\"0\" eventParam1Type=\"0\" eventParam1=\"\" eventParam2Type=\"0\" eventParam2=\"\" "
      L"useIf=\"0\" errTrace=\"b.onClick = function(data)\">\r\n</WORK>\r\n\r\n</WORKMANAGER>\r\n";
  const std::wstring script =
      L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nx = \"<WORKMANAGER>\r\n\"; y = \"</WORKMANAGER>\r\n\";\r\n]]>\r\n"
      L"</SCRIPT>\r\n";
  struct Case {
    const char* what;
    std::wstring before;
    std::wstring after;  // empty: left unchanged, false returned
  };
  const Case cases[] = {
      {"after the HEAD line", kHead + kTail, kHead + section + kTail},
      {"old section replaced", kHead + L"<WORKMANAGER>\r\nold\r\n</WORKMANAGER>\r\n" + kTail, kHead + section + kTail},
      {"longer old section replaced",
       kHead + L"<WORKMANAGER>\r\n" + std::wstring(2 * section.size(), L'x') + L"\r\n</WORKMANAGER>\r\n" + kTail,
       kHead + section + kTail},
      {"tabbed empty section", kHead + L"\t<WORKMANAGER>\r\n\t</WORKMANAGER>\r\n" + kTail,
       kHead + L"\t" + section + kTail},
      // Another writer's line ends, or none, go with the section it replaces.
      {"end tag without line end", kHead + L"<WORKMANAGER>\r\n</WORKMANAGER>", kHead + section},
      {"lines ending in LF", L"<VERRANE>\n<HEAD>\n</HEAD>\n<WORKMANAGER>\n</WORKMANAGER>\n<UITEMPLATE/>\n",
       L"<VERRANE>\n<HEAD>\n</HEAD>\n" + section + L"<UITEMPLATE/>\n"},
      {"no section, lines ending in LF", L"<VERRANE>\n<HEAD>\n</HEAD>\n<UITEMPLATE/>\n",
       L"<VERRANE>\n<HEAD>\n</HEAD>\n" + section + L"<UITEMPLATE/>\n"},
      {"no marker at all", L"<VERRANE></VERRANE>", L""},
      {"end tag in front of the start", L"</WORKMANAGER>\r\n" + kHead + L"<WORKMANAGER>\r\n", L""},
      {"HEAD end at the very end", L"<HEAD></HEAD>", L"<HEAD></HEAD>" + section},
      // The tags are found by the document's structure, never in a script,
      // a comment or an attribute.
      {"the section's tags in the user script",
       kHead + script + L"<WORKMANAGER>\r\nold\r\n</WORKMANAGER>\r\n" + kTail, kHead + script + section + kTail},
      {"the section's tags in the user script only", kHead + script + kTail, kHead + section + script + kTail},
      {"the section in a comment", kHead + L"<!-- <WORKMANAGER>\r\n</WORKMANAGER>\r\n -->" + kTail,
       kHead + section + L"<!-- <WORKMANAGER>\r\n</WORKMANAGER>\r\n -->" + kTail},
      {"a HEAD end tag in a comment before the HEAD", L"<!--</HEAD>\r\n-->" + kHead + kTail,
       L"<!--</HEAD>\r\n-->" + kHead + section + kTail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::wstring xml = c.before;
    const bool placed = RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi);
    EXPECT_EQ(placed, !c.after.empty());
    EXPECT_EQ(xml, c.after.empty() ? c.before : c.after);
  }
}

// Every field the section holds, none holding a quote.
WorkRecord FullWork() {
  WorkRecord w = Work(12, L"Full <work> & name", 32, L"radio1", 0);
  w.description = L"설명 text";
  w.eventParam1Type = 1;
  w.eventParam1 = L"picked";
  w.eventParam2Type = 2;
  w.eventParam2 = L"label1.text";
  w.useIf = 1;
  w.ifCount = 3;
  w.conditions[0] = Condition(WORK_OP_LESS, 0, L"a", 3, L"1");
  w.conditions[1] = Condition(WORK_OP_INCLUDE, 2, L"t.text", 3, L"x", 0);
  w.conditions[2] = Condition(9, 1, L"b", 0, L"c");
  for (int i = 0; i < 5; ++i) AddTrue(w, Action(i + 1, L"t" + std::to_wstring(i), L"v", i, 3 - i % 4));
  w.trueActions[4].bUseAction = 0;
  for (int i = 0; i < 5; ++i) AddFalse(w, Action(19 + i % 5, L"f" + std::to_wstring(i), L"", 2, 1));
  return w;
}

void ExpectSameWork(const WorkRecord& a, const WorkRecord& b) {
  EXPECT_EQ(a.projectSeq, b.projectSeq);
  EXPECT_EQ(a.versionSeq, b.versionSeq);
  EXPECT_EQ(a.uiSeq, b.uiSeq);
  EXPECT_EQ(a.seq, b.seq);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.description, b.description);
  EXPECT_EQ(a.uiType, b.uiType);
  EXPECT_EQ(a.componentId, b.componentId);
  EXPECT_EQ(a.eventNumber, b.eventNumber);
  EXPECT_EQ(a.eventParam1Type, b.eventParam1Type);
  EXPECT_EQ(a.eventParam1, b.eventParam1);
  EXPECT_EQ(a.eventParam2Type, b.eventParam2Type);
  EXPECT_EQ(a.eventParam2, b.eventParam2);
  EXPECT_EQ(a.useIf, b.useIf);
  EXPECT_EQ(a.ifCount, b.ifCount);
  for (int i = 0; i < WorkRecord::kMaxConditions; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.conditions[i].useStatement, b.conditions[i].useStatement);
    EXPECT_EQ(a.conditions[i].type, b.conditions[i].type);
    EXPECT_EQ(a.conditions[i].firstOperandType, b.conditions[i].firstOperandType);
    EXPECT_EQ(a.conditions[i].firstOperand, b.conditions[i].firstOperand);
    EXPECT_EQ(a.conditions[i].secondOperandType, b.conditions[i].secondOperandType);
    EXPECT_EQ(a.conditions[i].secondOperand, b.conditions[i].secondOperand);
  }
  EXPECT_EQ(a.trueCount, b.trueCount);
  EXPECT_EQ(a.falseCount, b.falseCount);
  for (int i = 0; i < WorkRecord::kMaxActions; ++i) {
    for (const auto* pair : {&a.trueActions, &a.falseActions}) {
      const auto& other = pair == &a.trueActions ? b.trueActions : b.falseActions;
      SCOPED_TRACE(i);
      EXPECT_EQ((*pair)[i].bUseAction, other[i].bUseAction);
      EXPECT_EQ((*pair)[i].uiActionType, other[i].uiActionType);
      EXPECT_EQ((*pair)[i].useParameter, other[i].useParameter);
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ((*pair)[i].params[k].type, other[i].params[k].type);
        EXPECT_EQ((*pair)[i].params[k].value, other[i].params[k].value);
      }
    }
  }
}

TEST_F(WorkManagerSectionTest, FullRecordRoundTripsIntoAnEmptyTable) {
  WorkRecord full = FullWork();
  WorkRecord plain = Work(13, L"#WORK_BODY#\r\n#PARAM#\r\n#WORKDATA_BODY#");
  AddTrue(plain, Action(WORK_ACTION_SETGV, L"#PARAM#", L"#WORK_BODY#\r\n"));
  plain.trueActions[0].useParameter = 0;  // parameters not read back
  RecordWorks(db).AddWork(full);
  RecordWorks(db).AddWork(plain);
  std::wstring xml = kHead + kTail;
  ASSERT_TRUE(RecordWorks(db).BuildWorkManagerSection(xml, kProject, kVersion, kUi));

  CDBManager reader;
  std::wstring text = xml;
  RecordWorks::ParseWorks(text, &reader, kProject, kVersion, kUi);
  ASSERT_EQ(WorksOf(reader).size(), 2u);
  ExpectSameWork(WorksOf(reader)[0], full);
  plain.trueActions[0].params = {};
  ExpectSameWork(WorksOf(reader)[1], plain);
  // The WORK elements are cut out; the section's tags and line breaks stay.
  EXPECT_EQ(text, kHead + L"<WORKMANAGER>\r\n\r\n\r\n\r\n\r\n</WORKMANAGER>\r\n" + kTail);
  // A fresh copy read again adds nothing.
  text = xml;
  RecordWorks::ParseWorks(text, &reader, kProject, kVersion, kUi);
  EXPECT_EQ(WorksOf(reader).size(), 2u);
}

// One work, read from a section that holds it alone.
WorkRecord ReadOne(const std::wstring& element) {
  CDBManager reader;
  std::wstring text = L"<WORKMANAGER>\r\n" + element + L"\r\n</WORKMANAGER>\r\n";
  RecordWorks::ParseWorks(text, &reader, 7, 8, 9);
  EXPECT_EQ(WorksOf(reader).size(), 1u) << std::string(element.begin(), element.end());
  return WorksOf(reader).empty() ? WorkRecord{} : WorksOf(reader)[0];
}

// Names given outside the works go into the section with XML references:
// any table or column name, in a DB action's head and columns and a DB
// read's column, and any variable a work sets, gives a well-formed section
// and reads back as it was spelled; a name an older writer stored raw reads
// as it stands.
TEST(WorkReader, ServiceNamesAreWrittenWithReferencesAndReadBack) {
  const std::wstring names[] = {L"Q&A", L"a<b", L"say \"hi\"", L"it's", L"a]]>b", L"x>y", L"two\r\nlines\ttab",
                                L"ctl\x01\x0B\x1F", L"&amp;", L"\uD45C"};
  for (const std::wstring& name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    WorkRecord w = Work(0, L"w");
    AddTrue(w, Action(WORK_ACTION_DB_UPDATE, name + L"#12#act#100", name + L":3:v:1#b:0:" + name + L":0", 0, 0));
    AddTrue(w, Action(WORK_ACTION_DB_GET_DATA, L"target", name + L"#" + name, 1, 0));
    // The variable a work sets, as the service or the screen's HEAD named it.
    AddTrue(w, Action(WORK_ACTION_SETGV, name, L"1", 0, 3));
    AddTrue(w, Action(WORK_ACTION_SETLV, name, L"1", 0, 3));
    EXPECT_EQ(WorkSectionXmlErrors(w), "");
    CDBManager writer;
    RecordWorks(writer).AddWork(w);
    std::wstring xml = kHead + kTail;
    ASSERT_TRUE(RecordWorks(writer).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
    CDBManager reader;
    RecordWorks::ParseWorks(xml, &reader, kProject, kVersion, kUi);
    ASSERT_EQ(WorksOf(reader).size(), 1u);
    for (int k = 0; k < w.trueCount; ++k)
      for (int p = 0; p < 2; ++p) EXPECT_EQ(WorksOf(reader)[0].trueActions[k].params[p].value, w.trueActions[k].params[p].value);
  }
  // Stored raw by an older writer: read as it stands.
  std::wstring old = kHead + L"<WORKMANAGER>\r\n<WORK seq=\"0\" name=\"w\">\r\n\t<TRUEACTION bUseAction=\"1\" uiActionType=\"18\" "
                             L"useParameter=\"1\">\r\n\t\t<PARAM type=\"0\" value=\"a&b#3#x#1\"/>\r\n\t\t<PARAM type=\"0\" "
                             L"value=\"c&d:3:v:1\"/>\r\n\t</TRUEACTION>\r\n</WORK>\r\n</WORKMANAGER>\r\n" + kTail;
  CDBManager reader;
  RecordWorks::ParseWorks(old, &reader, kProject, kVersion, kUi);
  ASSERT_EQ(WorksOf(reader).size(), 1u);
  EXPECT_EQ(WorksOf(reader)[0].trueActions[0].params[0].value, L"a&b#3#x#1");
  EXPECT_EQ(WorksOf(reader)[0].trueActions[0].params[1].value, L"c&d:3:v:1");
  // Other texts are still written as the record holds them.
  WorkRecord literal = Work(0, L"w");
  AddTrue(literal, Action(WORK_ACTION_URL, L"&amp;lt;", L"", 3));
  CDBManager writer;
  RecordWorks(writer).AddWork(literal);
  std::wstring xml = kHead + kTail;
  ASSERT_TRUE(RecordWorks(writer).BuildWorkManagerSection(xml, kProject, kVersion, kUi));
  EXPECT_NE(xml.find(L"value=\"&amp;lt;\""), std::wstring::npos);
}

TEST(WorkReader, NumbersBytesAndTexts) {
  EXPECT_EQ(ReadOne(L"<WORK seq=\"12abc\" name=\"n\"></WORK>").seq, 12);
  EXPECT_EQ(ReadOne(L"<WORK name=\"n\"></WORK>").seq, 0);
  EXPECT_EQ(ReadOne(L"<WORK seq=\"\" name=\"n\"></WORK>").seq, 0);
  EXPECT_EQ(ReadOne(L"<WORK seq=\" -3\" name=\"n\"></WORK>").seq, -3);
  EXPECT_EQ(ReadOne(L"<WORK seq=\"99999999999\" name=\"n\"></WORK>").seq, INT_MAX);
  EXPECT_EQ(ReadOne(L"<WORK seq=\"-99999999999\" name=\"n\"></WORK>").seq, INT_MIN);
  const WorkRecord keyed = ReadOne(L"<WORK seq=\"1\"/>");
  EXPECT_EQ(keyed.projectSeq, 7);
  EXPECT_EQ(keyed.uiSeq, 9);

  // useIf keeps its low 8 bits: 257 is 1, so the rows are read.
  const WorkRecord rows = ReadOne(
      L"<WORK useIf=\"257\"><IF useStatement=\"513\" type=\"4\" firstOperand=\"a\"/></WORK>");
  EXPECT_EQ(rows.useIf, 1);
  ASSERT_EQ(rows.ifCount, 1);
  EXPECT_EQ(rows.conditions[0].useStatement, 1);
  EXPECT_EQ(rows.conditions[0].type, 4);
  EXPECT_EQ(rows.conditions[0].firstOperand, L"a");

  const WorkRecord signedByte = ReadOne(
      L"<WORK useIf=\"-56\"><TRUEACTION bUseAction=\"-56\" uiActionType=\"2\" useParameter=\"1\">"
      L"<PARAM type=\"3\" value=\"v\"/></TRUEACTION></WORK>");
  EXPECT_EQ(signedByte.useIf, 200);
  EXPECT_EQ(signedByte.ifCount, 0);
  ASSERT_EQ(signedByte.trueCount, 1);
  EXPECT_EQ(signedByte.trueActions[0].bUseAction, 200);
  EXPECT_EQ(signedByte.trueActions[0].params[0].type, 3);
  EXPECT_EQ(signedByte.trueActions[0].params[0].value, L"v");
  EXPECT_EQ(signedByte.trueActions[0].params[1].value, L"");  // missing PARAM

  EXPECT_EQ(ReadOne(L"<WORK name=\"say \"hi\"\"></WORK>").name, L"say ");
  const std::wstring longName(300, L'n');
  EXPECT_EQ(ReadOne(L"<WORK name=\"" + longName + L"\"></WORK>").name, longName);
}

TEST(WorkReader, RowLimitsAndParametersOnlyWhenUsed) {
  std::wstring ifs;
  for (int i = 0; i < 7; ++i) ifs += L"<IF type=\"" + std::to_wstring(i) + L"\"/>";
  std::wstring actions;
  for (int i = 0; i < 7; ++i)
    actions += L"<TRUEACTION uiActionType=\"" + std::to_wstring(i) + L"\" useParameter=\"0\">"
               L"<PARAM type=\"3\" value=\"x\"/></TRUEACTION>";
  const WorkRecord w = ReadOne(L"<WORK useIf=\"1\">" + ifs + actions + L"</WORK>");
  ASSERT_EQ(w.ifCount, 3);
  EXPECT_EQ(w.conditions[2].type, 2);
  ASSERT_EQ(w.trueCount, 5);
  EXPECT_EQ(w.trueActions[4].uiActionType, 4);
  EXPECT_EQ(w.trueActions[4].params[0].type, 0);
  EXPECT_EQ(w.trueActions[4].params[0].value, L"");
  EXPECT_EQ(w.falseCount, 0);
  // Rows are not read when useIf is not 1.
  EXPECT_EQ(ReadOne(L"<WORK useIf=\"0\">" + ifs + L"</WORK>").ifCount, 0);
}

// A work without its end tag is read as far as it goes, to where its
// section ends; a WORK outside the sections is none of the screen's works.
TEST(WorkReader, AWorkWithoutEndIsReadAsFarAsItGoesAndOnlyTheSectionsWorksAreRead) {
  CDBManager reader;
  std::wstring text =
      L"<WORK seq=\"9\" name=\"out\"/><WORKMANAGER>x<WORK seq=\"1\" name=\"a\"></WORK>y<WORK seq=\"2\" "
      L"name=\"b\">z</WORKMANAGER>";
  EXPECT_FALSE(RecordWorks::IsWorkSectionReadWhole(text));
  RecordWorks::ParseWorks(text, &reader, 1, 2, 3);
  ASSERT_EQ(WorksOf(reader).size(), 2u);
  EXPECT_EQ(WorksOf(reader)[0].name, L"a");
  EXPECT_EQ(WorksOf(reader)[1].name, L"b");
  EXPECT_EQ(text, L"<WORK seq=\"9\" name=\"out\"/><WORKMANAGER>xy</WORKMANAGER>");
  // The section's own start tag is not a WORK element.
  std::wstring section = L"<WORKMANAGER>\r\n</WORKMANAGER>\r\n";
  EXPECT_TRUE(RecordWorks::IsWorkSectionReadWhole(section));
  RecordWorks::ParseWorks(section, &reader, 1, 2, 3);
  EXPECT_EQ(WorksOf(reader).size(), 2u);
  RecordWorks::ParseWorks(text, nullptr, 1, 2, 3);

  // A WORK inside another element of the section is one of its works, as
  // the older reader of the section read it.
  CDBManager nested;
  std::wstring inner = L"<WORKMANAGER><X><WORK seq=\"5\" name=\"j\"/></X><WORK seq=\"6\" name=\"k\"/></WORKMANAGER>";
  RecordWorks::ParseWorks(inner, &nested, 1, 2, 3);
  ASSERT_EQ(WorksOf(nested).size(), 2u);
  EXPECT_EQ(WorksOf(nested)[0].name, L"j");
  EXPECT_EQ(WorksOf(nested)[1].name, L"k");
  EXPECT_EQ(inner, L"<WORKMANAGER><X></X></WORKMANAGER>");
}

// In a stored screen, a SCRIPT section left open hides nothing of the
// section behind it: it is mended, and the works are read.
TEST(WorkReader, AStoredScriptSectionLeftOpenIsMendedAndTheWorksRead) {
  CDBManager reader;
  const std::wstring works = L"<WORKMANAGER>\r\n<WORK seq=\"1\" name=\"a\"></WORK>\r\n</WORKMANAGER>\r\n";
  std::wstring text = kHead + L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine();\r\n</SCRIPT>\r\n" + works + kTail;
  RecordWorks::ParseStoredWorks(text, &reader, 1, 2, 3);
  ASSERT_EQ(WorksOf(reader).size(), 1u);
  EXPECT_EQ(WorksOf(reader)[0].name, L"a");
  EXPECT_EQ(text, kHead + L"<SCRIPT>\r\n<![CDATA[\r\n//USER_SCRIPT\r\nmine();]]>\r\n</SCRIPT>\r\n"
                          L"<WORKMANAGER>\r\n\r\n</WORKMANAGER>\r\n" + kTail);
}

TEST(WorkReader, TheTextBetweenManyWorksIsKeptInOrder) {
  // Kept runs of every length up to longer than a work, none between some
  // works: what is left is the runs in their order.
  CDBManager reader;
  std::wstring text, kept;
  for (int i = 0; i < 60; ++i) {
    const std::wstring run(static_cast<size_t>(i % 7 == 0 ? 90 : i % 5), static_cast<wchar_t>(L'a' + i % 26));
    text += run;
    kept += run;
    const std::wstring name = L"w" + std::to_wstring(i);
    // A work without its end tag reaches the next one's: only the last.
    text += i == 59 ? L"<WORK seq=\"" + std::to_wstring(i) + L"\" name=\"" + name + L"\"/>"
                  : L"<WORK seq=\"" + std::to_wstring(i) + L"\" name=\"" + name + L"\"><IF type=\"1\"/></WORK>";
  }
  text = L"<WORKMANAGER>" + text + L"\r\nend</WORKMANAGER>";
  kept = L"<WORKMANAGER>" + kept + L"\r\nend</WORKMANAGER>";
  RecordWorks::ParseWorks(text, &reader, 1, 2, 3);
  ASSERT_EQ(WorksOf(reader).size(), 60u);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(WorksOf(reader)[static_cast<size_t>(i)].seq, i);
    EXPECT_EQ(WorksOf(reader)[static_cast<size_t>(i)].name, L"w" + std::to_wstring(i));
  }
  EXPECT_EQ(text, kept);
}

// A work's rows are its own children, each ending at its own end tag (a
// row of the same name inside counted); attributes are read by their whole
// name and their values as they stand.
TEST(WorkReader, RowsAndAttributesByTheElementsStructure) {
  const WorkRecord nested = ReadOne(
      L"<WORK useIf=\"1\"><IF type=\"1\"><IF type=\"2\"/></IF><IFS type=\"3\"/><IF type=\"4\"/></WORK>");
  ASSERT_EQ(nested.ifCount, 2);
  EXPECT_EQ(nested.conditions[0].type, 1);
  EXPECT_EQ(nested.conditions[1].type, 4);
  const WorkRecord params = ReadOne(
      L"<WORK><TRUEACTION uiActionType=\"9\" useParameter=\"1\"><PARAMS type=\"1\" value=\"no\"/>"
      L"<PARAM type=\"3\" value=\"&amp;\"/></TRUEACTION></WORK>");
  ASSERT_EQ(params.trueCount, 1);
  EXPECT_EQ(params.trueActions[0].params[0].type, 3);
  EXPECT_EQ(params.trueActions[0].params[0].value, L"&amp;");
  EXPECT_EQ(params.trueActions[0].params[1].value, L"");

  const WorkRecord names = ReadOne(L"<WORK xname=\"1\" name=\"2\" eventParam1Type=\"1\" eventParam1=\"v\" seq=/>");
  EXPECT_EQ(names.name, L"2");
  EXPECT_EQ(names.eventParam1, L"v");
  EXPECT_EQ(names.seq, 0);

  // A self-closing action is an action of its own.
  EXPECT_EQ(ReadOne(L"<WORK><TRUEACTION/><FALSEACTION uiActionType=\"2\"/></WORK>").trueCount, 1);
}

}  // namespace
