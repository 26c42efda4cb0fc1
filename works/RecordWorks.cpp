#include "works/RecordWorks.h"

#include <memory>

namespace {

// Only this file makes the record's works part, so it is always this type.
struct WorksPart : RecordPart {
  WorksTable table;
  // Where the SCRIPT section is built: its room is kept from one save to
  // the next, so that a big screen is not allocated anew on every save.
  std::wstring sectionText;
};

WorksPart& PartOf(CDBManager& db) {
  if (!db.m_worksPart) db.m_worksPart = std::make_unique<WorksPart>();
  return static_cast<WorksPart&>(*db.m_worksPart);
}

}  // namespace

WorksTable& WorksOf(CDBManager& db) { return PartOf(db).table; }

const WorksTable& WorksOf(const CDBManager& db) {
  static const WorksTable none;
  return db.m_worksPart ? static_cast<const WorksPart&>(*db.m_worksPart).table : none;
}

std::wstring& SectionTextOf(CDBManager& db) { return PartOf(db).sectionText; }
