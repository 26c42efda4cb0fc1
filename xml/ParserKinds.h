// What the screen XML reader and writer need to know of particular kinds.
#pragma once

class CUIComponent;

// The Height a component is stored with: a List's is its cell height times
// its viewCount (at least one row).
int StoredHeight(const CUIComponent* component);
// A List bound to a board: its cells carry columnName.
bool IsBoundList(const CUIComponent* component);
