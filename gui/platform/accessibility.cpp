// What screen readers learn of a template's controls: the names the
// template gives, and the static texts that label other controls. A label
// is a QLabel with the control as its buddy, so that Qt's accessibility
// reports it as the control's label in both directions and names the
// control by it when the control has no name of its own. The program's own
// top-level windows are windows to a screen reader, named by their titles,
// and its radio buttons radio buttons.

#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

#include "gui/platform/presentation.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

namespace {

// A plain QWidget is a nameless "filler" to Qt's accessibility, and a
// screen reader announces no window for it.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// Qt takes a radio button that is not auto-exclusive for a check box, and
// the platform's radio buttons are not: their groups are the platform's.
class RadioAccessible : public QAccessibleWidget {
  public:
    explicit RadioAccessible(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = button()->isChecked();
        return st;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
    // "&&" stands for "&", a single "&" marks the mnemonic.
    static QString withoutMnemonic(const QString& text) {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size()) ++i;
            out += text[i];
        }
        return out;
    }
};

} // namespace

QAccessibleInterface* platformAccessible(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<WindowWidget*>(object)) return new WindowAccessible(w);
    if (auto* radio = qobject_cast<QRadioButton*>(object)) return new RadioAccessible(radio);
    return nullptr;
}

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
