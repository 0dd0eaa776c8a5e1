#include "toolkit/CompletingComboBox.h"

#include <QAbstractItemView>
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
    characterTyped_ = !text.isEmpty() && text.front().isPrint();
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
}

void CompletingComboBox::complete(const QString& text, int index)
{
    // The typed letters stay as typed; the rest of the item's name is added
    // as an edit of its own, so that undo takes it back first.
    const QString added = itemText(index).mid(text.size());
    if (added.isEmpty())
        return;
    completing_ = true;
    lineEdit()->insert(added);
    completing_ = false;
    lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(added.size()));
}

} // namespace toolkit
