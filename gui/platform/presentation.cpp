/*
 * Turns presentation parameters into Qt fonts and palettes, and maps text between what the program
 * stores and what a face draws. A font text runs through parseFontText and fontOf to become a
 * QFont; fitFont searches for a pixel size and stretch, and fittedFont puts them on such a font.
 * Colours become palettes held in a cache that the caller owns and passes to applyPresParams.
 * Beyond that cache nothing is remembered between calls: the tables are constant and searched from
 * the start each time.
 */
#include "gui/platform/presentation.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>

namespace rirezi::platform {

namespace {

// Template face names and the Debian fonts that show them (fonts-dejavu-core).
// A face name may carry " Bold" and " Italic" after the name in this table.
struct FaceEntry {
    const char* face;
    const char* family;
    // Guides Qt to a similar font when the family is not installed.
    QFont::StyleHint hint;
    bool symbols; // letters stand for the symbols of a symbol character set
};

// Names here carry no " Bold" or " Italic", since baseFace strips those before the search. A face
// that is not listed still works: fontOf then takes its name as the font family.
constexpr FaceEntry FACES[] = {
    {"Vespera", "DejaVu Sans Mono", QFont::Monospace, false}, // stack lines of the face
    {"Nocturo", "DejaVu Sans Mono", QFont::Monospace, false}, // annunciator, mode, path lines
    {"Courier", "DejaVu Sans Mono", QFont::Monospace, false},
    {"System Monospaced", "DejaVu Sans Mono", QFont::Monospace, false},
    {"Helvetica", "DejaVu Sans", QFont::SansSerif, false},
    {"Helv", "DejaVu Sans", QFont::SansSerif, false},
    {"System Proportional", "DejaVu Sans", QFont::SansSerif, false},
    {"WarpSans", "DejaVu Sans", QFont::SansSerif, false},
    {"Tms Rmn", "DejaVu Serif", QFont::Serif, false},
    {"Times New Roman", "DejaVu Serif", QFont::Serif, false},
    {"Symbol Set", "DejaVu Sans", QFont::SansSerif, true}, // key labels such as π and →
};

// Code-page characters below the blank that faces draw as arrows.
struct GlyphEntry {
    char16_t code;
    char16_t symbol;
};

// Searched in both directions, by displayText and storedText, so codes and symbols must each stay
// unique for a text to survive the round trip.
constexpr GlyphEntry CODE_PAGE_GLYPHS[] = {
    {0x10, u'►'}, // also the command line's cursor mark
    {0x11, u'◄'},
    {0x1E, u'▲'},
    {0x1F, u'▼'},
};

// The symbol set: Latin letters stand for Greek letters, in the order of the
// Latin alphabet.
constexpr std::u16string_view SYMBOL_UPPER = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
// Indexed by letter minus 'a' without a range check, which is why the length is asserted: 'p' is
// index 15 and gives π. Each symbol must fit one UTF-16 unit.
constexpr std::u16string_view SYMBOL_LOWER = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
static_assert(SYMBOL_UPPER.size() == 26 && SYMBOL_LOWER.size() == 26);

// Marks of the upper half of the symbol set, by their Latin-1 code.
constexpr GlyphEntry SYMBOL_MARKS[] = {
    {0xA3, u'≤'}, {0xA5, u'∞'}, {0xAB, u'↔'}, {0xAC, u'←'}, {0xAD, u'↑'}, {0xAE, u'→'}, // "®"
    {0xAF, u'↓'}, {0xB0, u'°'}, {0xB1, u'±'}, {0xB3, u'≥'}, {0xB4, u'×'}, {0xB6, u'∂'},
    {0xB8, u'÷'}, {0xB9, u'≠'}, {0xBA, u'≡'}, {0xBB, u'≈'}, {0xBF, u'↵'}, // "¿"
    {0xD6, u'√'}, {0xE5, u'∑'},                                           // "å"
    {0xF2, u'∫'},
};

// The match is exact, including case; null means the face is not in the table.
const FaceEntry* findFace(std::string_view face) {
    for (const auto& entry : FACES)
        if (face == entry.face) return &entry;
    return nullptr;
}

// Splits "Helv Bold Italic" into "Helv" and the two flags.
std::string_view baseFace(std::string_view face, bool& bold, bool& italic) {
    // Suffixes come off from the end, in whatever order they stand: "Helv Bold Italic" loses "
    // Italic", then " Bold". The flags are only ever set, so the caller must start them at false.
    // The result is a view into the caller's text and must not outlive it.
    for (;;) {
        if (face.ends_with(" Bold")) {
            bold = true;
            face.remove_suffix(5);
        } else if (face.ends_with(" Italic")) {
            italic = true;
            face.remove_suffix(7);
        } else {
            return face;
        }
    }
}

// A character without an entry comes back unchanged, so callers can pass every character through
// without testing it first.
char16_t lookUp(const GlyphEntry* begin, const GlyphEntry* end, char16_t c, bool reverse) {
    for (auto* e = begin; e != end; ++e) {
        if (!reverse && e->code == c) return e->symbol;
        if (reverse && e->symbol == c) return e->code;
    }
    return c;
}

// Qt's range of stretch factors.
constexpr int MAX_STRETCH = 4000;

// How wide `line` is in font at fit, and how high a line of it is.
QSizeF extent(const QFont& font, const QPaintDevice* device, const FontFit& fit,
              const QString& line) {
    const QFont f = fittedFont(font, fit);
    const QFontMetricsF metrics = device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    return {metrics.horizontalAdvance(line), metrics.height()};
}

// fromRgb ignores the top byte and makes the colour opaque, so 0xFF0000 is solid red.
QColor colour(std::uint32_t rgb) { return QColor::fromRgb(rgb); }

void setRoles(QPalette& palette, QPalette::ColorGroup group,
              std::initializer_list<QPalette::ColorRole> roles, std::uint32_t rgb) {
    for (auto role : roles)
        palette.setColor(group, role, colour(rgb));
}

void setActiveRoles(QPalette& palette, std::initializer_list<QPalette::ColorRole> roles,
                    std::uint32_t rgb) {
    // Both groups get the same colour, so a window looks the same when it loses activation.
    // Disabled is left out because it has parameters of its own.
    setRoles(palette, QPalette::Active, roles, rgb);
    setRoles(palette, QPalette::Inactive, roles, rgb);
}

} // namespace

std::optional<FontParts> parseFontText(std::string_view text) {
    auto dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    FontParts parts;
    auto [end, ec] = std::from_chars(text.data(), text.data() + dot, parts.pointSize);
    // The number must reach right up to the dot: "10x.Helv" fails because parsing stops at the x,
    // and a size too large for int fails through ec.
    if (ec != std::errc{} || end != text.data() + dot || parts.pointSize <= 0) return std::nullopt;
    text.remove_prefix(dot + 1);
    dot = text.find('.');
    parts.face = std::string(text.substr(0, dot));
    // Each round cuts off what was read and looks for the next dot; at the last part dot is npos
    // and substr takes the rest. "10.Helv.Bold.Underscore" yields two attributes. A trailing dot
    // adds an empty one, which fontOf ignores.
    while (dot != std::string_view::npos) {
        text.remove_prefix(dot + 1);
        dot = text.find('.');
        parts.attributes.emplace_back(text.substr(0, dot));
    }
    if (parts.face.empty()) return std::nullopt;
    return parts;
}

QFont fontOf(const FontParts& parts, double zoom) {
    bool bold = false, italic = false;
    auto base = baseFace(parts.face, bold, italic);
    const FaceEntry* entry = findFace(base);
    QFont font(entry ? QString::fromLatin1(entry->family)
                     : QString::fromUtf8(base.data(), qsizetype(base.size())));
    font.setStyleHint(entry ? entry->hint : QFont::AnyStyle);
    // The size is set as a fraction so that zoom is not rounded away: 10 points at 1.25 gives
    // 12.5.
    font.setPointSizeF(parts.pointSize * zoom);
    for (const auto& attribute : parts.attributes) {
        if (attribute == "Underscore") font.setUnderline(true);
        if (attribute == "Strikeout") font.setStrikeOut(true);
        if (attribute == "Bold") bold = true;
        if (attribute == "Italic") italic = true;
    }
    // Set after the loop because bold and italic can come from the face name or from an attribute;
    // either is enough.
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

FontFit fitFont(const QFont& font, const QPaintDevice* device, QSizeF area, int columns) {
    // The empty fit has pixel size 0, which fittedFont takes as "leave the font alone". Stopping
    // here also keeps the code below from dividing by the width of an empty line.
    if (columns < 1 || area.width() <= 0 || area.height() <= 0) return {};
    // Zeros measure the line: the faces fitted are monospaced, and digits
    // are what the lines mostly show.
    const QString line(columns, u'0');
    auto fits = [&](const FontFit& fit) {
        const QSizeF size = extent(font, device, fit, line);
        return size.width() <= area.width() && size.height() <= area.height();
    };
    // Sizes do not scale exactly (glyphs snap to the pixel grid), so start
    // where proportion says and step to the largest size that fits.
    const QSizeF large = extent(font, device, {100, 100}, line);
    FontFit fit{std::max(1, int(100 * std::min(area.width() / large.width(),
                                               area.height() / large.height()))),
                100};
    // Only one of the two loops does any work: if this one stepped down, the next size up is
    // already known not to fit. It stops at 1 pixel even if the line is still too large.
    while (fit.pixelSize > 1 && !fits(fit))
        --fit.pixelSize;
    while (fits({fit.pixelSize + 1, 100}))
        ++fit.pixelSize;
    // The height may have held the size back: widen the characters to the width.
    const double width = extent(font, device, fit, line).width();
    fit.stretch = std::clamp(int(100 * area.width() / width), 100, MAX_STRETCH);
    while (fit.stretch > 100 && !fits(fit))
        --fit.stretch;
    while (fit.stretch < MAX_STRETCH && fits({fit.pixelSize, fit.stretch + 1}))
        ++fit.stretch;
    return fit;
}

QFont fittedFont(QFont font, const FontFit& fit) {
    // A pixel size replaces the font's point size, so a zoom that fontOf worked into the points no
    // longer counts once a fit is applied.
    if (fit.pixelSize <= 0) return font;
    font.setPixelSize(fit.pixelSize);
    font.setStretch(fit.stretch);
    return font;
}

bool isSymbolFace(std::string_view fontText) {
    auto parts = parseFontText(fontText);
    if (!parts) return false;
    // baseFace needs the flags, but their values are not used: "12.Symbol Set Bold" is a symbol
    // face too. A font text that does not parse counts as an ordinary face.
    bool bold = false, italic = false;
    const FaceEntry* entry = findFace(baseFace(parts->face, bold, italic));
    return entry && entry->symbols;
}

QString displayText(std::string_view text, std::string_view fontText) {
    QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const bool symbols = isSymbolFace(fontText);
    // Each UTF-16 unit is replaced by exactly one other, so the length and all character positions
    // stay as they were.
    for (auto& ch : shown) {
        char16_t c = ch.unicode();
        // Arrows go first; their symbols are neither Latin letters nor codes in the marks table,
        // so the symbol step leaves them alone.
        c = lookUp(std::begin(CODE_PAGE_GLYPHS), std::end(CODE_PAGE_GLYPHS), c, false);
        if (symbols) {
            if (c >= u'A' && c <= u'Z')
                c = SYMBOL_UPPER[c - u'A'];
            else if (c >= u'a' && c <= u'z')
                c = SYMBOL_LOWER[c - u'a'];
            else
                c = lookUp(std::begin(SYMBOL_MARKS), std::end(SYMBOL_MARKS), c, false);
        }
        ch = QChar(c);
    }
    return shown;
}

std::string storedText(const QString& shown) {
    QString text = shown;
    // Only the arrows are turned back: ► becomes 0x10 again, even if the user typed it, while
    // Greek letters and marks stay as shown.
    for (auto& ch : text)
        ch = QChar(
            lookUp(std::begin(CODE_PAGE_GLYPHS), std::end(CODE_PAGE_GLYPHS), ch.unicode(), true));
    return text.toStdString();
}

QString mnemonicText(const QString& text) {
    QString out;
    out.reserve(text.size() + 1);
    for (QChar ch : text) {
        // Qt reads a single "&" as the mnemonic mark, so a literal one is doubled: "~Save & Exit"
        // becomes "&Save && Exit".
        if (ch == u'&')
            out += u"&&";
        else if (ch == u'~')
            out += u'&';
        else
            out += ch;
    }
    return out;
}

namespace {

QPalette paletteOf(const PresParams& params) {
    QPalette palette;
    // With the mask cleared, only the roles set below count as chosen; the widget takes the others
    // from its parent instead of fixing the application's colours.
    palette.setResolveMask(0);
    if (params.foreground)
        setActiveRoles(palette, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text},
                       *params.foreground);
    if (params.background)
        setActiveRoles(palette, {QPalette::Window, QPalette::Button, QPalette::Base},
                       *params.background);
    if (params.highlightForeground)
        setActiveRoles(palette, {QPalette::HighlightedText}, *params.highlightForeground);
    if (params.highlightBackground)
        setActiveRoles(palette, {QPalette::Highlight}, *params.highlightBackground);
    if (params.disabledForeground)
        setRoles(palette, QPalette::Disabled,
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text},
                 *params.disabledForeground);
    if (params.disabledBackground)
        setRoles(palette, QPalette::Disabled, {QPalette::Window, QPalette::Button, QPalette::Base},
                 *params.disabledBackground);
    if (params.border) setActiveRoles(palette, {QPalette::Mid}, *params.border);
    return palette;
}

const QPalette& cachedPalette(const PresParams& params, PaletteCache& cache) {
    // A default QPalette carries the application palette, so its key changes with that palette.
    // Clearing also ends the references returned earlier, so use a result before the next call.
    if (const qint64 base = QPalette().cacheKey(); base != cache.base) {
        cache.palettes.clear();
        cache.base = base;
    }
    // The key must hold every colour that paletteOf reads, or two different looks would share one
    // palette. An absent colour differs from 0, which is black.
    const PaletteCache::Colours colours = {params.foreground,
                                           params.background,
                                           params.highlightForeground,
                                           params.highlightBackground,
                                           params.disabledForeground,
                                           params.disabledBackground,
                                           params.border};
    auto it = cache.palettes.find(colours);
    if (it == cache.palettes.end()) it = cache.palettes.emplace(colours, paletteOf(params)).first;
    return it->second;
}

} // namespace

void applyPresParams(QWidget* widget, const PresParams& params, PaletteCache& cache, double zoom) {
    widget->setPalette(cachedPalette(params, cache));
    // Without this a child widget would not paint its background colour. It is not switched off
    // again when a later call has no background.
    if (params.background) widget->setAutoFillBackground(true);
    // An empty or malformed font text leaves the widget's present font in place.
    if (auto parts = parseFontText(params.font)) widget->setFont(fontOf(*parts, zoom));
}

void mergePresParams(PresParams& params, const PresParams& update) {
    auto take = [](auto& to, const auto& from) {
        // An absent value keeps the old one, so an update can change a colour but not remove it;
        // black, 0, still counts as given. For the font, the empty text means absent.
        if (from) to = from;
    };
    take(params.foreground, update.foreground);
    take(params.background, update.background);
    take(params.highlightForeground, update.highlightForeground);
    take(params.highlightBackground, update.highlightBackground);
    take(params.disabledForeground, update.disabledForeground);
    take(params.disabledBackground, update.disabledBackground);
    take(params.border, update.border);
    if (!update.font.empty()) params.font = update.font;
}

} // namespace rirezi::platform
