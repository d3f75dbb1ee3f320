#pragma once
// The buttons of the three tool boxes, row by row as the boxes show them:
// one table that the boxes lay out, the key routing consults for the
// disabled ones, and the tooltips and the manual describe.

#include <cstdint>
#include <span>

#include "engine/key_ids.h"

namespace rirezi {

enum class ToolBoxKind { Base, Parts, Hyp };

// A button: its id, its text and whether it can be pressed. A disabled one
// runs nothing, even when a command with its id arrives.
struct ToolButton {
    std::uint16_t id; // a KeyId
    const char* text;
    bool enabled = true;
};

std::span<const ToolButton> toolButtons(ToolBoxKind box);

// The button of that id in any box; null for ids that are no tool button.
const ToolButton* findToolButton(int id);

} // namespace rirezi
