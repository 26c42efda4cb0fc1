// A stored screen may hold component IDs that the generated script cannot
// name (kept from before the ID row's rule, or written by another program).
// Their works stay in the works table but are left out of the script, so
// the rest of it still runs on the phone; the user is told once, at open,
// which they are, and asked to rename them.
#pragma once

#include <string>
#include <vector>

class CUIComponentList;

// The IDs the script cannot name, of the top-level components and the
// cells of Lists, in the screen's order.
std::vector<std::wstring> FindIdsTheScriptCannotName(const CUIComponentList& list);
// One message listing them and asking for a rename; nothing when none.
void TellIdsTheScriptCannotName(const CUIComponentList& list);
