// The clipboard record of a component, byte for byte as another designer
// reads it, and the reader's refusal of anything damaged.
#include <gtest/gtest.h>

#include <string>

#include "components/ComponentClasses.h"
#include "components/ComponentClipRecord.h"
#include "components/ComponentFactory.h"

namespace {

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : bytes) text += {digits[b >> 4], digits[b & 15]};
  return text;
}

std::vector<std::uint8_t> Bytes(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Every base member given, so that the bytes do not hang on defaults.
void SetKnownBase(CUIComponent& c, const std::wstring& text) {
  c.x = 20, c.y = 40, c.width = 86, c.height = 30, c.minWidth = 10, c.minHeight = 5;
  c.ID = L"NotStored";
  c.Text = text;
  c.dragOffsetX = 0, c.dragOffsetY = 0, c.Visible = 1, c.Enable = 1, c.alpha = 255;
  c.logFont = ComponentLogFont{16, 700, 1, L"Arial"};
  c.fontColorArgb = pellora::gfx::Color(0xFF112233);
  c.FontColor = 0x332211;
  c.BackgroundColor = 0xFFFFFF;
  c.HorizontalTextAlign = 1, c.VerticalTextAlign = 2;
  c.FontSize = 16.0f;
  c.penColor = pellora::gfx::Color(0xFF000000);
  c.BackgroundMode = 1;
  c.clipboardIndex = -1;
  c.columnName = L"";
  c.positionLock = 1, c.boardBound = 0;
  c.ImageSeq = -1, c.secondImageSeq = -1, c.imageWidth = 0, c.imageHeight = 0;
}

// The base part after SetKnownBase, with the text's own bytes.
std::string BaseHex(const std::string& text) {
  return "14000000" "28000000" "56000000" "1e000000" "0a000000" "05000000"  // x 20, y 40, 86 x 30, min 10 x 5
         + text +                                                             // Text
         "00000000" "00000000" "01000000" "01000000" "ff000000"             // drag 0 0, Visible, Enable, alpha 255
         // LOGFONTW: height 16, width, escapement, orientation 0, weight 700,
         // italic 1, seven zero bytes, "Arial" and 27 zero units.
         "10000000" "00000000" "00000000" "00000000" "bc020000" "01" "00000000000000"
         "41007200690061006c00" + std::string(27 * 4, '0') +
         "332211ff" "11223300" "ffffff00"  // fontColorArgb, FontColor, BackgroundColor
         "01000000" "02000000"             // text aligns
         "00008041"                        // FontSize 16.0f
         "000000ff"                        // penColor
         "01000000" "ffffffff"             // BackgroundMode, clipboardIndex
         "00000000"                        // columnName ""
         "01" "00"                         // positionLock, boardBound
         "ffffffff" "ffffffff" "00000000" "00000000";  // image seqs and size
}

TEST(ClipRecordTest, AButtonWithKoreanAndNonBmpText) {
  std::unique_ptr<CUIComponent> button(NewComponentOfKind(UI_BUTTON, 0, 0, 1, 1));
  SetKnownBase(*button, L"확인\U0001F600");
  static_cast<CUIButton&>(*button).disableImageSeq = -1;
  const std::string expected = "ffffffff" "00000000"  // parent link -1, type Button
                               + BaseHex("04000000" "55d6" "78c7" "3dd8" "00de") +  // 확 인 and a surrogate pair
                               "ffffffff";                                           // disableImageSeq
  EXPECT_EQ(Hex(WriteComponentClipRecord(*button, -1)), expected);

  ComponentClipReadResult read = ReadComponentClipRecord(Bytes(expected), 1);
  ASSERT_TRUE(read.component) << read.error;
  EXPECT_EQ(read.component->Text, L"확인\U0001F600");
  EXPECT_EQ(read.component->ID, L"");
  EXPECT_EQ(read.component->font->GetSize(), 16.0f);
  EXPECT_EQ(read.component->brush->GetColor(), pellora::gfx::Color(0xFF112233));
}

// Captions of every length around and past what the writer gathers at a
// time, and a font that lands across its edge, come out byte for byte.
TEST(ClipRecordTest, CaptionsOfAnyLengthAreWrittenWhole) {
  for (const size_t units : {0u, 1u, 60u, 61u, 62u, 63u, 64u, 200u, 211u, 212u, 255u, 256u, 257u, 300u, 511u, 512u,
                             513u, 1000u, 3000u}) {
    std::wstring text;
    std::string hex = Hex({static_cast<std::uint8_t>(units), static_cast<std::uint8_t>(units >> 8), 0, 0});
    for (size_t i = 0; i < units; ++i) {
      const wchar_t ch = static_cast<wchar_t>(i % 3 == 0 ? L'확' : L'a' + i % 26);
      text += ch;
      hex += Hex({static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(ch >> 8)});
    }
    std::unique_ptr<CUIComponent> button(NewComponentOfKind(UI_BUTTON, 0, 0, 1, 1));
    SetKnownBase(*button, text);
    static_cast<CUIButton&>(*button).disableImageSeq = -1;
    EXPECT_EQ(Hex(WriteComponentClipRecord(*button, -1)), "ffffffff" "00000000" + BaseHex(hex) + "ffffffff")
        << units << " units";
  }
}

TEST(ClipRecordTest, AListAndItsCellCarryTheListsPosition) {
  std::unique_ptr<CUIComponent> list(NewComponentOfKind(UI_LIST, 0, 0, 1, 1));
  SetKnownBase(*list, L"L");
  auto& typed = static_cast<CUIList&>(*list);
  typed.cellHeight = 100, typed.viewCount = 5, typed.boardSeq = -1, typed.count = 20;
  EXPECT_EQ(Hex(WriteComponentClipRecord(*list, 0)), "00000000" "1b000000"  // position 0, type List
                                                         + BaseHex("01000000" "4c00") +
                                                         "64000000" "05000000" "ffffffff" "14000000");

  std::unique_ptr<CUIComponent> cell(NewComponentOfKind(UI_LABEL, 0, 0, 1, 1));
  SetKnownBase(*cell, L"");
  auto& label = static_cast<CUILabel&>(*cell);
  label.shadow = 0, label.shadowWidth = 3, label.shadowColor = 0xC0C0C0, label.ScrollBar = 0;
  label.MultiLine = label.ellipsize = label.marquee = L"0";
  EXPECT_EQ(Hex(WriteComponentClipRecord(*cell, 0)),
            "00000000" "0a000000" + BaseHex("00000000") +
                "00" "03000000" "c0c0c000" "00000000"            // shadow, width, colour, ScrollBar
                "010000003000" "010000003000" "010000003000");  // MultiLine, ellipsize, marquee "0"
}

TEST(ClipRecordTest, ASelectBoxWithItems) {
  std::unique_ptr<CUIComponent> box(NewComponentOfKind(UI_SELECTBOX, 0, 0, 1, 1));
  SetKnownBase(*box, L"");
  auto& typed = static_cast<CUISelectBox&>(*box);
  typed.items.Append(L"One", L"1");
  typed.items.Append(L"둘", L"2");
  typed.ImageSeq = -1, typed.imageWidth = 0, typed.imageHeight = 0;
  const std::string expected = "ffffffff" "1f000000" + BaseHex("00000000") +
                               "02000000"                                // two items
                               "030000004f006e006500" "010000003100"    // "One" "1"
                               "0100000058b4" "010000003200"            // "둘" "2"
                               "ffffffff" "00000000" "00000000";        // its own image seq and size
  EXPECT_EQ(Hex(WriteComponentClipRecord(*box, -1)), expected);
  ComponentClipReadResult read = ReadComponentClipRecord(Bytes(expected), 1);
  ASSERT_TRUE(read.component) << read.error;
  const auto& items = static_cast<CUISelectBox&>(*read.component).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->GetName(), L"둘");
  EXPECT_EQ(items[1]->GetValue(), L"2");
}

TEST(ClipRecordTest, EveryCutOfARecordAndEveryBadCountIsRefused) {
  std::unique_ptr<CUIComponent> box(NewComponentOfKind(UI_RADIO, 0, 0, 1, 1));
  SetKnownBase(*box, L"ab");
  static_cast<CUIRadio&>(*box).items.Append(L"x", L"1");
  const std::vector<std::uint8_t> whole = WriteComponentClipRecord(*box, -1);
  ASSERT_TRUE(ReadComponentClipRecord(whole, 1).component);
  for (size_t n = 0; n < whole.size(); ++n) {
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(ReadComponentClipRecord(cut, 1).component) << n;
  }

  struct Case {
    size_t offset;  // where four bytes are replaced
    std::uint32_t value;
    const char* error;
  };
  constexpr size_t kTextCount = 8 + 24;  // parent link, type, six numbers
  // Before the item ("x", "1") and checkId ("-1").
  const size_t itemCount = whole.size() - (4 + 4 + 2 + 4 + 2 + 4 + 4);
  const Case cases[] = {
      {4, 36, "unknown type 36"},        {4, 11, "unknown type 11"},  // no class / a preset kind
      {4, 0xFFFFFFFF, "unknown type -1"}, {kTextCount, 0x80000000u, "bad text count"},
      {kTextCount, 0x7FFFFFFF, "bad text count"}, {itemCount, 0xFFFFFFFF, "bad item count"},
      {itemCount, 1000, "bad item count"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = whole;
    for (int i = 0; i < 4; ++i) bad[c.offset + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
    ComponentClipReadResult read = ReadComponentClipRecord(bad, 1);
    EXPECT_FALSE(read.component) << c.error;
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(ClipRecordTest, ALoneSurrogateReadsAsAReplacementCharacter) {
  std::unique_ptr<CUIComponent> button(NewComponentOfKind(UI_BUTTON, 0, 0, 1, 1));
  SetKnownBase(*button, L"ab");
  std::vector<std::uint8_t> bytes = WriteComponentClipRecord(*button, -1);
  bytes[8 + 24 + 4] = 0x00, bytes[8 + 24 + 5] = 0xD8;  // 'a' becomes a high surrogate alone
  ComponentClipReadResult read = ReadComponentClipRecord(bytes, 1);
  ASSERT_TRUE(read.component) << read.error;
  EXPECT_EQ(read.component->Text, L"\uFFFDb");
}

}  // namespace
