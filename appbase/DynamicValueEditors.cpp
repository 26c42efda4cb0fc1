#include "appbase/DynamicValueEditors.h"

#include <map>
#include <utility>

namespace {
std::map<int, DynamicValueEditor>& Editors() {
  static std::map<int, DynamicValueEditor> editors;
  return editors;
}
}  // namespace

void SetDynamicValueEditor(int editorKind, DynamicValueEditor editor) {
  if (editor)
    Editors()[editorKind] = std::move(editor);
  else
    Editors().erase(editorKind);
}

bool RunDynamicValueEditor(int editorKind, int editorData) {
  auto it = Editors().find(editorKind);
  if (it == Editors().end()) return false;
  // A copy: the editor may enter or remove editors while it runs.
  DynamicValueEditor editor = it->second;
  editor(editorData);
  return true;
}
