#pragma once
// The BASE, PARTS and HYP tool boxes: small windows beside the face whose
// buttons run the commands that have no key of their own. Each is owned by
// the desktop, so the face stays usable while one runs, and each button goes
// through the key routing with its own id exactly like a key of the face.

#include "shell/windows/face.h"

namespace rirezi {

inline constexpr std::uint16_t BASE_TOOLS_WINDOW = 3086;
inline constexpr std::uint16_t PARTS_TOOLS_WINDOW = 3105;
inline constexpr std::uint16_t HYP_TOOLS_WINDOW = 3133;
inline constexpr std::uint16_t TOOL_BOX_CLOSE = 1;

// Each runs its tool box until it is dismissed and destroyed; the caller
// checks the open flag first. A box's template joins the program's
// resources the first time it opens.
void runBaseTools(Face& face);
void runPartTools(Face& face);
void runHypTools(Face& face);

} // namespace rirezi
