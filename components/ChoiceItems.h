// The items of a select box or a radio group: a name and a value each,
// owned by their component, filled from the rows of the item editor's list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appbase/ListControlRows.h"
#include "components/UIComponentType.h"

// One item; set by the constructor and never changed. Kind tells the item
// types of the two components apart (CSelectBoxData, CRadioData).
template <int Kind>
class CChoiceData {
 public:
  CChoiceData(const std::wstring& name, const std::wstring& value) : m_name(name), m_value(value) {}
  virtual ~CChoiceData() = default;
  std::wstring GetName() const { return m_name; }
  std::wstring GetValue() const { return m_value; }

 private:
  std::wstring m_name;
  std::wstring m_value;
};

using CSelectBoxData = CChoiceData<UI_SELECTBOX>;
using CRadioData = CChoiceData<UI_RADIO>;

// Replaces the items by the rows of the list; a row that cannot be read or
// allocated is logged under logName and skipped. Nothing without a list.
void FillChoiceItems(std::vector<std::unique_ptr<CSelectBoxData>>& items, const ListControlRows* rows,
                     const char* logName);
void FillChoiceItems(std::vector<std::unique_ptr<CRadioData>>& items, const ListControlRows* rows,
                     const char* logName);

// A vector of owned items whose copy holds copies of the items.
template <class Item>
class ChoiceItemList : public std::vector<std::unique_ptr<Item>> {
 public:
  ChoiceItemList() = default;
  ChoiceItemList(const ChoiceItemList& source) : std::vector<std::unique_ptr<Item>>() {
    this->reserve(source.size());
    for (const auto& item : source) {
      if (item) this->push_back(std::make_unique<Item>(*item));
    }
  }
  ChoiceItemList& operator=(const ChoiceItemList&) = delete;
  ChoiceItemList(ChoiceItemList&&) = default;
  ChoiceItemList& operator=(ChoiceItemList&&) = default;
  // Appends an item (the screen reader, one per LIST_DATA).
  void Append(const std::wstring& name, const std::wstring& value) {
    this->push_back(std::make_unique<Item>(name, value));
  }
};
