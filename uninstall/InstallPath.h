// The install folder as the designer's settings name it: the text value
// "InstallPath" of section "Settings" in the settings file the designer's
// store keeps for a user. Read here without the designer's code, in the very
// form its store writes.
#pragma once

#include <string>
#include <string_view>

#include "uninstall/ConsoleUser.h"

namespace pellora::uninstall {

// <config home>/Corvell.Pellora.Studio/registry.ini; the config home is
// $XDG_CONFIG_HOME when the program runs as that user and the value is
// absolute, else <home>/.config.
std::string SettingsFilePath(const ConsoleUser& user);

// The value from the text of a settings file (UTF-8 bytes). Empty when the
// section or value is missing, holds another type, or cannot be read.
std::string ParseInstallPath(std::string_view settingsText);

// The value from the user's settings file; empty on any failure. Running out
// of memory is told on standard error (the program has no window).
std::string ReadInstallPath(const ConsoleUser& user);

}  // namespace pellora::uninstall
