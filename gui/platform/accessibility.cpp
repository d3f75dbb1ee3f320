// What screen readers learn of a template's controls: the names the
// template gives, and the static texts that label other controls. A label
// is a QLabel with the control as its buddy, so that Qt's accessibility
// reports it as the control's label in both directions and names the
// control by it when the control has no name of its own.

#include <QLabel>

#include "gui/platform/presentation.h"
#include "gui/platform/state.h"

namespace rirezi::platform {

QString labelText(const WindowRecord& r) {
    QString text = displayText(r.text, r.presParams.font);
    // The dialog keyboard answers the mnemonic; a QLabel with a buddy would
    // take the key for itself if it saw one.
    if (r.style & DT_MNEMONIC) text.remove(u'~');
    // "Length :" names its field "Length": the colon belongs to the look.
    while (text.endsWith(u':') || text.endsWith(u' '))
        text.chop(1);
    return text.replace(QStringLiteral("&"), QStringLiteral("&&"));
}

void describeControls(Platform::State& s, const std::vector<ControlTemplate>& controls,
                      const std::vector<Hwnd>& made, Hwnd holder) {
    for (std::size_t i = 0; i < controls.size() && i < made.size(); ++i) {
        const ControlTemplate& c = controls[i];
        auto* r = s.find(made[i]);
        if (!r || !r->widget) continue;
        if (!c.name.empty()) r->widget->setAccessibleName(QString::fromStdString(c.name));
        auto* label = qobject_cast<QLabel*>(r->widget.data());
        auto* target = c.labelFor ? s.find(s.platform.childWithId(holder, c.labelFor)) : nullptr;
        if (label && target) label->setBuddy(target->widget);
    }
}

} // namespace rirezi::platform
