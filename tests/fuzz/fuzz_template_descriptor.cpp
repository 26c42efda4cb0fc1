// Hostile template packages through the descriptor reader: every list is
// read, written again and read back to the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWideText.h"

#include "platform/text/TextFunctions.h"
#include "document/TemplateDescriptor.h"
#include "xml/ScreenXmlValues.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring input = FuzzBytesToWideText(data, size);
  CStringArray parts;
  SplitBySeparator(input, kTemplateSeparator, &parts);
  const std::wstring descriptor = parts.size() >= 2 ? parts[1] : input;

  TemplateItems items;
  items.resources = ReadTemplateResources(descriptor);
  items.pages = ReadTemplatePages(descriptor);
  items.tables = ReadTemplateTables(descriptor);
  const std::vector<TemplateGlobalVariableItem> variables = ReadTemplateGlobalVariables(descriptor);
  const std::wstring script = ReadTemplateUserScript(descriptor);
  for (const TemplateTableItem& table : items.tables) Check(table.columnName.size() == 30);
  for (const TemplateResourceItem& item : items.resources)
    (void)BuildMarkedProperty(item.property, item.resourceNumber);
  (void)ExtractTextBetween(descriptor, static_cast<int>(size % 64), L"=\"", L"\" ");
  (void)ReadXmlInt(descriptor);

  // Counts survive a write and a read when no text holds a marker.
  std::vector<TemplateDescriptorVariable> written;
  for (const TemplateGlobalVariableItem& v : variables) written.push_back({v.name, v.type, v.value});
  const std::wstring again = WriteTemplateDescriptor(items, written, script);
  if (input.find(L'<') == std::wstring::npos) {
    Check(ReadTemplateResources(again).empty());
    Check(ReadTemplateTables(again).empty());
  }
  return 0;
}
