// The z-order moves of the bring-to-front and send-to-back commands, and the
// IDs they already moved (g_arrMovedComponentIDs).
#pragma once

#include <string>
#include <vector>

class CUIComponent;

// True when the id is in the list (exact comparison, with case).
bool IsMovedComponentID(const std::wstring& id);
void AddMovedComponentID(const std::wstring& id);

// Swaps the component at index with its neighbours until it is at the
// bottom (toBack) or on top of the z-order.
void MoveToZOrderEnd(std::vector<CUIComponent*>& order, size_t index, bool toBack);
