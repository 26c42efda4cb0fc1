// Every member a drawing of a component can read, of it and of its cells,
// and for a clock the time it shows, as bytes: two components whose bytes
// are equal draw the same pixels at the same place under the same context.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Types.h"

class CUIComponent;

// Appends the component's looks to out; with withSelection, whether it and
// each cell is selected (what the canvas's trackers show) is part of them;
// where a press grabbed them is not, as nothing is drawn from it.
// With from, every place (of it and of its cells) counts from that design
// point: the bytes of a component and of its copy moved elsewhere are
// equal. False when the component or a cell is of no class the bytes know:
// then equal bytes prove nothing.
bool AppendComponentLooks(std::vector<std::uint8_t>& out, const CUIComponent& component, bool withSelection,
                          const pellora::gfx::Point* from = nullptr);
