// The system clipboard's text, as UTF-8 like every text of the platform.

#include <QClipboard>
#include <QGuiApplication>

#include "gui/platform/state.h"

namespace rirezi::platform {

std::string Platform::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Platform::setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace rirezi::platform
