#include "server/MD5Hash.h"

CMD5Hash::CMD5Hash() = default;
void CMD5Hash::SetText(const std::wstring& text) { m_strText = text; }
std::wstring CMD5Hash::GetHexDigest() { return m_strDigest = ComputeDigest(); }
std::wstring CMD5Hash::ComputeDigest() { return {}; }
std::string CMD5Hash::HexDigestOfBytes(const void*, size_t) { return {}; }
