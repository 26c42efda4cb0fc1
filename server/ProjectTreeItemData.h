// The data of every project tree item and the store that owns it. Tree
// items only point here (a wx tree deletes data it owns; copies made by a
// drag share the data of the item they replace).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/BlockArray.h"
#include "platform/tree.h"

enum ProjectTreeNodeType : int {
  NODE_ACCOUNT = 1,
  NODE_APP = 2,
  NODE_VERSION = 3,
  NODE_SCREEN = 4,  // a folder when its flag is 1
};

struct ProjectTreeItemData {
  int nodeType = 0;
  int index = 0;       // row in the server record's list of that kind
  int nServerSeq = 0;  // projectSeq, versionSeq or uiSeq; 0 for the account
  int flag = 0;        // 1: apps, folders, listed versions

  bool IsFolder() const { return nodeType == NODE_SCREEN && flag == 1; }
  bool IsScreen() const { return nodeType == NODE_SCREEN && flag != 1; }
};

class ProjectTreeItemStore {
 public:
  // A new entry, or null when it could not be allocated.
  ProjectTreeItemData* Allocate(const ProjectTreeItemData& fields);
  // Releases one entry; an unknown pointer is ignored. The listener hears
  // of it first, so no one keeps pointing at a reused address.
  void Release(ProjectTreeItemData* data);
  void ReleaseAll();
  bool Owns(const ProjectTreeItemData* data) const;
  size_t Size() const { return m_size; }

  std::function<void(ProjectTreeItemData*)> onRelease;

 private:
  // Entries sit side by side in blocks that never move and are used again
  // by the next store on the thread, so a tree of thousands of items costs
  // no allocation of its own and a pointer is found by address.
  struct Slot {
    ProjectTreeItemData data;
    bool live = false;
  };
  // The live entry's slot, or npos.
  size_t Find(const ProjectTreeItemData* data) const;

  pellora::BlockArray<Slot> m_slots;
  std::vector<size_t> m_free;  // released slots, used again first
  size_t m_size = 0;
};

// The item's data as the tree keeps it (null when it has none).
inline ProjectTreeItemData* GetNodeData(const CTreeCtrl& tree, HTREEITEM item) {
  return item ? reinterpret_cast<ProjectTreeItemData*>(tree.GetItemData(item)) : nullptr;
}
