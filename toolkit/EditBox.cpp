/*
 * Catches pastes that arrive by key, middle click or context menu before Qt handles them. Each
 * route hands the clipboard text to pastedWithoutUndo, which either puts it in with one setText or
 * returns false having changed nothing; on false Qt's own paste runs. The limit counts QChars:
 * 4096 still go to Qt, 4097 do not.
 */
#include "toolkit/EditBox.h"

#include "toolkit/access/AccessibleText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

namespace toolkit {

namespace {

// Qt's own paste takes the selection for Ctrl+Shift+Insert where the system keeps one.
QClipboard::Mode pastedFrom(const QKeyEvent* event)
{
    const bool selection = event->key() == Qt::Key_Insert
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
        && QGuiApplication::clipboard()->supportsSelection();
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

QString clipboardText(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

} // namespace

EditBox::EditBox(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    // Qt's default limit would cut a long paste short without a word.
    setMaxLength(std::numeric_limits<int>::max());
    useAccessibleTexts();
}

bool EditBox::pastedWithoutUndo(const QString& pasted)
{
    if (pasted.size() <= longestUndoablePaste)
        return false;
    // With "cd" selected in "abcdef", from is 2 and two characters give way; without a selection
    // selectionLength() is 0, so the text goes in at the caret.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    QString edited = text();
    edited.replace(from, selectionLength(), pasted);
    // setText drops the undo history, clears the modified flag and emits no textEdited, so the
    // flag and the signal follow by hand.
    setText(edited);
    setCursorPosition(from + static_cast<int>(pasted.size()));
    setModified(true);
    emit textEdited(edited);
    return true;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && pastedWithoutUndo(clipboardText(pastedFrom(event)))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system keeps one (X11).
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        const QString pasted = clipboardText(QClipboard::Selection);
        // Otherwise the long paste would replace the box's selection instead of going in at the
        // caret.
        deselect();
        if (pastedWithoutUndo(pasted)) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The shortcut may follow the label after a tab; QLineEdit::tr matches the label in Qt's
        // own translation.
        if (action->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        // Qt's own connection must go, or one click would paste twice.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!pastedWithoutUndo(clipboardText(QClipboard::Clipboard)))
                paste();
        });
    }
    menu->popup(event->globalPos());
}

} // namespace toolkit
