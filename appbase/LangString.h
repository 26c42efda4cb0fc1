// The texts of string ids in the user's language, and the language setting.
//
// The chosen language's pack is read when it can be loaded: its text, or ""
// for an id it lacks (the program's own table is then not consulted). When
// the pack cannot be loaded, the program's own (English) table answers.
// Safe from any thread; nothing shared is changed by a lookup.
#pragma once

#include <string>

#include "platform/wintypes.h"

constexpr int kLanguageCount = 2;
constexpr int kLanguageKorean = 0;
constexpr int kLanguageEnglish = 1;
// Display names (also the stored setting) and pack file names, by index.
extern const wchar_t* const g_szLanguageNames[kLanguageCount];
extern const wchar_t* const g_szLanguagePackFiles[kLanguageCount];

// The text of id in the current language (g_nLanguageIndex); "" when none.
std::wstring LoadLangString(UINT id);
// The same into out; TRUE when a text was found.
BOOL LoadLangString(std::wstring& out, UINT id);
// The text of id in the given language, whatever language is chosen.
std::wstring LoadLangStringFor(int languageIndex, UINT id);

// g_szLanguageNames at index ("" outside the table).
std::wstring GetLanguageName(int index);
// g_szLanguagePackFiles at index ("" outside the table).
std::wstring GetLanguagePackFileName(int index);
// Reads "Settings"/"language" and sets *index to the first language whose
// name equals it without regard to case: TRUE. No value or no match leaves
// *index as it is: FALSE.
BOOL ReadLanguageSetting(int* index);
// Stores name as "Settings"/"language" and reads it back into *index.
void WriteLanguageSetting(int* index, const std::wstring& name);
