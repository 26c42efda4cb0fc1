/*
 * Checks CMD5Hash in its three uses: hashing a wide string through its code-page bytes, hashing
 * raw bytes with HexDigestOfBytes, and hashing a file when m_nMode is 2. In text mode the string
 * is set with SetText and read back with GetHexDigest, which also leaves the same lowercase hex
 * text in m_strDigest. The byte cases sit on either side of the 64-byte block edge, where the
 * padding needs a second block. File mode yields an empty digest for a missing path or file, and
 * otherwise matches the in-memory digest of the same bytes.
 */
#include "server/MD5Hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

TEST(MD5Hash, DigestsOfTheCodePageBytes) {
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"", L"d41d8cd98f00b204e9800998ecf8427e"},
      {L"a", L"0cc175b9c0f1b6a831c399e269772661"},
      {L"abc", L"900150983cd24fb0d6963f7d28e17f72"},
      {L"message digest", L"f96b697d7cb7938d525a2f31aaf161d0"},
      {L"abcdefghijklmnopqrstuvwxyz", L"c3fcd3d76192e4007dfb496cca67e13b"},
      {L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", L"d174ab98d277d9f5a5611c2c9f419d9f"},
      {L"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       L"57edf4a22be3c955ac49da2e2107b67a"},
      {L"jk", L"051a9911de7b5bbc610b76f4eda834a0"},  // a leading zero digit is kept
      {L"password", L"5f933566e6a228758725650790720349"},
      // CP949 B0 A1; its UTF-8 bytes would give c0c6e70680bf5a0abf36c4a5b1f3a1b2.
      {L"\uAC00", L"795d6a1c51f0ac4b0856f5cac1846f3f"},
  };
  for (const auto& [text, digest] : cases) {
    CMD5Hash md5;
    md5.SetText(text);
    EXPECT_EQ(md5.GetHexDigest(), digest);
    // GetHexDigest also stores its result in m_strDigest, so the field and the return value must
    // agree.
    EXPECT_EQ(md5.m_strDigest, digest);
  }
}

TEST(MD5Hash, PaddingAroundTheBlockEdges) {
  // 55, 56, 63, 64 and 65 bytes: one or two padding blocks.
  const std::vector<std::pair<size_t, std::string>> cases = {
      {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
      {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
      {65, "c743a45e0d2e6a95cb859adae0248435"},
  };
  for (const auto& [length, digest] : cases) {
    const std::string text(length, 'a');
    EXPECT_EQ(CMD5Hash::HexDigestOfBytes(text.data(), text.size()), digest) << length;
  }
}

TEST(MD5Hash, FileMode) {
  TempFolder dir;
  CMD5Hash md5;
  md5.m_nMode = 2;
  // With no path set, the result is an empty string, not the digest of zero bytes.
  EXPECT_EQ(md5.GetHexDigest(), L"");  // no path
  md5.m_strPath = std::wstring(dir.path().begin(), dir.path().end()) + L"/missing";
  EXPECT_EQ(md5.GetHexDigest(), L"");
  const std::string path = dir.WriteFile("f.bin", std::string(5000, 'a'));
  md5.m_strPath = std::wstring(path.begin(), path.end());
  const std::string text(5000, 'a');
  // The expected value comes from the byte hasher over the same 5000 bytes (78 full blocks plus 8
  // bytes), so reading the file in pieces must give the same digest as hashing it in one go.
  const std::string expected = CMD5Hash::HexDigestOfBytes(text.data(), text.size());
  EXPECT_EQ(md5.GetHexDigest(), std::wstring(expected.begin(), expected.end()));
}
