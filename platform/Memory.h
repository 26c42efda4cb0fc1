// The heap's pages that freed blocks leave unused, handed back to the
// system: many small blocks freed among others (the pictures a closed
// screen kept) leave the heap as large as before until asked.
#pragma once

namespace pellora {

void ReturnFreedMemory();

}  // namespace pellora
