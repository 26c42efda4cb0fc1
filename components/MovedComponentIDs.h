// The IDs already moved by the running bring-to-front or send-to-back
// command (g_arrMovedComponentIDs), as the z-order operations consult them.
#pragma once

#include <string>

// True when the id is in the list (exact comparison, with case).
bool IsMovedComponentID(const std::wstring& id);
void AddMovedComponentID(const std::wstring& id);
