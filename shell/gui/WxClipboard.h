// The system clipboard as the designer's components travel on it: one X
// selection target per named block, so another running designer sees and
// reads them by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace pellora::shell {

void EmptyWxClipboard();
// Replaces the clipboard's content by the blocks; false when the clipboard
// could not be opened or took nothing.
bool PutWxClipboardBlocks(const std::vector<pellora::ui::ClipboardBlock>& blocks);
// The names of the targets the clipboard's owner offers now.
std::vector<std::string> ListWxClipboardFormats();
bool ReadWxClipboardBlock(const std::string& name, std::vector<std::uint8_t>* bytes);

}  // namespace pellora::shell
