// The items a template package lists: what a screen relies on (pictures and
// media, pages, works called by works, global variables, tables), written
// by the template writer and read back by the template reader. Texts grow
// as needed: a cut name would point at the wrong resource.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/wintypes.h"

struct TemplateResourceItem {
  BYTE flag = 0;
  int kind = 0;  // 1 image, 2 media; any other value is carried and ignored
  int resourceNumber = 0;
  std::wstring property;  // ` ImageSeq="12"`: the attribute as the screen text has it
  std::wstring name;
  std::wstring fileName;
  std::wstring url;  // the writer's only
};

struct TemplatePageItem {
  int flag = 0;
  int pageNumber = 0;
  std::wstring pageName;
  std::wstring pageDescription;
  std::wstring newName;  // the reader's
};

struct TemplateWorkItem {
  int seq = 0;
  std::wstring name;
};

struct TemplateGlobalVariableItem {
  BYTE flag = 0;
  std::wstring name;
  std::wstring value;  // the reader's
  std::wstring type;
  std::wstring newName;
};

struct TemplateTableItem {
  static constexpr int kMaxColumns = 30;
  int flag = 0;
  int oldBoardSeq = 0;
  std::wstring name;
  std::array<std::wstring, kMaxColumns> columnName;
  std::array<std::wstring, kMaxColumns> columnType;
  int newBoardSeq = 0;  // the reader's
  std::wstring newName;
};

// The five lists of one package.
struct TemplateItems {
  std::vector<TemplateResourceItem> resources;
  std::vector<TemplatePageItem> pages;
  std::vector<TemplateWorkItem> works;
  std::vector<TemplateGlobalVariableItem> globalVariables;
  std::vector<TemplateTableItem> tables;
};
