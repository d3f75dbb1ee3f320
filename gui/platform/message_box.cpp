// Message boxes: the presenter a program or a test installs, or a QMessageBox.

#include <QMessageBox>
#include <array>
#include <span>

#include "gui/platform/state.h"

namespace rirezi::platform {

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    std::uint16_t id;
};

// The buttons of each MB_ button style, in the order they stand in the box;
// an entry's index is its style.
struct BoxButtons {
    // Slots past count are filled with zeroed entries and never read, since buttonsOf() passes on
    // only the first count.
    std::array<BoxButton, 3> buttons;
    std::size_t count;
};

constexpr BoxButton OK = {QMessageBox::Ok, MBID_OK};
constexpr BoxButton CANCEL = {QMessageBox::Cancel, MBID_CANCEL};
constexpr BoxButton RETRY = {QMessageBox::Retry, MBID_RETRY};
constexpr BoxButton YES = {QMessageBox::Yes, MBID_YES};
constexpr BoxButton NO = {QMessageBox::No, MBID_NO};
constexpr BoxButton ABORT = {QMessageBox::Abort, MBID_ABORT};
constexpr BoxButton IGNORE = {QMessageBox::Ignore, MBID_IGNORE};

constexpr BoxButtons BOX_BUTTONS[] = {
    {{OK}, 1},                   // MB_OK
    {{OK, CANCEL}, 2},           // MB_OKCANCEL
    {{RETRY, CANCEL}, 2},        // MB_RETRYCANCEL
    {{ABORT, RETRY, IGNORE}, 3}, // MB_ABORTRETRYIGNORE
    {{YES, NO}, 2},              // MB_YESNO
    {{YES, NO, CANCEL}, 3},      // MB_YESNOCANCEL
    {{CANCEL}, 1},               // MB_CANCEL
};
// Catches a row missing from or added to the table, but not two rows in the wrong order.
static_assert(std::size(BOX_BUTTONS) == MB_CANCEL + 1);

// A style beyond the table falls back to MB_OK. The span is therefore never empty, which the
// back() call in showQtMessageBox() relies on, and it points into the static table, so it may
// outlive the call.
std::span<const BoxButton> buttonsOf(Style style) {
    const Style kind = style & MB_BUTTON_MASK;
    const BoxButtons& entry = BOX_BUTTONS[kind < std::size(BOX_BUTTONS) ? kind : MB_OK];
    return {entry.buttons.data(), entry.count};
}

QMessageBox::Icon iconOf(Style style) {
    switch (style & MB_ICON_MASK) {
    case MB_ERROR: return QMessageBox::Critical;
    case MB_WARNING: return QMessageBox::Warning;
    case MB_INFORMATION: return QMessageBox::Information;
    case MB_QUESTION: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

std::uint16_t showQtMessageBox(Platform::State& s, const MessageBoxRequest& request) {
    // Over its owner's window and transient for it, as a child dialog of
    // its widget; the owner takes no input, nor its close box, meanwhile.
    const Hwnd blocked = request.owner > HWND_OBJECT ? s.platform.topLevel(request.owner) : 0;
    QWidget* owner = nullptr;
    if (auto* r = s.find(blocked)) owner = r->widget;
    QMessageBox box(owner);
    box.setObjectName(QStringLiteral("MessageBox%1").arg(request.id));
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(request.style));
    QMessageBox::StandardButtons buttons;
    for (const BoxButton& b : buttonsOf(request.style))
        buttons |= b.button;
    box.setStandardButtons(buttons);
    if (auto* b = s.find(blocked)) ++b->blockers;
    box.exec();
    if (auto* b = s.find(blocked)) --b->blockers;
    const auto clicked = box.standardButton(box.clickedButton());
    for (const BoxButton& b : buttonsOf(request.style))
        if (b.button == clicked) return b.id;
    return buttonsOf(request.style).back().id; // closed without a button: the last one
}

} // namespace

// An installed presenter replaces the Qt box entirely, and its return value is passed on
// unchecked.
std::uint16_t Platform::messageBox(const MessageBoxRequest& request) {
    if (s->presenter) return s->presenter(request);
    return showQtMessageBox(*s, request);
}

void Platform::setMessageBoxPresenter(MessageBoxPresenter presenter) {
    s->presenter = std::move(presenter);
}

} // namespace rirezi::platform
