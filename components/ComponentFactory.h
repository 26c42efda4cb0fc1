// Making components by kind: a new one from the palette, the size of an
// object for the clipboard, and the copy for a paste.
#pragma once

#include "components/UIComponent.h"

// A new component of that kind at (x, y) with the kind's new size and
// preset members; null for a kind that is never created. The screen size is
// that of the screen it is dropped on (a new video fills it). Caller owns.
CUIComponent* CreateComponent(int kind, int x, int y, int screenWidth, int screenHeight);
// An object of the class of a class kind, made by its constructor with this
// position and size and nothing preset (as the screen reader makes them);
// null for a number without a class. Caller owns.
CUIComponent* NewComponentOfKind(int type, int x, int y, int width, int height);
// The size of an object of the class the type field names, when the
// component is exactly of that class; 0 otherwise.
int GetComponentObjectSize(const CUIComponent* component);
// A copy made by the class the type field names; null when the kind has no
// class or the object is of another class. Caller owns.
CUIComponent* CloneComponent(const CUIComponent* source);
