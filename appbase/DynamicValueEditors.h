// The editors that the buttons of CDynamicValueProperty rows open, by
// editor kind (0 global variables, 1 local variables, 6 the SelectBox's
// items, 7 the Radio's items). Each dialog enters itself where it is built;
// a kind with no editor does nothing.
#pragma once

#include <functional>

// Runs the editor modally; it stores its results itself.
using DynamicValueEditor = std::function<void(int editorData)>;

// Enters (or, when empty, removes) the editor of a kind.
void SetDynamicValueEditor(int editorKind, DynamicValueEditor editor);
// False when the kind has no editor.
bool RunDynamicValueEditor(int editorKind, int editorData);
