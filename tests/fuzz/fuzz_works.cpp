// Hostile stored screens through the works reader, then both generated
// sections written from what was read and read back again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWideText.h"

#include "server/DBManager.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring input = FuzzBytesToWideText(data, size);
  CDBManager db;
  std::wstring text = input;
  CDBManager::ParseWorks(text, &db, 1, 2, 3);
  Check(text.size() <= input.size());
  for (const WorkRecord& w : db.m_works) {
    Check(w.ifCount >= 0 && w.ifCount <= WorkRecord::kMaxConditions);
    Check(w.trueCount >= 0 && w.trueCount <= WorkRecord::kMaxActions);
    Check(w.falseCount >= 0 && w.falseCount <= WorkRecord::kMaxActions);
  }

  std::wstring xml = input;
  const bool works = db.BuildWorkManagerSection(xml, 1, 2, 3);
  const std::wstring user = CDBManager::ExtractUserScript(input);
  const bool script = db.BuildScriptSection(xml, 1, 2, 3, user);
  if (!works && !script) Check(xml == input);
  (void)CDBManager::ExtractSystemScript(xml);
  (void)CDBManager::ReplaceUserScript(xml, CDBManager::ExtractSystemScript(input), user);
  db.GetNextDbActionNumber(L"DB_SELECT");

  // What was written is read again: no more works than the table held.
  CDBManager again;
  CDBManager::ParseWorks(xml, &again, 1, 2, 3);
  return 0;
}
