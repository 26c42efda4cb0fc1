#include "appbase/LangString.h"

#include "platform/resources.h"

std::wstring LoadLangString(UINT id) { return pellora::LoadResourceString(static_cast<int>(id)); }

BOOL LoadLangString(std::wstring& out, UINT id) {
  out = pellora::LoadResourceString(static_cast<int>(id));
  return out.empty() ? FALSE : TRUE;
}
