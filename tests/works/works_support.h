// Small builders of work records for the works tests.
#pragma once

#include <string>

#include "works/WorkRecord.h"

namespace workstest {

constexpr int kProject = 1;
constexpr int kVersion = 2;
constexpr int kUi = 3;

// A zeroed record of the test screen.
WorkRecord Work(int seq, const std::wstring& name, int uiType = 0, const std::wstring& componentId = L"btn1",
                int eventNumber = 0);
WorkAction Action(int type, const std::wstring& value1 = L"", const std::wstring& value2 = L"", int type1 = 0,
                  int type2 = 0);
WorkCondition Condition(int op, int firstType, const std::wstring& first, int secondType,
                        const std::wstring& second, BYTE used = 1);
void AddTrue(WorkRecord& w, const WorkAction& a);
void AddFalse(WorkRecord& w, const WorkAction& a);

// The button work of the generator's worked example: btn1's click, one
// condition count == "3", true PAGEMOVE "2", false EXITAPP.
WorkRecord ExampleButtonWork(BYTE useIf = 1);

// The WORKMANAGER section written with the one work in it, as libxml2's
// xmllint reads it: "" when it is well-formed, else what xmllint said.
std::string WorkSectionXmlErrors(const WorkRecord& work);

// A stored screen opened as the designer opens it: read once, what did not
// read whole told before the table takes a work. The read must tell just
// what IsUserScriptReadWhole and IsWorkSectionReadWhole tell of the stored
// text, take the works and leave the text as ParseStoredWorks does; checked
// here, with the test's own expectations.
void ExpectOpenTellsAsTheReadersDo(const std::wstring& stored);

}  // namespace workstest
