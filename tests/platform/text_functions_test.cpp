/*
 * Tests text and file helpers: byte-wise URL encoding, ANSI and wide conversion, XML escaping, hex
 * colours, small formats and splits, host lookup, folder deletion that refuses unsafe paths and
 * never follows links, and case-folded comparison.
 */
#include "platform/text/TextFunctions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/FolderDelete.h"
#include "platform/HostLookup.h"
#include "platform/codepage.h"
#include "platform/text/CompareNoCase.h"
#include "platform/ui.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

TEST(UrlEncode, EncodesEveryByteButTheSafeOnes) {
  // Letters, digits, '.' and '@' stay, a space becomes '+', and '-', '_', '~' and '*' become
  // uppercase percent codes.
  EXPECT_EQ(UrlEncode("a b.c-d_E"), "a+b.c%2Dd%5FE");
  EXPECT_EQ(UrlEncode("\xC7"), "%C7");
  EXPECT_EQ(UrlEncode("id@mail.com~*"), "id@mail.com%7E%2A");
  // A CP949 text is encoded byte by byte, an embedded NUL included.
  EXPECT_EQ(UrlEncode(WideToAnsi(L"한글")), "%C7%D1%B1%DB");
  // Given length 3, the NUL stays in the string and becomes %00.
  EXPECT_EQ(UrlEncode(std::string("a\0b", 3)), "a%00b");
  EXPECT_EQ(UrlEncode(""), "");
}

TEST(Conversions, AnsiAndWide) {
  EXPECT_EQ(AnsiToWide("abcXYZ"), L"abcXYZ");
  EXPECT_EQ(AnsiToWide(WideToAnsi(L"화면 1")), L"화면 1");
  // A null pointer gives no value, unlike empty text, which gives an empty string.
  EXPECT_FALSE(AllocAnsiFromWide(nullptr).has_value());
  EXPECT_FALSE(AllocWideFromAnsi(nullptr).has_value());
  EXPECT_EQ(*AllocAnsiFromWide(L""), "");
  EXPECT_EQ(*AllocWideFromAnsi("\xC7\xD1"), L"한");
}

TEST(XmlEscape, ThePairingOfStoredAttributes) {
  struct Case {
    std::wstring text, escaped;
  } cases[] = {
      {L"<a href='x'>", L"&amp;lt;a href=&amp;apos;x&amp;apos;&amp;gt;"},
      {L"\"", L"@quot;"},
      {L"a & b", L"a &amp; b"},
      {L"&lt;", L"&amp;lt;"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    std::wstring t = c.text;
    // XmlEscape changes its argument and returns the result; XmlUnescape reverses it for each case
    // but '&lt;', whose escaped form unescapes to '<'.
    EXPECT_EQ(XmlEscape(t), c.escaped);
    EXPECT_EQ(t, c.escaped) << "in place";
    EXPECT_EQ(XmlUnescape(t), c.text == L"&lt;" ? L"<" : c.text);
  }
  std::wstring q = L"@quot;";
  EXPECT_EQ(XmlUnescape(q), L"\"");
}

TEST(Colours, HexTextsBothWays) {
  // Six hex digits read as RRGGBB and are packed by RGB with red in the low byte: 'FF0000' gives
  // 0x0000FF.
  EXPECT_EQ(HexToColor(L"FF0000"), 0x0000FFu);
  EXPECT_EQ(HexToColor(L"00ff80"), RGB(0, 255, 0x80));
  // 'FF', empty and non-hex texts give white.
  EXPECT_EQ(HexToColor(L"FF"), 0xFFFFFFu);
  EXPECT_EQ(HexToColor(L""), 0xFFFFFFu);
  EXPECT_EQ(HexToColor(L"xyz"), 0xFFFFFFu);
  EXPECT_EQ(HexToColor(L" 1 2 3"), RGB(1, 2, 3));
  EXPECT_EQ(HexToColor(L"0000"), RGB(0, 0, 255));
  EXPECT_EQ(ColorToHex(0x0000FF), L"FF0000");
  EXPECT_EQ(ColorToHex(RGB(1, 0xAB, 0xCD)), L"01ABCD");
  // The top byte is ignored: 0xFF123456 has red 0x56, green 0x34 and blue 0x12, written '563412'.
  EXPECT_EQ(ColorToHex(0xFF123456), L"563412");
}

TEST(Texts, SmallFormatsAndSearches) {
  EXPECT_EQ(FormatSizeText(720, 1280), L"720x1280");
  EXPECT_EQ(VisibleTextToBool(L"visible"), 1);
  EXPECT_EQ(VisibleTextToBool(L"VISIBLE"), 1);
  EXPECT_EQ(VisibleTextToBool(L"Invisible"), 0);
  EXPECT_EQ(VisibleTextToBool(L""), 0);
  CStringArray arr{L"a", L"B"};
  EXPECT_TRUE(StringArrayContains(L"B", &arr));
  // The search is case-sensitive, and a null array is not searched.
  EXPECT_FALSE(StringArrayContains(L"b", &arr));
  EXPECT_FALSE(StringArrayContains(L"a", nullptr));
  EXPECT_EQ(ReplaceIfPresent(L"a\\nb", L"\\n", L"&#10;"), L"a&#10;b");
  EXPECT_EQ(ReplaceIfPresent(L"plain", L"&#10;", L"\\n"), L"plain");
  // Matches are taken left to right without overlap: 'aaa' gives 'b' then the leftover 'a'.
  EXPECT_EQ(ReplaceIfPresent(L"aaa", L"aa", L"b"), L"ba");
}

TEST(Split, TokensAndPieces) {
  CStringArray tokens{L"stale"};
  // The array is cleared first and empty tokens are dropped; each character of the delimiter text
  // splits on its own.
  SplitByDelimiters(L",a,,b,", L",", &tokens);
  EXPECT_EQ(tokens, (CStringArray{L"a", L"b"}));
  SplitByDelimiters(L"x#y:z", L"#:", &tokens);
  EXPECT_EQ(tokens, (CStringArray{L"x", L"y", L"z"}));

  CStringArray pieces{L"kept"};
  // Pieces are appended after 'kept', empty ones included: four commas give five pieces.
  SplitBySeparator(L",a,,b,", L",", &pieces);
  EXPECT_EQ(pieces, (CStringArray{L"kept", L"", L"a", L"", L"b", L""}));
  CStringArray whole;
  // An empty separator, like one not found, yields the whole text as one piece.
  SplitBySeparator(L"abc", L"", &whole);
  SplitBySeparator(L"abc", L"##", &whole);
  EXPECT_EQ(whole, (CStringArray{L"abc", L"abc"}));
  CStringArray multi;
  SplitBySeparator(L"a##b", L"##", &multi);
  EXPECT_EQ(multi, (CStringArray{L"a", L"b"}));
}

TEST(Host, ResolvesToDottedIPv4) {
  EXPECT_EQ(ResolveHostToIp("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(ResolveHostToIp("localhost"), "127.0.0.1");
  EXPECT_EQ(ResolveHostToIp("no-such-host.invalid"), "");
  EXPECT_EQ(ResolveHostToIp(""), "");
  // Unknown host, empty text and null all give an empty string.
  EXPECT_EQ(ResolveHostToIp(nullptr), "");
}

TEST(Folders, DeleteFolderRemovesTreeButNeverFollowsLinks) {
  TempFolder outside;
  outside.WriteFile("precious.txt", "keep me");
  TempFolder root;
  root.WriteFile("cache/a.png", "1");
  root.WriteFile("cache/sub/b.png", "2");
  fs::create_symlink(outside.path(), root.path() + "/cache/link-to-outside");
  // One link points to a folder outside, one to a file there; deleting the tree removes the links,
  // not their targets.
  fs::create_symlink(outside.path() + "/precious.txt", root.path() + "/cache/sub/file-link");

  // The argument is a '*.*' pattern inside the folder, and the folder itself goes as well.
  EXPECT_EQ(DeleteFolder(AnsiToWide(root.path() + "/cache/*.*")), TRUE);
  EXPECT_FALSE(fs::exists(root.path() + "/cache"));
  EXPECT_EQ(outside.ReadFile("precious.txt"), "keep me");
  EXPECT_EQ(DeleteFolder(AnsiToWide(root.path() + "/cache/*.*")), FALSE) << "nothing left to find";
}

TEST(Folders, DeleteFolderContentsKeepsTheFolder) {
  TempFolder root;
  root.WriteFile("temp/x", "1");
  root.WriteFile("temp/d/y", "2");
  DeleteFolderContents(AnsiToWide(root.path() + "/temp"));
  EXPECT_TRUE(fs::is_directory(root.path() + "/temp"));
  EXPECT_TRUE(fs::is_empty(root.path() + "/temp"));
}

TEST(Folders, RefusesEmptyRelativeAndRootPaths) {
  TempFolder root;
  root.WriteFile("keep/file", "1");
  const std::string cwd = fs::current_path();
  // With the working directory in root, 'keep' names the real folder, so accepting a relative path
  // would delete it.
  fs::current_path(root.path());
  EXPECT_EQ(DeleteFolder(L""), FALSE);
  EXPECT_EQ(DeleteFolder(L"keep/*.*"), FALSE);
  EXPECT_EQ(DeleteFolder(L"/*.*"), FALSE);
  // A path with '..' is refused though it resolves to the existing folder.
  EXPECT_EQ(DeleteFolder(AnsiToWide(root.path() + "/keep/../keep/*.*")), FALSE);
  DeleteFolderContents(L"keep");
  DeleteFolderContents(L"/");
  DeleteFolderContents(L"");
  fs::current_path(cwd);
  EXPECT_EQ(root.ReadFile("keep/file"), "1");
}

TEST(Folders, DeleteFolderOnALinkRemovesOnlyTheLink) {
  TempFolder outside;
  outside.WriteFile("precious.txt", "keep me");
  TempFolder root;
  fs::create_symlink(outside.path(), root.path() + "/link");
  EXPECT_EQ(DeleteFolder(AnsiToWide(root.path() + "/link/*.*")), TRUE);
  // symlink_status is needed because exists would follow the link to the still-present target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root.path() + "/link")));
  EXPECT_EQ(outside.ReadFile("precious.txt"), "keep me");
}

TEST(Mouse, FlushGoesThroughTheUserInterface) {
  RecordingUi ui;
  EXPECT_EQ(FlushMouseMessages(), 1);
  EXPECT_EQ(ui.flushes, 1);
}

TEST(NoCase, FoldedTextsCompareAsTheTextsDo) {
  const std::wstring texts[] = {L"",        L"a",       L"A",          L"b",        L"Button1", L"button10",
                                L"BUTTON2", L"Label_1", L"label-1",    L"\u00E9t\u00E9", L"\u00C9T\u00C9",
                                L"\uD55C", L"Z",       L"z\uD55C",     L"[x]",      L"_x"};
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  // All 256 ordered pairs of the 16 texts, each with itself included, are compared by sign only.
  for (const std::wstring& a : texts)
    for (const std::wstring& b : texts)
      EXPECT_EQ(sign(FoldedNoCase(a).compare(FoldedNoCase(b))), sign(CompareNoCase(a, b)))
          << "\"" << pellora::codepage::WideToUtf8(a) << "\" against \"" << pellora::codepage::WideToUtf8(b) << "\"";
}
