/*
 * Thin wrappers over the global moved-ID list; adding does not check for duplicates.
 */
#include "components/MovedComponentIDs.h"

#include "components/text/TextFunctions.h"
#include "shell/core/AppGlobals.h"

bool IsMovedComponentID(const std::wstring& id) { return StringArrayContains(id, &g_arrMovedComponentIDs); }

void AddMovedComponentID(const std::wstring& id) { g_arrMovedComponentIDs.push_back(id); }
