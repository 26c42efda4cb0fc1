/*
 * Builders of work records and shared checks for the works tests. Work, Action and Condition fill
 * the fields the tests use, and Work places each record on the kProject, kVersion, kUi screen.
 * AddTrue and AddFalse append to the fixed action arrays. ExampleButtonWork combines them into one
 * complete work. WorkSectionXmlErrors writes a one-work section and lints it, and
 * ExpectOpenTellsAsTheReadersDo compares ParseStoredWorks with and without its callback and
 * record.
 */
#include "tests/works/works_support.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XmlLint.h"
#include "works/RecordWorks.h"

namespace workstest {

WorkRecord Work(int seq, const std::wstring& name, int uiType, const std::wstring& componentId, int eventNumber) {
  WorkRecord w;
  w.projectSeq = kProject;
  w.versionSeq = kVersion;
  w.uiSeq = kUi;
  w.seq = seq;
  w.name = name;
  w.uiType = uiType;
  w.componentId = componentId;
  w.eventNumber = eventNumber;
  return w;
}

WorkAction Action(int type, const std::wstring& value1, const std::wstring& value2, int type1, int type2) {
  WorkAction a;
  // Every action is marked used with parameters; a caller wanting none clears useParameter, as
  // ExampleButtonWork does for EXITAPP.
  a.bUseAction = 1;
  a.uiActionType = type;
  a.useParameter = 1;
  a.params[0] = {type1, value1};
  a.params[1] = {type2, value2};
  return a;
}

WorkCondition Condition(int op, int firstType, const std::wstring& first, int secondType, const std::wstring& second,
                        BYTE used) {
  WorkCondition c;
  c.useStatement = used;
  c.type = op;
  c.firstOperandType = firstType;
  c.firstOperand = first;
  c.secondOperandType = secondType;
  c.secondOperand = second;
  return c;
}

// The count is both the next free slot and the number of actions kept, so callers keep it below
// the array size.
void AddTrue(WorkRecord& w, const WorkAction& a) { w.trueActions[w.trueCount++] = a; }
void AddFalse(WorkRecord& w, const WorkAction& a) { w.falseActions[w.falseCount++] = a; }

WorkRecord ExampleButtonWork(BYTE useIf) {
  WorkRecord w = Work(0, L"w1");
  w.useIf = useIf;
  // ifCount 1 matches the single condition placed in slot 0.
  w.ifCount = 1;
  w.conditions[0] = Condition(WORK_OP_EQUAL, WORK_OPERAND_GLOBAL, L"count", WORK_OPERAND_VALUE, L"3");
  AddTrue(w, Action(WORK_ACTION_PAGEMOVE, L"2"));
  WorkAction exit = Action(WORK_ACTION_EXITAPP);
  exit.useParameter = 0;
  AddFalse(w, exit);
  return w;
}

std::string WorkSectionXmlErrors(const WorkRecord& work) {
  CDBManager db;
  RecordWorks(db).AddWork(work);
  // A minimal document with no SCRIPT section; if the build fails, a message is returned, so the
  // caller's empty-string check still fails.
  std::wstring xml = 
      L"<VERRANE>\r\n<HEAD>\r\n<VERSION>1</VERSION>\r\n</HEAD>\r\n<UITEMPLATE Width=\"320\" Height=\"480\"/>\r\n</VERRANE>\r\n";
  if (!RecordWorks(db).BuildWorkManagerSection(xml, work.projectSeq, work.versionSeq, work.uiSeq))
    return "no section written";
  return XmlLintErrors(xml);
}

void ExpectOpenTellsAsTheReadersDo(const std::wstring& stored) {
  CDBManager read;
  std::wstring readXml = stored;
  // The reference read, with a record and no callback.
  RecordWorks::ParseStoredWorks(readXml, &read, kProject, kVersion, kUi);

  CDBManager opened;
  std::wstring openedXml = stored;
  int told = 0;
  // The callback must run once, give the same two flags the static checks give for the stored
  // text, and run before any work enters the table.
  RecordWorks::ParseStoredWorks(openedXml, &opened, kProject, kVersion, kUi, [&](bool scriptWhole, bool worksWhole) {
    ++told;
    EXPECT_EQ(scriptWhole, RecordWorks::IsUserScriptReadWhole(stored));
    EXPECT_EQ(worksWhole, RecordWorks::IsWorkSectionReadWhole(stored));
    EXPECT_TRUE(WorksOf(opened).empty()) << "told before the table takes a work";
  });
  EXPECT_EQ(told, 1);
  // The callback must change neither the text nor the works taken.
  EXPECT_TRUE(openedXml == readXml);
  ASSERT_EQ(WorksOf(opened).size(), WorksOf(read).size());
  for (size_t i = 0; i < WorksOf(read).size(); ++i) EXPECT_TRUE(WorksOf(opened)[i] == WorksOf(read)[i]);

  // Without a record nothing is taken and the text is left as it is read.
  std::wstring unrecorded = stored;
  told = 0;
  RecordWorks::ParseStoredWorks(unrecorded, nullptr, kProject, kVersion, kUi, [&](bool scriptWhole, bool worksWhole) {
    ++told;
    EXPECT_EQ(scriptWhole, RecordWorks::IsUserScriptReadWhole(stored));
    EXPECT_EQ(worksWhole, RecordWorks::IsWorkSectionReadWhole(stored));
  });
  EXPECT_EQ(told, 1);
  std::wstring plain = stored;
  // With a null record, the text after a read with the callback must equal the text after a plain
  // read.
  RecordWorks::ParseStoredWorks(plain, nullptr, kProject, kVersion, kUi);
  EXPECT_TRUE(unrecorded == plain);
}

}  // namespace workstest
