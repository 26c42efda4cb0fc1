// A WORK element as another writer may have stored it reads as the same work
// as the designer's own form: its attributes and rows are read by the
// document's structure, not by searching its text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/WorkRecord.h"

namespace {

// The designer's own form of a work with a condition, two true actions (the
// second with two parameters) and a false one; texts hold references and the
// names of other attributes, as a stored screen may.
const std::wstring kOwnForm =
    L"<WORK seq=\"4\" name=\"w&amp;lt;1\" description=\"a name=b\" uiType=\"0\" componentId=\"btn1\" "
    L"eventNumber=\"2\" eventParam1Type=\"1\" eventParam1=\"p1\" eventParam2Type=\"3\" eventParam2=\"@quot;x\" "
    L"useIf=\"1\" errTrace=\"btn1.onClick = function(data)\">\r\n"
    L"\t<IF useStatement=\"1\" type=\"4\" firstOperandType=\"0\" firstOperand=\"xtype=1\" secondOperandType=\"3\" "
    L"secondOperand=\"3\"/>\r\n"
    L"\r\n"
    L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"1\" useParameter=\"1\">\r\n"
    L"\t\t<PARAM type=\"0\" value=\"2\"/>\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t</TRUEACTION>\r\n"
    L"\r\n"
    L"\t<TRUEACTION bUseAction=\"1\" uiActionType=\"4\" useParameter=\"1\">\r\n"
    L"\t\t<PARAM type=\"1\" value=\"count\"/>\r\n"
    L"\t\t<PARAM type=\"3\" value=\"a&amp;b\"/>\r\n"
    L"\t</TRUEACTION>\r\n"
    L"\r\n"
    L"\t<FALSEACTION bUseAction=\"1\" uiActionType=\"3\" useParameter=\"0\">\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t\t<PARAM type=\"0\" value=\"\"/>\r\n"
    L"\t</FALSEACTION>\r\n"
    L"\r\n"
    L"</WORK>\r\n";

// Every field of a work as one text, so that a difference shows by name.
std::string Fields(const WorkRecord& w) {
  // The record is written into a wide stream because its texts are wide; int{} around each flag
  // makes it print as a number.
  std::wostringstream out;
  out << L"keys " << w.projectSeq << L'/' << w.versionSeq << L'/' << w.uiSeq << L" seq " << w.seq << L" name ["
      << w.name << L"] description [" << w.description << L"] uiType " << w.uiType << L" componentId ["
      << w.componentId << L"] event " << w.eventNumber << L" p1 " << w.eventParam1Type << L" [" << w.eventParam1
      << L"] p2 " << w.eventParam2Type << L" [" << w.eventParam2 << L"] useIf " << int{w.useIf} << L"\n";
  // Every condition slot is printed, used or not, and tagged by whether its index is below
  // ifCount, so a stray value in a slot past the count also shows. With ifCount 1, slot 0 prints
  // as IF and the rest as unused IF.
  for (int i = 0; i < WorkRecord::kMaxConditions; ++i) {
    const WorkCondition& c = w.conditions[i];
    out << (i < w.ifCount ? L"IF " : L"unused IF ") << int{c.useStatement} << L' ' << c.type << L' '
        << c.firstOperandType << L" [" << c.firstOperand << L"] " << c.secondOperandType << L" [" << c.secondOperand
        << L"]\n";
  }
  // The true and false lists share one loop by pointer. Comparing the pointer with &w.trueActions
  // picks both the label and which count, trueCount or falseCount, marks the used slots.
  for (const auto* list : {&w.trueActions, &w.falseActions})
    for (int i = 0; i < WorkRecord::kMaxActions; ++i) {
      const WorkAction& a = (*list)[i];
      out << (list == &w.trueActions ? L"TRUE " : L"FALSE ")
          << (i < (list == &w.trueActions ? w.trueCount : w.falseCount) ? L"" : L"unused ") << int{a.bUseAction}
          << L' ' << a.uiActionType << L' ' << int{a.useParameter};
      // Every param of every action is printed, even where useParameter is 0, so an extra or lost
      // PARAM row changes the text.
      for (const WorkActionParam& p : a.params) out << L" (" << p.type << L" [" << p.value << L"])";
      out << L"\n";
    }
  const std::wstring text = out.str();
  // Each wide character is converted to a char one by one, so only characters that fit in a char
  // come through unchanged.
  return std::string(text.begin(), text.end());
}

// The work of that form, read into a fresh table.
std::vector<WorkRecord> ReadSection(const std::wstring& works) {
  // A fresh CDBManager for each read keeps the works of one case out of the next.
  CDBManager reader;
  // The work is wrapped in the WORKMANAGER section it is stored under, with the same line ends as
  // a stored screen.
  std::wstring text = L"<WORKMANAGER>\r\n" + works + L"</WORKMANAGER>\r\n";
  // The same three numbers are passed on every read, so the keys line of Fields compares equal
  // across cases.
  RecordWorks::ParseWorks(text, &reader, 7, 8, 9);
  return WorksOf(reader);
}

// What the designer's own form holds, field by field.
TEST(StoredWorkForms, TheOwnFormReadsAsItStands) {
  const std::vector<WorkRecord> read = ReadSection(kOwnForm);
  // ASSERT stops the test here, since read[0] below would otherwise index an empty vector.
  ASSERT_EQ(read.size(), 1u);
  const WorkRecord& w = read[0];
  EXPECT_EQ(w.seq, 4);
  EXPECT_EQ(w.name, L"w&amp;lt;1");  // as stored: the program's own pairing reads it later
  EXPECT_EQ(w.description, L"a name=b");
  EXPECT_EQ(w.componentId, L"btn1");
  EXPECT_EQ(w.eventNumber, 2);
  EXPECT_EQ(w.eventParam1Type, 1);
  EXPECT_EQ(w.eventParam1, L"p1");
  EXPECT_EQ(w.eventParam2Type, 3);
  // The value starts with @, not &, so it holds no XML reference and comes back exactly as stored.
  EXPECT_EQ(w.eventParam2, L"@quot;x");
  EXPECT_EQ(w.useIf, 1);
  // The ASSERTs on ifCount, trueCount and falseCount guard the slot indexing that follows them.
  ASSERT_EQ(w.ifCount, 1);
  EXPECT_EQ(w.conditions[0].type, 4);
  EXPECT_EQ(w.conditions[0].firstOperand, L"xtype=1");
  EXPECT_EQ(w.conditions[0].secondOperandType, 3);
  EXPECT_EQ(w.conditions[0].secondOperand, L"3");
  ASSERT_EQ(w.trueCount, 2);
  EXPECT_EQ(w.trueActions[0].params[0].value, L"2");
  EXPECT_EQ(w.trueActions[1].uiActionType, 4);
  EXPECT_EQ(w.trueActions[1].params[0].type, 1);
  EXPECT_EQ(w.trueActions[1].params[0].value, L"count");
  EXPECT_EQ(w.trueActions[1].params[1].type, 3);
  // The &amp; in a PARAM value is kept as stored, just as in the name, rather than being turned
  // into a plain ampersand.
  EXPECT_EQ(w.trueActions[1].params[1].value, L"a&amp;b");
  // The FALSEACTION counts even with useParameter 0 and only empty params, so falseCount is 1.
  ASSERT_EQ(w.falseCount, 1);
  EXPECT_EQ(w.falseActions[0].uiActionType, 3);
}

// kOwnForm with one piece of text put in place of another.
std::wstring Replaced(std::wstring text, const std::wstring& from, const std::wstring& to) {
  const size_t at = text.find(from);
  // A piece that is not found is reported as a failure naming that piece, and the text is returned
  // unchanged so the remaining cases still run.
  EXPECT_NE(at, std::wstring::npos) << std::string(from.begin(), from.end());
  if (at != std::wstring::npos) text.replace(at, from.size(), to);
  return text;
}

// kOwnStart, kOwnIf, kOwnParams and kOwnAction must be exact substrings of kOwnForm for Replaced
// to find them, so any edit to kOwnForm must be made here too. The replacement start tags leave
// out errTrace and must still read as equal.
const std::wstring kOwnStart =
    L"<WORK seq=\"4\" name=\"w&amp;lt;1\" description=\"a name=b\" uiType=\"0\" componentId=\"btn1\" "
    L"eventNumber=\"2\" eventParam1Type=\"1\" eventParam1=\"p1\" eventParam2Type=\"3\" eventParam2=\"@quot;x\" "
    L"useIf=\"1\" errTrace=\"btn1.onClick = function(data)\">";
const std::wstring kOwnIf =
    L"<IF useStatement=\"1\" type=\"4\" firstOperandType=\"0\" firstOperand=\"xtype=1\" secondOperandType=\"3\" "
    L"secondOperand=\"3\"/>";
// These are the PARAM rows of the second TRUEACTION; the first action's rows differ, so Replaced,
// which changes the first match only, alters that second action alone.
const std::wstring kOwnParams = L"\t\t<PARAM type=\"1\" value=\"count\"/>\r\n\t\t<PARAM type=\"3\" value=\"a&amp;b\"/>";
const std::wstring kOwnAction = L"<TRUEACTION bUseAction=\"1\" uiActionType=\"4\" useParameter=\"1\">";

// Each case changes kOwnForm in one way another writer may have stored it, and each must read back
// identical, field by field, to the own form.
TEST(StoredWorkForms, EveryFormOfTheSameWorkReadsAsTheOwnForm) {
  const std::vector<WorkRecord> own = ReadSection(kOwnForm);
  ASSERT_EQ(own.size(), 1u);
  // Some cases target a search of the raw text. In the second case, xname and xseq come before the
  // real attributes, so a search for name= or seq= would match them first. In the first, the
  // description holds name= before the name attribute does.
  struct Case {
    const char* what;
    std::wstring stored;
  } cases[] = {
      {"attributes in another order, a description naming name= first",
       Replaced(kOwnForm, kOwnStart,
                L"<WORK description=\"a name=b\" useIf=\"1\" eventParam2=\"@quot;x\" eventParam2Type=\"3\" "
                L"eventParam1=\"p1\" eventParam1Type=\"1\" eventNumber=\"2\" componentId=\"btn1\" uiType=\"0\" "
                L"name=\"w&amp;lt;1\" seq=\"4\">")},
      {"an attribute whose name ends in another's",
       Replaced(kOwnForm, L"<WORK seq=\"4\" name=", L"<WORK xname=\"other\" xseq=\"9\" seq=\"4\" name=")},
      {"single-quoted values",
       Replaced(Replaced(Replaced(kOwnForm, kOwnStart,
                                  L"<WORK seq='4' name='w&amp;lt;1' description='a name=b' uiType='0' "
                                  L"componentId='btn1' eventNumber='2' eventParam1Type='1' eventParam1='p1' "
                                  L"eventParam2Type='3' eventParam2='@quot;x' useIf='1'>"),
                         kOwnIf,
                         L"<IF useStatement='1' type='4' firstOperandType='0' firstOperand='xtype=1' "
                         L"secondOperandType='3' secondOperand='3'/>"),
                kOwnParams, L"<PARAM type='1' value='count'/><PARAM type='3' value='a&amp;b'/>")},
      {"newlines and tabs between attributes",
       Replaced(Replaced(Replaced(kOwnForm, kOwnStart,
                                  L"<WORK\r\n\tseq=\"4\"\r\n\tname = \"w&amp;lt;1\"\r\n\tdescription=\"a name=b\"\n"
                                  L"uiType=\"0\" componentId=\"btn1\"\teventNumber=\"2\" eventParam1Type=\"1\" "
                                  L"eventParam1=\"p1\" eventParam2Type=\"3\" eventParam2=\"@quot;x\"\r\nuseIf=\"1\"\r\n>"),
                         kOwnAction,
                         L"<TRUEACTION\r\n\tbUseAction=\"1\"\r\n\tuiActionType=\"4\"\r\n\tuseParameter=\"1\"\r\n>"),
                kOwnParams, L"<PARAM\ntype=\"1\"\nvalue=\"count\"\n/>\n<PARAM\ttype=\"3\"\tvalue=\"a&amp;b\" />")},
      {"a commented-out PARAM in an action",
       Replaced(kOwnForm, kOwnParams, L"<!-- <PARAM type=\"0\" value=\"x\"/> -->\r\n" + kOwnParams)},
      {"commented-out and CDATA rows in the work",
       Replaced(kOwnForm, L"\t" + kOwnIf,
                L"<!-- <IF useStatement=\"1\" type=\"0\"/> --><![CDATA[<TRUEACTION uiActionType=\"9\" "
                L"useParameter=\"0\">]]>\t" + kOwnIf)},
      {"a PARAM closed by an end tag before a self-closing one",
       Replaced(kOwnForm, kOwnParams,
                L"<PARAM type=\"1\" value=\"count\"></PARAM><PARAM type=\"3\" value=\"a&amp;b\"/>")},
      {"a self-closing PARAM before one closed by an end tag",
       Replaced(kOwnForm, kOwnParams,
                L"<PARAM type=\"1\" value=\"count\"/><PARAM type=\"3\" value=\"a&amp;b\"></PARAM>")},
      {"an IF with its attributes in another order",
       Replaced(kOwnForm, kOwnIf,
                L"<IF firstOperand=\"xtype=1\" secondOperand=\"3\" secondOperandType=\"3\" type=\"4\" "
                L"firstOperandType=\"0\" useStatement=\"1\"/>")},
      {"an IF closed by an end tag", Replaced(kOwnForm, kOwnIf, kOwnIf.substr(0, kOwnIf.size() - 2) + L"></IF>")},
      {"rows of a row's own children are not the work's",
       Replaced(kOwnForm, kOwnParams,
                kOwnParams + L"<IF type=\"0\"/><FALSEACTION uiActionType=\"8\"/><X><PARAM type=\"5\" value=\"y\"/></X>")},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE puts the case's label on any failure raised inside this iteration.
    SCOPED_TRACE(c.what);
    const std::vector<WorkRecord> read = ReadSection(c.stored);
    ASSERT_EQ(read.size(), 1u);
    // Comparing the Fields texts first gives a failure message that names the differing field; the
    // == check below backs it with the record's own comparison.
    EXPECT_EQ(Fields(read[0]), Fields(own[0]));
    EXPECT_TRUE(read[0] == own[0]);
  }
}

// A work's attributes come from its own start tag alone, by whole names;
// one that is missing or has no value reads as empty or 0.
TEST(StoredWorkForms, AttributesAreTheStartTagsOwnByWholeName) {
  // The first WORK has a bare name attribute with no value, and its inner rows carry name,
  // description and componentId. None of these may be taken as the work's own.
  const std::vector<WorkRecord> read = ReadSection(
      L"<WORK seq=\"3\" eventParam1Type=\"2\" name>"
      L"<TRUEACTION uiActionType=\"1\" useParameter=\"1\" name=\"inner\" description=\"inner\">"
      L"<PARAM value=\"v\" componentId=\"inner\"/></TRUEACTION></WORK>\r\n"
      L"<WORK seq=5 name=plain/>\r\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].seq, 3);
  // A name with no value reads as empty, not as the inner TRUEACTION's "inner".
  EXPECT_EQ(read[0].name, L"");
  EXPECT_EQ(read[0].description, L"");
  EXPECT_EQ(read[0].componentId, L"");
  EXPECT_EQ(read[0].eventParam1Type, 2);
  // eventParam1 is absent from the start tag, so it reads as empty even though eventParam1Type is
  // given.
  EXPECT_EQ(read[0].eventParam1, L"");
  ASSERT_EQ(read[0].trueCount, 1);
  // The PARAM has no type attribute, so its type reads as 0.
  EXPECT_EQ(read[0].trueActions[0].params[0].type, 0);
  EXPECT_EQ(read[0].trueActions[0].params[0].value, L"v");
  // Values without quotes, as a lenient writer leaves them.
  EXPECT_EQ(read[1].seq, 5);
  EXPECT_EQ(read[1].name, L"plain");
}

// A row whose end is missing is read as far as it goes; the rows after it
// cannot be told from its own children.
TEST(StoredWorkForms, ARowWithoutItsEndIsReadAndEndsTheRows) {
  // The first TRUEACTION is never closed, so the second TRUEACTION is read as its child rather
  // than as a second action of the work.
  const std::vector<WorkRecord> read = ReadSection(
      L"<WORK seq=\"1\" name=\"n\"><TRUEACTION uiActionType=\"1\" useParameter=\"1\">"
      L"<PARAM type=\"3\" value=\"a\"/><PARAM type=\"3\" value=\"b\"/>"
      L"<TRUEACTION uiActionType=\"2\"></TRUEACTION></WORK>\r\n");
  ASSERT_EQ(read.size(), 1u);
  // The inner TRUEACTION with uiActionType 2 is not counted, so trueCount is 1.
  ASSERT_EQ(read[0].trueCount, 1);
  EXPECT_EQ(read[0].trueActions[0].uiActionType, 1);
  // Both PARAMs before the inner TRUEACTION still belong to the unclosed action, in order.
  EXPECT_EQ(read[0].trueActions[0].params[0].value, L"a");
  EXPECT_EQ(read[0].trueActions[0].params[1].value, L"b");
}

}  // namespace
