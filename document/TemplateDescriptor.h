// The template package and its TEMPLATE descriptor as text: joining and
// splitting the package, writing the descriptor from item lists and reading
// item lists back. No service and no document here.
#pragma once

#include <string>

#include "document/TemplateItems.h"
#include "platform/wintypes.h"

// Spelled so on the service: packages already published carry it.
inline const std::wstring kTemplateSeparator = L"\n#TEMPALTE_DATA_SEPERATOR#\n";

// One global variable the descriptor lists (already found in the app's list).
struct TemplateDescriptorVariable {
  std::wstring name, type, value;
};

// The descriptor: resources, pages, the given variables, works, tables with
// their named columns, the user script when not empty.
std::wstring WriteTemplateDescriptor(const TemplateItems& items,
                                     const std::vector<TemplateDescriptorVariable>& variables,
                                     const std::wstring& userScript);

// The four parts joined by the separator.
std::wstring JoinTemplatePackage(const std::wstring& screen, const std::wstring& descriptor,
                                 const std::wstring& detailName, const std::wstring& detailText);

// The text between the first prefix at or after start and the first suffix
// after that prefix; empty when start is outside text or either is missing.
std::wstring ExtractTextBetween(const std::wstring& text, int start, const std::wstring& prefix,
                                const std::wstring& suffix);
// "&#39;" back to an apostrophe and "&#40;" back to a double quote.
std::wstring TemplateEntitiesToText(const std::wstring& text);

// The elements of the descriptor, in its order. Works are not read.
std::vector<TemplateResourceItem> ReadTemplateResources(const std::wstring& descriptor);
std::vector<TemplatePageItem> ReadTemplatePages(const std::wstring& descriptor);
std::vector<TemplateGlobalVariableItem> ReadTemplateGlobalVariables(const std::wstring& descriptor);
// At most 30 columns each; a TABLE without a later "</TABLE>" ends the tables.
std::vector<TemplateTableItem> ReadTemplateTables(const std::wstring& descriptor);
// The text between the first "<USER_SCRIPT>\r\n" and the next
// "\r\n\t</USER_SCRIPT>"; empty when either is missing.
std::wstring ReadTemplateUserScript(const std::wstring& descriptor);

// property with its value replaced by number and "#SEQ#"; unchanged when
// it has no quoted value or its value is -1.
std::wstring BuildMarkedProperty(const std::wstring& property, int number);
// Every non-overlapping occurrence of what, left to right, replaced by with.
void ReplaceAllText(std::wstring& text, const std::wstring& what, const std::wstring& with);
