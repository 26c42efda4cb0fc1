// Hostile screens through the screen reader: whatever is read must be written
// back, and what was written once must read and write back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWideText.h"

#include "components/UIComponentList.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"

namespace {

std::wstring WithoutVersion(std::wstring text) {
  const size_t open = text.find(L"<VERSION>");
  const size_t close = text.find(L"</VERSION>");
  if (open != std::wstring::npos && close != std::wstring::npos && close > open) text.erase(open, close - open);
  return text;
}

std::wstring LoadAndSave(const std::wstring& text, int width, int height) {
  CScreenData screen;
  screen.m_nWidth = width;
  screen.m_nHeight = height;
  screen.m_pComponentList = new CUIComponentList;
  CParser().LoadXml(text, &screen);
  return CParser().SaveXml(&screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = FuzzBytesToWideText(data, size);
  const int width = size > 0 ? 100 + data[0] * 4 : 480;
  const std::wstring once = LoadAndSave(text, width, 800);
  const std::wstring twice = LoadAndSave(once, width, 800);
  if (WithoutVersion(once) != WithoutVersion(twice)) std::abort();
  return 0;
}
