#pragma once
// Presentation parameters on Qt widgets: colours into the palette, font
// texts such as "10.Nocturo.Underscore" into fonts present on Debian, and the
// characters that a template's face draws as symbols into their Unicode
// symbols.
//
// The face table in presentation.cpp is the one place where template face
// names meet real fonts.

#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/platform/templates.h"

class QPaintDevice;
class QWidget;

namespace rirezi::platform {

// A font text split into its parts: "10.Helv Bold.Underscore" gives size 10,
// face "Helv Bold", attributes {"Underscore"}.
struct FontParts {
    int pointSize = 0;
    std::string face;
    std::vector<std::string> attributes;
};

std::optional<FontParts> parseFontText(std::string_view text);

// The Qt font that shows a template face, its point size times zoom.
QFont fontOf(const FontParts& parts, double zoom = 1.0);

// A font's size fitted to an area: in pixels, which do not depend on the
// screen's resolution or scale, and its stretch, the percentage of its usual
// width.
struct FontFit {
    int pixelSize = 0; // 0: not fitted
    int stretch = 100;
};

// The fit at which `columns` characters of font, as device lays them out,
// fill the width of area and its line height fits the area's height: the
// largest size at which both fit at the usual width, then the characters
// widened until they fill the width. They are never narrowed.
FontFit fitFont(const QFont& font, const QPaintDevice* device, QSizeF area, int columns);

// font at the size and stretch of fit; unchanged when fit is empty.
QFont fittedFont(QFont font, const FontFit& fit);

// Whether the face draws letters as the symbols of a symbol character set.
bool isSymbolFace(std::string_view fontText);

// The text as the face draws it: the code-page arrows (0x10, 0x11, 0x1E, 0x1F)
// become ► ◄ ▲ ▼ in every face, and in a symbol face the letters become Greek
// letters and the marks of the symbol set their symbols ("p" π, "®" →).
QString displayText(std::string_view text, std::string_view fontText);

// Back from what an entry field shows to the text the program stored.
std::string storedText(const QString& shown);

// "~OK" with "~" marking the mnemonic, as a Qt button text "&OK".
QString mnemonicText(const QString& text);

// The palettes built from presentation parameters, by their colours: the
// many windows of one look (a face's keys) share one palette's colours
// instead of each building its own. Built on the application palette that
// `base` names; a new application palette starts the cache again.
struct PaletteCache {
    using Colours = std::array<std::optional<std::uint32_t>, 7>;
    std::map<Colours, QPalette> palettes;
    qint64 base = 0;
};

// The palette and font of a widget from its presentation parameters, the
// font's point size times zoom; values that are absent are left to the parent.
void applyPresParams(QWidget* widget, const PresParams& params, PaletteCache& cache,
                     double zoom = 1.0);

// Takes into params every value that update gives.
void mergePresParams(PresParams& params, const PresParams& update);

} // namespace rirezi::platform
