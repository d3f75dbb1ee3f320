// The dialog keyboard: mnemonics with Alt, Tab and Backtab over the tab
// stops, the arrow keys inside a group, Enter for the default push button.

#include <QString>

#include "gui/platform/state.h"

namespace rirezi::platform {

namespace {

bool canFocus(const WindowRecord& c) {
    return c.widget && !c.widget->isWindow() && !c.widget->isHidden() && c.widget->isEnabled() &&
           c.kind != WidgetKind::Static && c.kind != WidgetKind::Menu;
}

bool isPushButton(const WindowRecord& c) {
    const Style kind = c.style & BS_KIND_MASK;
    return c.kind == WidgetKind::Button && (kind == BS_PUSHBUTTON || kind == BS_USERBUTTON);
}

bool isRadioButton(const WindowRecord& c) {
    const Style kind = c.style & BS_KIND_MASK;
    return c.kind == WidgetKind::Button && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

// The character after "~" in a text, folded to lower case; 0 when none.
char16_t mnemonicOf(const std::string& text) {
    const QString t = QString::fromStdString(text);
    const qsizetype at = t.indexOf(u'~');
    return at >= 0 && at + 1 < t.size() ? t[at + 1].toLower().unicode() : 0;
}

// The child of container that holds hwnd, or 0.
Hwnd childHolding(const Platform::State& s, Hwnd container, Hwnd hwnd) {
    for (auto* r = s.find(hwnd); r; r = s.find(r->parent))
        if (r->parent == container) return r->hwnd;
    return 0;
}

// Among candidates (in order), the one after current, or before it, wrapping
// around; the first or last when current is not among them.
Hwnd step(const std::vector<Hwnd>& candidates, Hwnd current, bool forward) {
    if (candidates.empty()) return 0;
    auto at = std::find(candidates.begin(), candidates.end(), current);
    const auto n = std::ptrdiff_t(candidates.size());
    if (at == candidates.end()) return forward ? candidates.front() : candidates.back();
    const auto i = at - candidates.begin();
    return candidates[std::size_t(((forward ? i + 1 : i - 1) + n) % n)];
}

} // namespace

Hwnd Platform::firstTabStop(Hwnd container) const {
    for (Hwnd child : children(container))
        if (auto* c = s->find(child); c && (c->style & WS_TABSTOP) && canFocus(*c)) return child;
    return 0;
}

Hwnd Platform::defaultPushButton(Hwnd container) const {
    for (Hwnd child : children(container))
        if (auto* c = s->find(child);
            c && isPushButton(*c) && (c->style & BS_DEFAULT) && c->widget && c->widget->isEnabled())
            return child;
    return 0;
}

bool Platform::dialogKeys(Hwnd container, MsgParam mp1, MsgParam mp2) {
    const std::uint16_t flags = lowHalf(mp1);
    const std::uint16_t ch = lowHalf(mp2);
    const std::uint16_t vk = highHalf(mp2);
    const bool up = flags & KC_KEYUP;
    const std::vector<Hwnd> kids = children(container);
    const Hwnd current = childHolding(*s, container, focus());

    if ((flags & KC_ALT) && (flags & KC_CHAR) && ch) {
        const char16_t wanted = QChar(ch).toLower().unicode();
        for (Hwnd child : kids) {
            auto* c = s->find(child);
            if (!c || !canFocus(*c) || mnemonicOf(c->text) != wanted) continue;
            if (!up) {
                setFocus(child);
                if (c->kind == WidgetKind::Button) click(child);
            }
            return true;
        }
        return false;
    }
    if (!(flags & KC_VIRTUALKEY)) return false;
    switch (vk) {
    case VK_TAB:
    case VK_BACKTAB: {
        std::vector<Hwnd> stops;
        for (Hwnd child : kids)
            if (auto* c = s->find(child);
                c && ((c->style & WS_TABSTOP) || child == current) && canFocus(*c))
                stops.push_back(child);
        if (!up)
            if (Hwnd next = step(stops, current, vk == VK_TAB)) setFocus(next);
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // The group of the current control: from the nearest WS_GROUP at or
        // before it to the next WS_GROUP.
        auto at = std::find(kids.begin(), kids.end(), current);
        if (at == kids.end()) return true;
        auto first = at;
        while (first != kids.begin() && !(s->find(*first)->style & WS_GROUP))
            --first;
        std::vector<Hwnd> group;
        for (auto it = first; it != kids.end(); ++it) {
            auto* c = s->find(*it);
            if (it != first && (c->style & WS_GROUP)) break;
            if (canFocus(*c)) group.push_back(*it);
        }
        if (!up)
            if (Hwnd next = step(group, current, vk == VK_RIGHT || vk == VK_DOWN);
                next && next != current) {
                setFocus(next);
                if (isRadioButton(*s->find(next))) click(next);
            }
        return true;
    }
    case VK_NEWLINE:
    case VK_ENTER: {
        const Hwnd button = defaultPushButton(container);
        if (!button) return false;
        if (!up) click(button);
        return true;
    }
    default: return false;
    }
}

} // namespace rirezi::platform
