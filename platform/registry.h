// The settings store that stands in for the registry: typed values (number,
// text, bytes) under the application key, one group per section, kept in
// $XDG_CONFIG_HOME/<key>/registry.ini and rewritten atomically on each change.
// A missing or damaged file gives the defaults; nothing here is ever fatal.
// Anything at that path but a plain file of at most 1 MiB (a pipe, a folder,
// a link to a device, a huge file) is not read and never written over: the
// run goes on with the defaults, and values written hold only in memory.
// The same holds when a folder on the way is a link or another user's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellora::registry {

// Sets the application key (the folder name under the config home). Reloads.
void SetRegistryKey(const std::wstring& key);
// The file the values live in ("" before SetRegistryKey).
std::string RegistryFilePath();
// Why the file at that path was not read ("" when it was, or is missing).
std::string RegistryFileRefusal();

int GetProfileInt(const std::wstring& section, const std::wstring& entry, int defaultValue);
bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value);

std::wstring GetProfileString(const std::wstring& section, const std::wstring& entry,
                              const std::wstring& defaultValue = L"");
bool WriteProfileString(const std::wstring& section, const std::wstring& entry, const std::wstring& value);

std::optional<std::vector<unsigned char>> GetProfileBinary(const std::wstring& section, const std::wstring& entry);
bool WriteProfileBinary(const std::wstring& section, const std::wstring& entry,
                        const std::vector<unsigned char>& value);

}  // namespace pellora::registry
