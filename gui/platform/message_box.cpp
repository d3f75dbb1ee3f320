// Message boxes: the presenter a program or a test installs, or a QMessageBox.

#include "gui/platform/state.h"

#include <QMessageBox>

namespace rirezi::platform {

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    std::uint16_t id;
};

// The buttons of each MB_ button style, in the order they stand in the box.
const std::vector<BoxButton>& buttonsOf(Style style) {
    static const std::vector<BoxButton> ok = {{QMessageBox::Ok, MBID_OK}};
    static const std::vector<BoxButton> okCancel = {{QMessageBox::Ok, MBID_OK},
                                                    {QMessageBox::Cancel, MBID_CANCEL}};
    static const std::vector<BoxButton> retryCancel = {{QMessageBox::Retry, MBID_RETRY},
                                                       {QMessageBox::Cancel, MBID_CANCEL}};
    static const std::vector<BoxButton> abortRetryIgnore = {{QMessageBox::Abort, MBID_ABORT},
                                                            {QMessageBox::Retry, MBID_RETRY},
                                                            {QMessageBox::Ignore, MBID_IGNORE}};
    static const std::vector<BoxButton> yesNo = {{QMessageBox::Yes, MBID_YES},
                                                 {QMessageBox::No, MBID_NO}};
    static const std::vector<BoxButton> yesNoCancel = {{QMessageBox::Yes, MBID_YES},
                                                       {QMessageBox::No, MBID_NO},
                                                       {QMessageBox::Cancel, MBID_CANCEL}};
    static const std::vector<BoxButton> cancel = {{QMessageBox::Cancel, MBID_CANCEL}};
    switch (style & MB_BUTTON_MASK) {
    case MB_OKCANCEL: return okCancel;
    case MB_RETRYCANCEL: return retryCancel;
    case MB_ABORTRETRYIGNORE: return abortRetryIgnore;
    case MB_YESNO: return yesNo;
    case MB_YESNOCANCEL: return yesNoCancel;
    case MB_CANCEL: return cancel;
    default: return ok;
    }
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
    QWidget* owner = nullptr;
    if (auto* r = s.find(s.platform.topLevel(request.owner))) owner = r->widget;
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
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const BoxButton& b : buttonsOf(request.style))
        if (b.button == clicked) return b.id;
    return buttonsOf(request.style).back().id; // closed without a button: the last one
}

} // namespace

std::uint16_t Platform::messageBox(const MessageBoxRequest& request) {
    if (s->presenter) return s->presenter(request);
    return showQtMessageBox(*s, request);
}

void Platform::setMessageBoxPresenter(MessageBoxPresenter presenter) {
    s->presenter = std::move(presenter);
}

} // namespace rirezi::platform
