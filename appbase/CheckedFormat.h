// Formatting with a text from the string table as the format. The text is
// data (a pack may carry anything), so it is checked against the arguments
// before use: only "%d", "%s" and "%%" are understood, and the conversions
// must match the arguments in number and kind, in order. Any mismatch gives
// the text as it is, never a read of a missing argument.
//
//   std::wstring line = FormatLangString(8010, {errorCode});
//   std::wstring s = CheckedFormat(L"%s : %d", {name, count});
#pragma once

#include <initializer_list>
#include <string>

#include "platform/wintypes.h"

class FormatArg {
 public:
  FormatArg(int value) : m_isText(false), m_number(value) {}
  FormatArg(const std::wstring& text) : m_isText(true), m_text(&text) {}
  FormatArg(const wchar_t* text) : m_isText(true), m_literal(text ? text : L"") {}

  bool IsText() const { return m_isText; }
  int Number() const { return m_number; }
  std::wstring_view Text() const { return m_text ? std::wstring_view(*m_text) : std::wstring_view(m_literal); }

 private:
  bool m_isText;
  int m_number = 0;
  const std::wstring* m_text = nullptr;
  const wchar_t* m_literal = L"";
};

std::wstring CheckedFormat(const std::wstring& format, std::initializer_list<FormatArg> args);
// CheckedFormat with the text of a string id in the current language.
std::wstring FormatLangString(UINT id, std::initializer_list<FormatArg> args);
