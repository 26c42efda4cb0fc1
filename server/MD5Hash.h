// The MD5 digest (RFC 1321) of a text, as 32 lower-case hex digits. The
// digest covers the text's bytes in the service's code page (CP949), which is
// what the service compares passwords against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CMD5Hash {
 public:
  CMD5Hash();

  void SetText(const std::wstring& text);
  // The digest of the text (or of the file, in mode 2); also kept in m_strDigest.
  std::wstring GetHexDigest();
  std::wstring ComputeDigest();

  std::wstring m_strText;
  std::wstring m_strPath;  // file to digest in mode 2 (a UTF-8 path as wide text)
  int m_nMode = 1;         // 1 the text, 2 the file
  std::wstring m_strDigest;

  // The digest of raw bytes, as lower-case hex.
  static std::string HexDigestOfBytes(const void* data, size_t length);
};
