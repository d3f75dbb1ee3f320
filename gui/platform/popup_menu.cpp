// Popup menus: the presenter a program or a test installs, or a QMenu.

#include <QCursor>
#include <QMenu>

#include "gui/platform/state.h"

namespace rirezi::platform {

namespace {

// Runs the menu until it closes, so the caller waits inside this call. A menu closed without a
// choice gives a null action and answers 0, the same as choosing an item whose id is 0.
std::uint16_t showQtMenu(Platform::State& s, const PopupMenuRequest& request) {
    QWidget* owner = nullptr;
    // A request whose top-level window has no record still gets a menu, just without a parent.
    if (auto* r = s.find(s.platform.topLevel(request.owner))) owner = r->widget;
    QMenu menu(owner);
    menu.setObjectName(QStringLiteral("PopupMenu"));
    for (const MenuItem& item : request.items) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(mnemonicText(QString::fromStdString(item.text)));
        // The id travels with the action, so the answer depends on neither text nor position.
        action->setData(uint(item.id));
        action->setEnabled(!item.disabled);
    }
    const QAction* chosen = menu.exec(s.contextMenuAt.value_or(QCursor::pos()));
    return chosen ? std::uint16_t(chosen->data().toUInt()) : 0;
}

} // namespace

std::uint16_t Platform::popupMenu(const PopupMenuRequest& request) {
    if (s->popupPresenter) return s->popupPresenter(request);
    return showQtMenu(*s, request);
}

void Platform::setPopupMenuPresenter(PopupMenuPresenter presenter) {
    s->popupPresenter = std::move(presenter);
}

} // namespace rirezi::platform
