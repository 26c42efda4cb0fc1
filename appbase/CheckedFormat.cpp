/*
 * Builds a text from a string-table format in one pass, consuming the arguments in order, and
 * gives back the format unchanged whenever the format and arguments disagree.
 */
#include "appbase/CheckedFormat.h"

#include "appbase/LangString.h"

std::wstring CheckedFormat(const std::wstring& format, std::initializer_list<FormatArg> args) {
  std::wstring out;
  out.reserve(format.size() + 16);
  const FormatArg* next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    wchar_t c = format[i];
    if (c != L'%') {
      out.push_back(c);
      continue;
    }
    // A lone % at the end cannot be a conversion.
    if (i + 1 >= format.size()) return format;
    wchar_t conversion = format[++i];
    if (conversion == L'%') {
      out.push_back(L'%');
    } else if (conversion == L'd' || conversion == L's') {
      // For example, L"%s : %d" with {name, 3} gives "name : 3", but with {3, name} it gives the
      // format itself.
      if (next == args.end() || next->IsText() != (conversion == L's')) return format;
      if (next->IsText())
        out.append(next->Text());
      else
        out.append(std::to_wstring(next->Number()));
      ++next;
    } else {
      return format;
    }
  }
  // Arguments left over also reject the built text.
  return next == args.end() ? out : format;
}

std::wstring FormatLangString(UINT id, std::initializer_list<FormatArg> args) {
  return CheckedFormat(LoadLangString(id), args);
}
