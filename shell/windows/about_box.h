#pragma once
// The About box: the program's name and version, and where to send wishes
// and error reports, on a dark window of its own class. It is modal, owned
// by the face, and ends with its OK button, Enter or Close.

#include "gui/platform/platform.h"
#include "shell/windows/face.h"

namespace rirezi {

inline constexpr std::uint16_t ABOUT_WINDOW = 3061;
inline constexpr const char* ABOUT_CLIENT_CLASS = "About";

// Adds the About box's template to the program's resources (once).
void addAboutTemplate(platform::Platform& platform);

// Registers the class of the About box's client window.
bool registerAboutClass(Gui& gui);

} // namespace rirezi
