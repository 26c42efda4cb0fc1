// The push buttons of the phone screen. All draw alike: their image
// stretched over them, or a stock face, with the caption on top; the kind
// and a few members used only by the phone tell them apart.
#pragma once

#include <string>

#include "components/UIComponent.h"

// What every button adds to the base.
class UIButtonMembers {
 public:
  // Virtual, so that deleting a button through a UIButtonMembers pointer runs the whole class's
  // destructor, and so that the type is polymorphic and dynamic_cast can reach it.
  virtual ~UIButtonMembers() = default;
  // The image the phone shows while the button is disabled; -1 none.
  int disableImageSeq = -1;
};

// The button members of any button class; null for another component.
UIButtonMembers* GetButtonMembers(CUIComponent* component);

// The one drawing of all button kinds; caption is Text (the ID for the
// image button), logName the class's "::Draw" name.
void DrawButtonComponent(CUIComponent& button, pellora::gfx::Graphics* graphics, const DrawContext* context,
                         const std::wstring& caption, const char* logName);

// The plain push button. Both bases are public, so a button converts to CUIComponent* for the
// component list and to UIButtonMembers* for disableImageSeq.
class CUIButton : public CUIComponent, public UIButtonMembers {
 public:
  // x, y, width and height are design pixels, as in the base.
  CUIButton(int x, int y, int width, int height);
  // Defaulted, so the CUIComponent part goes through the base's own copy constructor, while
  // disableImageSeq is copied as it is. Copy assignment stays deleted here and in every button
  // class below, because the base deletes it.
  CUIButton(const CUIButton& source) = default;
  // Overrides the base's virtual destructor, so a button held as a cell is fully destroyed when
  // its List deletes it through CUIComponent*.
  ~CUIButton() override = default;
  // Overriding the base's pure Draw is what lets this class be created at all.
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

// A button with a state, kept as text in check rather than as a number.
class CUIToggleButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIToggleButton(int x, int y, int width, int height);
  CUIToggleButton(const CUIToggleButton& source) = default;
  ~CUIToggleButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // Returns a copy, not a reference. SetCheck stores any text as given.
  std::wstring GetCheck() const { return check; }
  void SetCheck(const std::wstring& value) { check = value; }
  // Starts as "0". It is public, so code that writes it directly bypasses SetCheck.
  std::wstring check = L"0";
};

// Holds a second image, foregroundImageSeq, beside the base's ImageSeq and the disabled image.
class CUIImageButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIImageButton(int x, int y, int width, int height);
  CUIImageButton(const CUIImageButton& source) = default;
  ~CUIImageButton() override = default;
  // Text for the caption comes from ID here, per the drawing helper's note, not from Text.
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // The image laid over the button on the phone; -1 none.
  int foregroundImageSeq = -1;
};

// Adds no field of its own. The five classes after it, up to CUIHomeButton, are the same, so only
// the class itself tells them apart.
class CUIGalleryButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIGalleryButton(int x, int y, int width, int height);
  CUIGalleryButton(const CUIGalleryButton& source) = default;
  ~CUIGalleryButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUICameraButton : public CUIComponent, public UIButtonMembers {
 public:
  CUICameraButton(int x, int y, int width, int height);
  CUICameraButton(const CUICameraButton& source) = default;
  ~CUICameraButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIQRCodeButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIQRCodeButton(int x, int y, int width, int height);
  CUIQRCodeButton(const CUIQRCodeButton& source) = default;
  ~CUIQRCodeButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIContactButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIContactButton(int x, int y, int width, int height);
  CUIContactButton(const CUIContactButton& source) = default;
  ~CUIContactButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUILockButton : public CUIComponent, public UIButtonMembers {
 public:
  CUILockButton(int x, int y, int width, int height);
  CUILockButton(const CUILockButton& source) = default;
  ~CUILockButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIHomeButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIHomeButton(int x, int y, int width, int height);
  CUIHomeButton(const CUIHomeButton& source) = default;
  ~CUIHomeButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

// A button that also carries badge text.
class CUIBadgeButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIBadgeButton(int x, int y, int width, int height);
  CUIBadgeButton(const CUIBadgeButton& source) = default;
  ~CUIBadgeButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // Returns a copy. SetBadge takes any text, including empty.
  std::wstring GetBadge() const { return badge; }
  void SetBadge(const std::wstring& value) { badge = value; }
  // Empty at start.
  std::wstring badge;
};

// The SMS and call buttons each declare their own phoneNum. Neither shares a base with the other
// beyond the two shown, so code that needs the number must know which class it holds.
class CUISMSButton : public CUIComponent, public UIButtonMembers {
 public:
  CUISMSButton(int x, int y, int width, int height);
  CUISMSButton(const CUISMSButton& source) = default;
  ~CUISMSButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetPhoneNum() const { return phoneNum; }
  void SetPhoneNum(const std::wstring& value) { phoneNum = value; }
  // Empty at start. It is free text, with no format checked here.
  std::wstring phoneNum;
};

class CUICallButton : public CUIComponent, public UIButtonMembers {
 public:
  CUICallButton(int x, int y, int width, int height);
  CUICallButton(const CUICallButton& source) = default;
  ~CUICallButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetPhoneNum() const { return phoneNum; }
  void SetPhoneNum(const std::wstring& value) { phoneNum = value; }
  std::wstring phoneNum;
};

// A button that carries an address as free text.
class CUIMailButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIMailButton(int x, int y, int width, int height);
  CUIMailButton(const CUIMailButton& source) = default;
  ~CUIMailButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetAddress() const { return address; }
  void SetAddress(const std::wstring& value) { address = value; }
  // Empty at start. It is public, like the base's fields.
  std::wstring address;
};

// Adds no field. The Bluetooth button below is the same.
class CUIWifiButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIWifiButton(int x, int y, int width, int height);
  CUIWifiButton(const CUIWifiButton& source) = default;
  ~CUIWifiButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIBlueToothButton : public CUIComponent, public UIButtonMembers {
 public:
  CUIBlueToothButton(int x, int y, int width, int height);
  CUIBlueToothButton(const CUIBlueToothButton& source) = default;
  ~CUIBlueToothButton() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};
