#include "toolkit/CompletingComboBox.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/access/Announcement.h"
#include "toolkit/access/QuietText.h"
#include "toolkit/access/SpokenForm.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace toolkit {

namespace {

// Qt's line edit joins insertions in a row into one undo step and starts a new
// step only when the caret moves; a step back over the letter just typed and
// forward again marks where the typing ended.
void startUndoStepAfterTyping(QLineEdit& edit)
{
    edit.cursorBackward(false);
    edit.cursorForward(false);
}

// Screen readers hear the box by its name, the caption tied to it, and its
// text as its value; Qt's own combo box on Unix takes the text for the name
// too, so the box would be called after whatever was chosen.
class AccessibleCompletingComboBox : public QAccessibleWidget {
public:
    explicit AccessibleCompletingComboBox(CompletingComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // A chosen measure is heard in its spoken form; what is being typed stays as
    // typed, as the text field beneath, whose caret and selection count in it, has it.
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        const QString text = box()->currentText();
        return box()->itemIndex() >= 0 ? spokenForm(text) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    // The list first, then the text field, as in Qt's own combo box.
    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        return child->object() == box()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QLineEdit* edit = box()->lineEdit();
        const QRect field(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        return field.contains(x, y) ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CompletingComboBox* box() const { return static_cast<CompletingComboBox*>(widget()); }
};

} // namespace

CompletingComboBox::CompletingComboBox(const QString& objectName, const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    useAccessibleInterface<CompletingComboBox, AccessibleCompletingComboBox>();
    setObjectName(objectName);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    addItems(items);
    setCurrentIndex(-1);
    // Keys reach the line edit either through the combo box or directly.
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CompletingComboBox::textEditedByUser);
    // Picking from the list, even the item the list still marks, chooses it.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { itemIndex_ = index; });
    connect(this, &QComboBox::activated, this, [this](int index) { itemIndex_ = index; });
}

void CompletingComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list marks the chosen item, which typing may have changed without
    // telling the list (that would rewrite the text and lose the caret).
    view()->setCurrentIndex(model()->index(itemIndex_, modelColumn()));
}

void CompletingComboBox::keyPressEvent(QKeyEvent* event)
{
    noteKey(event);
    QComboBox::keyPressEvent(event);
}

bool CompletingComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        noteKey(static_cast<QKeyEvent*>(event));
    return QComboBox::eventFilter(watched, event);
}

void CompletingComboBox::noteKey(const QKeyEvent* event)
{
    const QString text = event->text();
    // Ctrl+Z may carry the letter's text; Ctrl with Alt is AltGr on Windows, which types.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool shortcut = (held & (Qt::ControlModifier | Qt::MetaModifier)) && !(held & Qt::AltModifier);
    characterTyped_ = !shortcut && !text.isEmpty() && text.front().isPrint();
    // A letter typed at the end may be completed: a reader would hear the rest
    // inserted, then, letter by letter, deleted and inserted anew in pieces.
    // The letter itself is echoed; the measure completed is told whole.
    QLineEdit* edit = lineEdit();
    const qsizetype landsAt = edit->hasSelectedText() ? edit->selectionStart() + edit->selectedText().size()
                                                      : edit->cursorPosition();
    if (characterTyped_ && landsAt == edit->text().size()) {
        quietTextEvents(edit, true);
        QTimer::singleShot(0, this, [edit] { quietTextEvents(edit, false); });
    }
}

void CompletingComboBox::textEditedByUser(const QString& text)
{
    if (completing_)
        return;
    const bool typedAtEnd = characterTyped_ && !text.isEmpty() && lineEdit()->cursorPosition() == text.size();
    characterTyped_ = false;
    const int completed = typedAtEnd ? findText(text, Qt::MatchStartsWith) : -1;
    if (completed >= 0)
        complete(text, completed);
    itemIndex_ = completed >= 0 ? completed : findText(text, Qt::MatchFixedString);
    // The measure completed is told once, whole and in its spoken form.
    if (completed >= 0 && completed != toldCompletion_)
        announce(*this, itemText(completed));
    toldCompletion_ = completed;
}

void CompletingComboBox::complete(const QString& text, int index)
{
    // The typed letters stay as typed; the rest of the item's name is added
    // as an edit of its own, so that undo takes it back first.
    const QString added = itemText(index).mid(text.size());
    if (added.isEmpty())
        return;
    completing_ = true;
    quietTextEvents(lineEdit(), true);
    startUndoStepAfterTyping(*lineEdit());
    lineEdit()->insert(added);
    lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(added.size()));
    quietTextEvents(lineEdit(), false);
    completing_ = false;
}

} // namespace toolkit
