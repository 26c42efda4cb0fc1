// The settings store that stands in for the registry: typed values (number,
// text, bytes) under the application key, one group per section, kept in
// $XDG_CONFIG_HOME/<key>/registry.ini and rewritten atomically on each change.
// A missing or damaged file gives the defaults; nothing here is ever fatal.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellora::registry {

// Sets the application key (the folder name under the config home). Reloads.
void SetRegistryKey(const std::wstring& key);
// The file the values live in ("" before SetRegistryKey).
std::string RegistryFilePath();

int GetProfileInt(const std::wstring& section, const std::wstring& entry, int defaultValue);
bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value);

std::wstring GetProfileString(const std::wstring& section, const std::wstring& entry,
                              const std::wstring& defaultValue = L"");
bool WriteProfileString(const std::wstring& section, const std::wstring& entry, const std::wstring& value);

std::optional<std::vector<unsigned char>> GetProfileBinary(const std::wstring& section, const std::wstring& entry);
bool WriteProfileBinary(const std::wstring& section, const std::wstring& entry,
                        const std::vector<unsigned char>& value);

}  // namespace pellora::registry
