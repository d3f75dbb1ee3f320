// The standard controls: their procedure, their clicks, which keys their Qt
// widget handles itself, and the operations programs run on them.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <cmath>

#include "gui/platform/state.h"

namespace rirezi::platform {

namespace {

bool isRadio(Style style) {
    const Style kind = style & BS_KIND_MASK;
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Only a tristate check box can show state 2; any other button shows it as unchecked. Setting the
// mark from code emits no clicked signal, so this does not lead back into buttonClicked.
void showCheck(QAbstractButton* button, int state) {
    if (auto* box = qobject_cast<QCheckBox*>(button); box && box->isTristate())
        box->setCheckState(state == 2   ? Qt::PartiallyChecked
                           : state == 1 ? Qt::Checked
                                        : Qt::Unchecked);
    else
        button->setChecked(state == 1);
}

// The other radio buttons of r's group: the siblings from the nearest one
// with WS_GROUP at or before r up to the next one with WS_GROUP.
void uncheckGroup(Platform::State& s, const WindowRecord& r) {
    auto* parent = s.find(r.parent);
    if (!parent) return;
    const auto& siblings = parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), r.hwnd);
    if (at == siblings.end()) return;
    auto first = at;
    while (first != siblings.begin()) {
        auto* c = s.find(*first);
        if (c && (c->style & WS_GROUP)) break;
        --first;
    }
    for (auto it = first; it != siblings.end(); ++it) {
        auto* c = s.find(*it);
        if (!c) continue;
        // The first sibling may carry WS_GROUP as the start of this group; the next one that does
        // starts another. With WS_GROUP on children 2 and 5, a click on 3 clears the radio buttons
        // among 2 and 4.
        if (it != first && (c->style & WS_GROUP)) break;
        if (c != &r && c->kind == WidgetKind::Button && isRadio(c->style)) {
            c->check = 0;
            showCheck(qobject_cast<QAbstractButton*>(c->widget.data()), 0);
        }
    }
}

// A click as the owner hears of it: push buttons send their id as a
// command, check boxes and radio buttons WM_CONTROL with BN_CLICKED. Buttons
// without an automatic style keep their state; their owner sets it.
void buttonClicked(Platform::State& s, Hwnd hwnd) {
    // Qt has already toggled a checkable button when this runs, while r->check still holds the
    // state before the click. The cases settle r->check, and showCheck then writes it over what Qt
    // did.
    auto* r = s.find(hwnd);
    if (!r) return;
    auto* button = qobject_cast<QAbstractButton*>(r->widget.data());
    switch (r->style & BS_KIND_MASK) {
    case BS_AUTOCHECKBOX: r->check = button->isChecked() ? 1 : 0; break;
    // Steps 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. Qt's own order puts the partial state
    // before the checked one, so its result is not used.
    case BS_AUTO3STATE: r->check = (r->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
        // A second click on a checked radio button leaves it at 1, and showCheck puts back the
        // mark if Qt took it away.
        r->check = 1;
        uncheckGroup(s, *r);
        break;
    // r->check stays as it was, so showCheck undoes Qt's toggle; the owner changes the state with
    // setCheckState.
    case BS_CHECKBOX:
    case BS_3STATE:
    case BS_RADIOBUTTON: break;
    default: {
        const Msg msg = (r->style & BS_HELP) ? WM_HELP : WM_COMMAND;
        s.platform.send(r->owner, msg, makeParam(r->id, 0), makeParam(CMDSRC_PUSHBUTTON, 1));
        return;
    }
    }
    showCheck(button, r->check);
    s.platform.send(r->owner, WM_CONTROL, makeParam(r->id, BN_CLICKED), MsgParam(hwnd));
}

// Holds a multi-line field to its text limit by dropping what was just typed
// beyond it, or the end of the text when the limit was lowered. A field
// without a limit keeps everything.
void enforceLimit(Platform::State& s, Hwnd hwnd) {
    auto* r = s.find(hwnd);
    auto* mle = r ? qobject_cast<QPlainTextEdit*>(r->widget.data()) : nullptr;
    if (!mle || r->textLimit == NO_TEXT_LIMIT) return;
    // characterCount includes the document's closing paragraph separator, hence the 1 taken off:
    // an empty field counts 1 but holds 0 characters.
    const int excess = mle->document()->characterCount() - 1 - r->textLimit;
    if (excess <= 0) return;
    QTextCursor cursor = mle->textCursor();
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End); // a lower limit: cut the end
    // Takes the excess from just before the cursor, where typing or pasting left it. With limit
    // 32, 5 characters pasted at position 10 into 30 make 35: excess is 3, the cursor stands at
    // 15, and the characters 12 to 14 go.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    // The removal emits textChanged and so enters this function once more; excess is 0 by then and
    // that call returns.
    cursor.removeSelectedText();
}

// Decides whether a key edits or moves within a text field. Shift is masked out because it only
// selects or makes capitals, the keypad flag because keypad digits type like the others. Alt with
// a letter fails the last test and so reaches the owner, which can treat it as a mnemonic.
bool editKey(const QKeyEvent& e, bool readOnly) {
    const auto mods = e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Comes before the read-only test because copying and selecting change no text.
    if (e.matches(QKeySequence::Copy) || e.matches(QKeySequence::SelectAll)) return true;
    switch (e.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: return mods == Qt::NoModifier || mods == Qt::ControlModifier;
    default: break;
    }
    if (readOnly) return false;
    if (e.matches(QKeySequence::Paste) || e.matches(QKeySequence::Cut) ||
        e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo))
        return true;
    switch (e.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert: return mods == Qt::NoModifier || mods == Qt::ControlModifier;
    default: break;
    }
    const QString text = e.text();
    return mods == Qt::NoModifier && !text.isEmpty() && text[0].isPrint();
}

} // namespace

// Keys the Qt widget of a control handles itself; every other key goes to
// the control's owner, as in a dialog the dialog decides about Tab, Enter and
// the arrows.
bool isNativeKey(const WindowRecord& r, const QKeyEvent& e) {
    const bool plain =
        (e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    switch (r.kind) {
    // A button takes Space alone; Enter goes on to the owner, which can use it for the default
    // push button.
    case WidgetKind::Button: return plain && e.key() == Qt::Key_Space;
    case WidgetKind::EntryField: return editKey(e, r.style & ES_READONLY);
    case WidgetKind::Mle:
        if (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab || e.key() == Qt::Key_Escape)
            return false;
        switch (e.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: return plain && !(r.style & MLS_READONLY);
        default: return editKey(e, r.style & MLS_READONLY);
        }
    case WidgetKind::ListBox:
        switch (e.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space: return true;
        default: return plain && !e.text().isEmpty() && e.text()[0].isPrint();
        }
    case WidgetKind::ComboBox:
        if (e.key() == Qt::Key_Up || e.key() == Qt::Key_Down || e.key() == Qt::Key_F4) return true;
        return editKey(e, r.style & CBS_DROPDOWNLIST);
    case WidgetKind::ScrollBar:
        switch (e.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
        }
    default: return false;
    }
}

MsgResult standardControlProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    auto* r = s.find(hwnd);
    if (!r) return 0;
    switch (msg) {
    case WM_CREATE:
        if (auto* params = toPointer<CreateParams>(mp2)) applyCreateParams(s, *r, *params);
        return 0;
    case WM_CHAR:
        // s.key holds the Qt key event being delivered and the window it is meant for. The widget
        // gets the key only when that window is this control and the key is one of its native
        // ones; otherwise the message goes on to the owner.
        if (s.key.event && s.key.target == hwnd && r->widget && isNativeKey(*r, *s.key.event)) {
            // Straight to the widget: no event filters and no passing to
            // parents. Handlers ignore() what they leave, as Qt's events come.
            s.key.event->setAccepted(true);
            static_cast<QObject*>(r->widget.data())->event(s.key.event);
            // The release of a key the widget uses stays with it as well.
            if (s.key.event->isAccepted() || s.key.event->type() == QEvent::KeyRelease) return 1;
        }
        // Only an owner with a handle above HWND_OBJECT is asked; without one the answer is 0, key
        // not taken.
        if (r->owner > HWND_OBJECT) return s.platform.send(r->owner, WM_CHAR, mp1, mp2);
        return 0;
    case WM_CONTEXTMENU:
        // The owner decides about the menus of its controls.
        if (r->owner > HWND_OBJECT) return s.platform.send(r->owner, msg, mp1, mp2);
        return 0;
    default: return 0;
    }
}

void applyCreateParams(Platform::State& s, WindowRecord& r, const CreateParams& params) {
    r.style = params.style;
    r.text = params.text;
    // An image of 0 leaves the present one in place, unlike style and text, which are replaced in
    // any case.
    if (params.image) r.image = params.image;
    if (auto* push = qobject_cast<QPushButton*>(r.widget.data()))
        push->setDefault(r.style & BS_DEFAULT);
    refreshText(s, r);
    refreshImage(s, r);
}

void refreshImage(Platform::State& s, WindowRecord& r) {
    if (auto* button = qobject_cast<QAbstractButton*>(r.widget.data())) {
        if (!r.image) {
            button->setIcon(QIcon());
            return;
        }
        // The margin around the picture zooms with the button.
        const int margin = int(std::lround(6 * zoomOf(s, r)));
        // The picture gets what the margin leaves: at zoom 1.5 the margin is 9, so an 80 by 40
        // button has room for 71 by 31. A button that changes size needs another call.
        const QSize room = button->size() - QSize(margin, margin);
        QPixmap image = renderImage(s, r.image, room, button->devicePixelRatioF());
        button->setIcon(QIcon(image));
        button->setIconSize(image.deviceIndependentSize().toSize());
    } else if (r.widget) {
        r.widget->update();
    }
}

// Binds the signals to the handle and not to the record: the lambdas look the record up again at
// each signal and do nothing when it is gone. The widget is also the context object, so the
// connections end with it. s is held by reference and has to outlive the widgets.
void connectControlSignals(Platform::State& s, WindowRecord& r) {
    const Hwnd hwnd = r.hwnd;
    if (auto* button = qobject_cast<QAbstractButton*>(r.widget.data()))
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [&s, hwnd] { buttonClicked(s, hwnd); });
    if (auto* mle = qobject_cast<QPlainTextEdit*>(r.widget.data()))
        QObject::connect(mle, &QPlainTextEdit::textChanged, mle,
                         [&s, hwnd] { enforceLimit(s, hwnd); });
}

int Platform::checkState(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    auto* button = r ? qobject_cast<QAbstractButton*>(r->widget.data()) : nullptr;
    if (!button || !button->isCheckable()) return 0;
    if (auto* box = qobject_cast<QCheckBox*>(button); box && box->isTristate())
        return box->checkState() == Qt::PartiallyChecked ? 2
               : box->checkState() == Qt::Checked        ? 1
                                                         : 0;
    return button->isChecked() ? 1 : 0;
}

bool Platform::setCheckState(Hwnd hwnd, int state) {
    auto* r = s->require(hwnd);
    auto* button = r ? qobject_cast<QAbstractButton*>(r->widget.data()) : nullptr;
    if (!button || !button->isCheckable()) return false;
    // Kept in step with the widget because buttonClicked counts on from r->check or restores it.
    // The rest of a radio group is not touched here; uncheckGroup runs on clicks only.
    r->check = state;
    showCheck(button, state);
    return true;
}

bool Platform::click(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    auto* button = r ? qobject_cast<QAbstractButton*>(r->widget.data()) : nullptr;
    if (!button || !button->isEnabled()) return false;
    // click() emits clicked before it returns, so buttonClicked has sent the owner its message by
    // the time this answers true. Qt ignores click() on a disabled button, hence the test above.
    button->click();
    return true;
}

bool Platform::setDefaultButton(Hwnd hwnd, bool isDefault) {
    auto* r = s->require(hwnd);
    auto* push = r ? qobject_cast<QPushButton*>(r->widget.data()) : nullptr;
    if (!push) return false;
    // The flag is held in the style and in the widget, and both change together. The record of a
    // button that was the default before keeps its flag until a call of its own clears it.
    r->style = isDefault ? (r->style | BS_DEFAULT) : (r->style & ~Style(BS_DEFAULT));
    push->setDefault(isDefault);
    return true;
}

bool Platform::setStaticImage(Hwnd hwnd, ImageHandle image) {
    auto* r = s->require(hwnd);
    if (!r || r->kind != WidgetKind::Static) return false;
    r->image = image;
    if (r->widget) r->widget->update();
    return true;
}

int Platform::textLimit(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (!r) return 0;
    if (auto* edit = qobject_cast<QLineEdit*>(r->widget.data())) return edit->maxLength();
    return r->textLimit;
}

bool Platform::setTextLimit(Hwnd hwnd, int limit) {
    auto* r = s->require(hwnd);
    if (!r || limit < NO_TEXT_LIMIT) return false;
    auto* edit = qobject_cast<QLineEdit*>(r->widget.data());
    // An entry field has to have a limit, so NO_TEXT_LIMIT is refused before anything is changed.
    if (edit && limit == NO_TEXT_LIMIT) return false;
    r->textLimit = limit;
    if (edit) edit->setMaxLength(limit);
    // Text already too long is cut at once: setMaxLength has done it for an entry field, this call
    // does it for a multi-line field and nothing for other controls.
    enforceLimit(*s, hwnd);
    return true;
}

std::pair<int, int> Platform::selection(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (!r) return {0, 0};
    if (auto* edit = qobject_cast<QLineEdit*>(r->widget.data())) {
        // Without a selection selectionStart of a QLineEdit is -1, so the cursor position is given
        // twice, as an empty selection.
        if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
        return {edit->selectionStart(), edit->selectionEnd()};
    }
    if (auto* mle = qobject_cast<QPlainTextEdit*>(r->widget.data())) {
        const QTextCursor cursor = mle->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    return {0, 0};
}

bool Platform::setSelection(Hwnd hwnd, int start, int end) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    if (auto* edit = qobject_cast<QLineEdit*>(r->widget.data())) {
        // setSelection wants a length: 3 to 8 becomes start 3, length 5. An end before the start
        // gives a negative length, which selects backwards.
        edit->setSelection(start, end - start);
        return true;
    }
    if (auto* mle = qobject_cast<QPlainTextEdit*>(r->widget.data())) {
        QTextCursor cursor(mle->document());
        const int last = mle->document()->characterCount() - 1;
        // QTextCursor ignores a position outside the document, so both ends are clamped: 0 to 1000
        // in a text of 12 characters selects 0 to 12. This call sets the anchor, the next one
        // stretches the selection from it.
        cursor.setPosition(std::clamp(start, 0, last));
        cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
        mle->setTextCursor(cursor);
        return true;
    }
    return false;
}

bool Platform::setMleText(Hwnd hwnd, std::string_view text) {
    auto* r = s->require(hwnd);
    auto* mle = r ? qobject_cast<QPlainTextEdit*>(r->widget.data()) : nullptr;
    if (!mle) return false;
    r->text = std::string(text);
    // setPlainText empties the undo history, and its textChanged signal makes enforceLimit hold
    // the new text to the limit.
    mle->setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return true;
}

namespace {

// Null for an unknown handle as for a control of another class, so the item operations can try
// list box and combination box in turn and fall through to their empty answer.
QListWidget* listOf(const Platform::State& s, Hwnd hwnd) {
    auto* r = s.find(hwnd);
    return r ? qobject_cast<QListWidget*>(r->widget.data()) : nullptr;
}

QComboBox* comboOf(const Platform::State& s, Hwnd hwnd) {
    auto* r = s.find(hwnd);
    return r ? qobject_cast<QComboBox*>(r->widget.data()) : nullptr;
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int Platform::itemCount(Hwnd hwnd) const {
    if (auto* list = listOf(*s, hwnd)) return list->count();
    if (auto* combo = comboOf(*s, hwnd)) return combo->count();
    return 0;
}

int Platform::insertItem(Hwnd hwnd, int position, std::string_view text) {
    const int count = itemCount(hwnd);
    // count itself is a valid place, the end, and any position out of range means the end too:
    // with 3 items, 7 and -1 both give 3.
    const int at = (position < 0 || position > count) ? count : position;
    if (auto* list = listOf(*s, hwnd)) {
        list->insertItem(at, fromView(text));
        return at;
    }
    if (auto* combo = comboOf(*s, hwnd)) {
        // A new item is not selected and does not replace what the field shows.
        const QString edit = combo->currentText();
        const int selected = combo->currentIndex();
        combo->insertItem(at, fromView(text));
        // Qt selects the first item put into an empty box, so the old selection is set again.
        // Items from the insertion point on move down by one: an item selected at 2 is at 3 after
        // an insertion at 1, but stays at 2 after one at 3.
        combo->setCurrentIndex(selected < 0 ? -1 : selected + (at <= selected ? 1 : 0));
        // Has to follow setCurrentIndex, which puts the current item's text into the edit field.
        combo->setEditText(edit);
        return at;
    }
    return LIT_NONE;
}

bool Platform::deleteItem(Hwnd hwnd, int index) {
    if (index < 0 || index >= itemCount(hwnd)) return false;
    // takeItem hands the item to the caller, who must delete it. A widget is a list box or a
    // combination box, never both, so only one of these two lines acts.
    if (auto* list = listOf(*s, hwnd)) delete list->takeItem(index);
    if (auto* combo = comboOf(*s, hwnd)) combo->removeItem(index);
    return true;
}

bool Platform::deleteAllItems(Hwnd hwnd) {
    if (auto* list = listOf(*s, hwnd))
        list->clear();
    else if (auto* combo = comboOf(*s, hwnd))
        combo->clear();
    else
        return false;
    return true;
}

bool Platform::selectItem(Hwnd hwnd, int index, bool select) {
    if (auto* list = listOf(*s, hwnd)) {
        if (index == LIT_NONE && !select) {
            list->clearSelection();
            return true;
        }
        QListWidgetItem* item = list->item(index);
        if (!item) return false;
        // In single selection the item also becomes the current one, so that the arrow keys go on
        // from it. With multiple selection the current item stays, and setSelected adds or removes
        // just this item.
        if (select && list->selectionMode() == QAbstractItemView::SingleSelection)
            list->setCurrentItem(item);
        item->setSelected(select);
        return true;
    }
    if (auto* combo = comboOf(*s, hwnd)) {
        if (index >= combo->count()) return false;
        combo->setCurrentIndex(select ? index : -1);
        return true;
    }
    return false;
}

int Platform::selectedItem(Hwnd hwnd) const {
    if (auto* list = listOf(*s, hwnd)) {
        int first = LIT_NONE;
        // selectedItems promises no order by row, so the lowest row is searched for: rows 7, 2 and
        // 5 give 2.
        for (QListWidgetItem* item : list->selectedItems())
            if (first == LIT_NONE || list->row(item) < first) first = list->row(item);
        return first;
    }
    if (auto* combo = comboOf(*s, hwnd))
        return combo->currentIndex() < 0 ? LIT_NONE : combo->currentIndex();
    return LIT_NONE;
}

int Platform::itemTextLength(Hwnd hwnd, int index) const {
    // Counts the bytes of the UTF-8 text, not its characters: "ä" counts 2.
    return int(itemText(hwnd, index).size());
}

std::string Platform::itemText(Hwnd hwnd, int index) const {
    if (auto* list = listOf(*s, hwnd); list && list->item(index))
        return list->item(index)->text().toStdString();
    if (auto* combo = comboOf(*s, hwnd); combo && index >= 0 && index < combo->count())
        return combo->itemText(index).toStdString();
    return {};
}

bool Platform::setItemText(Hwnd hwnd, int index, std::string_view text) {
    if (auto* list = listOf(*s, hwnd); list && list->item(index)) {
        list->item(index)->setText(fromView(text));
        return true;
    }
    if (auto* combo = comboOf(*s, hwnd); combo && index >= 0 && index < combo->count()) {
        combo->setItemText(index, fromView(text));
        return true;
    }
    return false;
}

std::uintptr_t Platform::itemHandle(Hwnd hwnd, int index) const {
    // The handle is kept in the item's own user data, for which itemData uses Qt::UserRole as
    // well, so it stays with the item when others are inserted or deleted. An item never given a
    // handle answers 0.
    if (auto* list = listOf(*s, hwnd); list && list->item(index))
        return std::uintptr_t(list->item(index)->data(Qt::UserRole).toULongLong());
    if (auto* combo = comboOf(*s, hwnd); combo && index >= 0 && index < combo->count())
        return std::uintptr_t(combo->itemData(index).toULongLong());
    return 0;
}

bool Platform::setItemHandle(Hwnd hwnd, int index, std::uintptr_t handle) {
    if (auto* list = listOf(*s, hwnd); list && list->item(index)) {
        list->item(index)->setData(Qt::UserRole, qulonglong(handle));
        return true;
    }
    if (auto* combo = comboOf(*s, hwnd); combo && index >= 0 && index < combo->count()) {
        combo->setItemData(index, qulonglong(handle));
        return true;
    }
    return false;
}

int Platform::topIndex(Hwnd hwnd) const {
    if (auto* list = listOf(*s, hwnd)) {
        if (list->count() == 0) return LIT_NONE;
        // Scrolled by whole items: the scroll bar counts the items above.
        return list->verticalScrollBar()->value();
    }
    if (auto* combo = comboOf(*s, hwnd)) return combo->count() ? 0 : LIT_NONE;
    return LIT_NONE;
}

bool Platform::setTopIndex(Hwnd hwnd, int index) {
    auto* list = listOf(*s, hwnd);
    if (!list || !list->item(index)) return false;
    // The last items cannot all reach the top: with 10 items and room for 4, index 9 scrolls to
    // the end and topIndex then answers 6.
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return true;
}

std::pair<int, int> Platform::scrollRange(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    auto* bar = r ? qobject_cast<QScrollBar*>(r->widget.data()) : nullptr;
    return bar ? std::pair{bar->minimum(), bar->maximum()} : std::pair{0, 0};
}

bool Platform::setScrollRange(Hwnd hwnd, int first, int last) {
    auto* r = s->require(hwnd);
    auto* bar = r ? qobject_cast<QScrollBar*>(r->widget.data()) : nullptr;
    if (!bar) return false;
    const int pos = bar->value();
    // A position outside the new range moves to the nearer end: 80 becomes 50 when the range turns
    // to 0 to 50. With last below first, first is the only value left.
    bar->setRange(first, last);
    bar->setValue(pos);
    return true;
}

int Platform::scrollPos(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    auto* bar = r ? qobject_cast<QScrollBar*>(r->widget.data()) : nullptr;
    return bar ? bar->value() : 0;
}

bool Platform::setScrollPos(Hwnd hwnd, int pos) {
    auto* r = s->require(hwnd);
    auto* bar = r ? qobject_cast<QScrollBar*>(r->widget.data()) : nullptr;
    if (!bar) return false;
    // Qt holds pos to the range, so an answer of true does not mean that scrollPos will give pos
    // back.
    bar->setValue(pos);
    return true;
}

} // namespace rirezi::platform
