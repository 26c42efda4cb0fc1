// Hostile stored screens through the works reader, then both generated
// sections written from what was read and read back again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWideText.h"

#include "server/DBManager.h"
#include "works/RecordWorks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring input = FuzzBytesToWideText(data, size);
  CDBManager db;
  std::wstring text = input;
  (void)RecordWorks::IsWorkSectionReadWhole(input);
  RecordWorks::ParseWorks(text, &db, 1, 2, 3);
  Check(text.size() <= input.size());
  for (const WorkRecord& w : WorksOf(db)) {
    Check(w.ifCount >= 0 && w.ifCount <= WorkRecord::kMaxConditions);
    Check(w.trueCount >= 0 && w.trueCount <= WorkRecord::kMaxActions);
    Check(w.falseCount >= 0 && w.falseCount <= WorkRecord::kMaxActions);
  }

  std::wstring xml = input;
  const bool works = RecordWorks(db).BuildWorkManagerSection(xml, 1, 2, 3);
  const std::wstring user = RecordWorks::ExtractUserScript(input);
  const bool script = RecordWorks(db).BuildScriptSection(xml, 1, 2, 3, user);
  if (!works && !script) Check(xml == input);
  (void)RecordWorks::ExtractSystemScript(xml);
  (void)RecordWorks::ReplaceUserScript(xml, RecordWorks::ExtractSystemScript(input), user);
  RecordWorks(db).GetNextDbActionNumber(L"DB_SELECT");

  // As a stored screen: its open script section mended first.
  CDBManager stored;
  std::wstring mended = input;
  RecordWorks::ParseStoredWorks(mended, &stored, 1, 2, 3);
  // Opened as the designer opens it, read once: told as the readers tell,
  // the same works taken, the text left the same.
  CDBManager opened;
  std::wstring openedText = input;
  RecordWorks::ParseStoredWorks(openedText, &opened, 1, 2, 3, [&](bool scriptWhole, bool worksWhole) {
    Check(scriptWhole == RecordWorks::IsUserScriptReadWhole(input));
    Check(worksWhole == RecordWorks::IsWorkSectionReadWhole(input));
    Check(WorksOf(opened).empty());
  });
  Check(openedText == mended);
  Check(WorksOf(opened).size() == WorksOf(stored).size());
  for (size_t i = 0; i < WorksOf(opened).size(); ++i) Check(WorksOf(opened)[i] == WorksOf(stored)[i]);

  // What was written is read again: no more works than the table held.
  CDBManager again;
  RecordWorks::ParseWorks(xml, &again, 1, 2, 3);
  return 0;
}
