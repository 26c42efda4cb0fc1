// The components the canvas only stands in for: the audio and video
// players (and the media player that old screens may hold), the popup
// dialog of the screen and the clocks. The players show a stock play
// symbol, the popup a grey dialog with its title and buttons, the clocks
// the time of the clock source.
#pragma once

#include <string>

#include "components/UIComponent.h"

class CUIAudio : public CUIComponent {
 public:
  // Always 50 x 50 and invisible, whatever size is passed.
  CUIAudio(int x, int y, int width, int height);
  CUIAudio(const CUIAudio& source) = default;
  ~CUIAudio() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetUrl() const { return url; }
  void SetUrl(const std::wstring& value) { url = value; }

  int AudioSeq = -1;  // the audio file in the service's media list; -1 none
  BYTE autoStart = 0;
  std::wstring url;   // an audio file played from the web (URLAudio)
};

class CUIVideo : public CUIComponent {
 public:
  // Fills the screen's width between a tenth of its height at the top and
  // a tenth at the bottom.
  CUIVideo(int screenWidth, int screenHeight);
  CUIVideo(const CUIVideo& source) = default;
  ~CUIVideo() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  int VideoSeq = -1;  // the video in the service's video list; -1 none
  BYTE autoStart = 0;
};

// Read from old screens only, never written. It has no kind: its type field
// keeps UI_NO_KIND, so it gets no ID prefix, no size and no copy.
class CUIMediaPlayer : public CUIComponent {
 public:
  CUIMediaPlayer(int screenWidth, int screenHeight);
  ~CUIMediaPlayer() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIPopup : public CUIComponent {
 public:
  CUIPopup(int x, int y, int width, int height);
  CUIPopup(const CUIPopup& source) = default;
  ~CUIPopup() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetPopupType() const { return type; }
  void SetPopupType(const std::wstring& value) { type = value; }
  std::wstring GetTitle() const { return title; }
  void SetTitle(const std::wstring& value) { title = value; }
  std::wstring GetMessage() const { return message; }
  void SetMessage(const std::wstring& value) { message = value; }
  // index 0, 1, 2: buttonText1 to buttonText3; another index reads an
  // empty text and sets nothing.
  std::wstring GetButtonText(int index) const;
  void SetButtonText(int index, const std::wstring& value);
  // The buttons the popup kind shows: 1 OK, 2 Yes/No, 3 Yes/No/Cancel.
  int GetButtonCount() const;

  // The popup kind as a number in text: "0" OK, "1" Yes/No, "2" Yes/No/Cancel.
  // It hides the base's type field inside this class; the kind stays
  // reachable as CUIComponent::type.
  std::wstring type = L"0";
  std::wstring buttonText1;
  std::wstring buttonText2;
  std::wstring buttonText3;
  std::wstring title;
  std::wstring message;

 private:
  // The button text at index, or null; const or not as the popup is.
  template <class Popup>
  static auto* ButtonTextAt(Popup& popup, int index) {
    decltype(&popup.buttonText1) texts[] = {&popup.buttonText1, &popup.buttonText2, &popup.buttonText3};
    return index >= 0 && index < 3 ? texts[index] : nullptr;
  }
};

class CUIAnalogClock : public CUIComponent {
 public:
  CUIAnalogClock(int x, int y, int width, int height);
  CUIAnalogClock(const CUIAnalogClock& source) = default;
  ~CUIAnalogClock() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};

class CUIDigitalClock : public CUIComponent {
 public:
  CUIDigitalClock(int x, int y, int width, int height);
  CUIDigitalClock(const CUIDigitalClock& source) = default;
  ~CUIDigitalClock() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;
};
