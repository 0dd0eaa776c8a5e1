#include "toolkit/CompletingComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace toolkit {

CompletingComboBox::CompletingComboBox(const QString& objectName, const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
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
    characterTyped_ = !text.isEmpty() && text.front().isPrint();
}

void CompletingComboBox::textEditedByUser(const QString& text)
{
    QLineEdit* edit = lineEdit();
    const bool complete = characterTyped_ && !text.isEmpty() && edit->cursorPosition() == text.size();
    characterTyped_ = false;

    int index = complete ? findText(text, Qt::MatchStartsWith) : -1;
    QString shown = text;
    if (index >= 0)
        shown += itemText(index).mid(text.size());
    else
        index = findText(text, Qt::MatchFixedString);

    // Choosing an item rewrites the edit text; the typed letters stay as typed.
    setCurrentIndex(index);
    edit->setText(shown);
    edit->setSelection(static_cast<int>(text.size()), static_cast<int>(shown.size() - text.size()));
}

} // namespace toolkit
