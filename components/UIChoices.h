// The components that let the phone user choose: the drop-down select box,
// the radio group and the check box. A select box and a radio group hold
// items (a name and a value each), edited in the item editor.
#pragma once

#include <memory>
#include <string>

#include "components/ChoiceItems.h"
#include "components/UIComponent.h"

class CUISelectBox : public CUIComponent {
 public:
  CUISelectBox(int x, int y, int width, int height);
  // Copies the items, each one anew.
  CUISelectBox(const CUISelectBox& source) = default;
  ~CUISelectBox() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // Replaces the items by the rows of the list; nothing without a list.
  void FillValue(const ListControlRows* rows);
  // The image algorithm of every component, on the select box's own image.
  void SetImageNumber(int seq, int projectSeq);

  ChoiceItemList<CSelectBoxData> items;
  // The select box keeps its picture in members of its own; those of the
  // base stay -1 and empty. They hide the base's inside this class.
  int ImageSeq = -1;
  std::shared_ptr<const pellora::gfx::Image> image;
  int imageWidth = 0;
  int imageHeight = 0;
};

class CUIRadio : public CUIComponent {
 public:
  CUIRadio(int x, int y, int width, int height);
  CUIRadio(const CUIRadio& source) = default;
  ~CUIRadio() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  void FillValue(const ListControlRows* rows);
  std::wstring GetCheckId() const { return checkId; }
  void SetCheckId(const std::wstring& value) { checkId = value; }
  // The index checkId names; -1 when it names no item.
  int GetCheckedIndex() const;

  ChoiceItemList<CRadioData> items;
  std::wstring checkId = L"-1";  // the item checked at start, as decimal text
};

class CUICheckBox : public CUIComponent {
 public:
  CUICheckBox(int x, int y, int width, int height);
  CUICheckBox(const CUICheckBox& source) = default;
  ~CUICheckBox() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetCheck() const { return check; }
  void SetCheck(const std::wstring& value) { check = value; }

  // The image of the disabled state (offered by the property grid; not in
  // the screen XML). The checked state's image is the second image seq.
  int disabledImageSeq = -1;
  std::wstring check = L"0";  // "1" checked at start
};
