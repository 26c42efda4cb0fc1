// The components that show a picture, take text input or embed a web page
// on the phone. On the canvas an image shows its picture (or a white box
// with its ID), a text box a framed field with its Text, a web page a white
// box with its ID.
#pragma once

#include <memory>
#include <string>

#include "components/UIComponent.h"

class CUIImage : public CUIComponent {
 public:
  CUIImage(int x, int y, int width, int height);
  CUIImage(const CUIImage& source) = default;
  ~CUIImage() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetUrl() const { return url; }
  void SetUrl(const std::wstring& value) { url = value; }

  int ImageZoomEnable = 0;  // the app lets the user zoom the picture
  std::wstring url;         // a picture the phone loads (URLImage)
};

class CUIRoundedImage : public CUIComponent {
 public:
  CUIRoundedImage(int x, int y, int width, int height);
  CUIRoundedImage(const CUIRoundedImage& source) = default;
  ~CUIRoundedImage() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetUrl() const { return url; }
  void SetUrl(const std::wstring& value) { url = value; }
  std::wstring GetRoundRadius() const { return roundRadius; }
  void SetRoundRadius(const std::wstring& value) { roundRadius = value; }
  // The radius in design pixels: the leading digits of roundRadius, 0 when
  // there are none, bounded so that zooming it cannot overflow.
  int GetRoundRadiusPixels() const;

  std::wstring url;
  std::wstring roundRadius = L"15";
};

// A background picture (the base ImageSeq) with a foreground picture (the
// second image seq, foregroundImageSeq) scaled to fit over it.
class CUIScaleImage : public CUIComponent {
 public:
  CUIScaleImage(int x, int y, int width, int height);
  CUIScaleImage(const CUIScaleImage& source) = default;
  ~CUIScaleImage() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  // The picture of foregroundImageSeq in the image list of the screen's app,
  // decoded once per seq; null when the seq names none.
  const pellora::gfx::Image* GetForegroundImage(int projectSeq);

  // Carried by no attribute and read by nothing; kept for the copy.
  int scaleValue = 0;

 private:
  std::shared_ptr<const pellora::gfx::Image> m_foreground;
  int m_foregroundSeq = -1;  // the seq m_foreground was looked up for
};

class CUITextBox : public CUIComponent {
 public:
  CUITextBox(int x, int y, int width, int height);
  CUITextBox(const CUITextBox& source) = default;
  ~CUITextBox() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetHint() const { return hint; }
  void SetHint(const std::wstring& value) { hint = value; }

  std::wstring hint;
  BYTE MultiLine = 0;  // TextArea
  BYTE password = 0;
  BYTE autoText = 0;
  int InputMode = 0;   // 0 any text, 1 letters and digits, 2 digits
};

class CUIWebPage : public CUIComponent {
 public:
  CUIWebPage(int x, int y, int width, int height);
  CUIWebPage(const CUIWebPage& source) = default;
  ~CUIWebPage() override = default;
  void Draw(pellora::gfx::Graphics* graphics, const DrawContext* context) override;

  std::wstring GetUrl() const { return url; }
  void SetUrl(const std::wstring& value) { url = value; }

  std::wstring url;
};
