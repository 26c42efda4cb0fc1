/*
 * Finds the text of a string id in the chosen language's pack, falling back to the program's
 * resource table, and maps the stored language setting to an index into the name and pack-file
 * tables.
 */
#include "appbase/LangString.h"

#include "appbase/AppGlobals.h"
#include "appbase/LanguagePack.h"
#include "appbase/Settings.h"
#include "platform/text/CompareNoCase.h"
#include "platform/resources.h"

const wchar_t* const g_szLanguageNames[kLanguageCount] = {L"한국어", L"english"};
const wchar_t* const g_szLanguagePackFiles[kLanguageCount] = {L"Hanpack.so", L"Anglopack.so"};

std::wstring LoadLangStringFor(int languageIndex, UINT id) {
  // The language index is also used as the pack slot. An index outside the tables goes straight to
  // the resource table.
  if (languageIndex >= 0 && languageIndex < kLanguageCount) {
    if (const pellora::LanguagePack* pack =
            pellora::LanguagePack::OpenInSlot(languageIndex, g_szLanguagePackFiles[languageIndex])) {
      const std::wstring* text = pack->Find(static_cast<int>(id));
      return text ? *text : std::wstring();
    }
  }
  return pellora::LoadResourceString(static_cast<int>(id));
}

std::wstring LoadLangString(UINT id) { return LoadLangStringFor(g_nLanguageIndex, id); }

// An id missing from the pack and an id whose text is empty both give FALSE.
BOOL LoadLangString(std::wstring& out, UINT id) {
  out = LoadLangString(id);
  return out.empty() ? FALSE : TRUE;
}

std::wstring GetLanguageName(int index) {
  return index >= 0 && index < kLanguageCount ? g_szLanguageNames[index] : L"";
}

std::wstring GetLanguagePackFileName(int index) {
  return index >= 0 && index < kLanguageCount ? g_szLanguagePackFiles[index] : L"";
}

BOOL ReadLanguageSetting(int* index) {
  const std::wstring value = ReadSettingText(kSettingLanguage);
  if (value.empty() || !index) return FALSE;
  for (int i = 0; i < kLanguageCount; ++i) {
    if (EqualsNoCase(value, g_szLanguageNames[i])) {
      *index = i;
      return TRUE;
    }
  }
  return FALSE;
}

void WriteLanguageSetting(int* index, const std::wstring& name) {
  WriteSettingText(kSettingLanguage, name);
  // A name that matches no language is still stored, but it leaves *index unchanged.
  ReadLanguageSetting(index);
}
