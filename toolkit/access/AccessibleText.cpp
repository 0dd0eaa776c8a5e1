/*
 * Lets screen readers read and edit the text of Qt's message boxes, line edits and text edits.
 * useAccessibleTexts() installs textInterfaceFor(), which Qt then asks for an interface by class
 * name. AccessibleTextBox turns a reader's insertions and deletions into replaceText() and an
 * added selection into setSelection(), while the two classes built on it do the work on the real
 * widget. The interfaces keep no copy of the text: each answer is read from the widget when asked.
 * Offsets count characters from 0 and the end of a range is exclusive; in a text edit they are
 * also document positions.
 */
#include "toolkit/access/AccessibleText.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/access/SpokenForm.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace toolkit {

namespace {

// A message box tells its text as its value, which Qt gives as written.
class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spokenForm(static_cast<QMessageBox*>(widget())->text());
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// subclass of QLineEdit with no interface of its own ends up here too. The name therefore vouches
// for the casts below. Null leaves the object to the other factories, and Qt takes ownership of an
// interface that is returned.
QAccessibleInterface* textInterfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QMessageBox"))
        return new AccessibleMessageBox(static_cast<QMessageBox*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QTextEdit"))
        return new AccessibleRichEdit(static_cast<QTextEdit*>(object));
    return nullptr;
}

// Lines and paragraphs are the box's; the other units follow the text alone.
bool byLayout(QAccessible::TextBoundaryType boundaryType)
{
    return boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary;
}

// QLineEdit tells where its caret stands only to its subclasses.
struct CaretOfLineEdit : QLineEdit {
    using QLineEdit::cursorRect;
};

} // namespace

// The factory is a template argument, so the once-only flag inside belongs to this function alone
// and a second call installs nothing.
void useAccessibleTexts() { useAccessibleFactory<textInterfaceFor>(); }

AccessibleTextBox::AccessibleTextBox(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // One answer from the derived box sets both flags, so they cannot contradict each other.
    state.readOnly = readOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

// Qt reaches the text interfaces only through this call. The result is a bare void*, so each
// pointer must first be cast to the exact base asked for: the bases lie at different addresses
// within the object, and a plain `this` would be read as the wrong one.
void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// These boxes hold one selection at most, so adding one replaces the one there, as number 0.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

// The whole text is one run: the program's texts are Russian, in one face.
QString AccessibleTextBox::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // QFontInfo tells the face and size really in use, which may differ from those the font asks
    // for.
    const QFontInfo face(widget()->font());
    return QStringLiteral("language:ru;font-family:\"%1\";font-size:%2pt;")
        .arg(face.family())
        .arg(face.pointSizeF());
}

// Deletion puts an empty text in place of a range and insertion fills an empty range, so the
// read-only check in replaceText() covers both.
void AccessibleTextBox::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleTextBox::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit) : AccessibleTextBox(edit) {}

QLineEdit* AccessibleLineEdit::edit() const { return static_cast<QLineEdit*>(widget()); }

// In any echo mode but Normal the reader gets what the box displays, such as mask characters, or
// nothing under NoEcho, and so hears no more than the screen shows. text(), characterCount() and
// the value all go through here.
QString AccessibleLineEdit::shown() const
{
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

QString AccessibleLineEdit::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shown();
    const QString told = QAccessibleWidget::text(kind);
    // The placeholder stands in only when the widget has no description of its own.
    return told.isEmpty() && kind == QAccessible::Description ? edit()->placeholderText() : told;
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value)
        QAccessibleWidget::setText(kind, text);
    else if (!readOnly())
        edit()->setText(text);
}

bool AccessibleLineEdit::readOnly() const { return edit()->isReadOnly(); }

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = AccessibleTextBox::state();
    // The same test as in shown(): where the text may be masked, the reader is told it is a
    // password box.
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // With no selection, or with any index but 0, both offsets stay 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box wants a start and a length: 3 to 7 becomes setSelection(3, 4). A reversed range, 7
    // to 3, gives the length -4, which selects the same letters with the caret at 3.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const { return edit()->cursorPosition(); }

void AccessibleLineEdit::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // A range of -2 to 3 is read as 0 to 3. An end beyond the text is cut off by mid(), and an
    // empty or reversed range gives an empty string.
    startOffset = std::max(startOffset, 0);
    return endOffset > startOffset ? shown().mid(startOffset, endOffset - startOffset) : QString();
}

int AccessibleLineEdit::characterCount() const { return int(shown().size()); }

// Measured from the caret, the one place the box tells, by the widths of the
// letters between.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    // Widths must be those of the letters on screen, so this measures the displayed text.
    const QString text = edit()->displayText();
    if (offset < 0 || offset >= text.size())
        return {};
    // The using-declaration only lifts the access: the pointer still has the type of a QLineEdit
    // member, so it can be called on a plain QLineEdit without casting the object to the helper
    // struct.
    const QRect caret = (edit()->*&CaretOfLineEdit::cursorRect)();
    const QFontMetrics metrics = edit()->fontMetrics();
    const int caretAt = std::min(edit()->cursorPosition(), int(text.size()));
    // Steps back from the caret to the start of the text, then forward to the letter. With the
    // caret at 5 and x = 60, five letters 40 wide and the first two 16 wide, letter 2 starts at 60
    // - 40 + 16 = 36. The caret's place already reflects sideways scrolling, so no scroll offset
    // is added.
    const int left = caret.center().x() - metrics.horizontalAdvance(text.left(caretAt))
        + metrics.horizontalAdvance(text.left(offset));
    const QRect place(left, caret.top(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    return QRect(edit()->mapToGlobal(place.topLeft()), place.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // A line edit keeps its caret in view, so moving the caret does the scrolling. The start goes
    // last because that is where the caret stays.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (readOnly())
        return;
    // insert() replaces whatever is selected, so selecting the range first makes this a
    // replacement. With equal offsets nothing is selected and the text goes in at that place.
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

AccessibleRichEdit::AccessibleRichEdit(QTextEdit* box) : AccessibleTextBox(box) {}

QTextEdit* AccessibleRichEdit::box() const { return static_cast<QTextEdit*>(widget()); }

QTextDocument* AccessibleRichEdit::document() const { return box()->document(); }

// toPlainText() gives one newline for each paragraph break, so its indexes match document
// positions. The callers cut this string by such positions, which holds only while spokenText()
// returns as many characters as it is given.
QString AccessibleRichEdit::spoken() const { return spokenText(document()->toPlainText()); }

// Brings an offset into the range a text cursor accepts. With 10 characters, 25 becomes 10, and 10
// itself stays, being the place after the last character.
int AccessibleRichEdit::withinText(int offset) const
{
    // A reader asks for the caret's place by a negative offset.
    return offset < 0 ? cursorPosition() : std::min(offset, characterCount());
}

QString AccessibleRichEdit::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? spoken() : QAccessibleWidget::text(kind);
}

void AccessibleRichEdit::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value)
        QAccessibleWidget::setText(kind, text);
    else if (!readOnly())
        box()->setPlainText(text);
}

bool AccessibleRichEdit::readOnly() const { return box()->isReadOnly(); }

QAccessible::State AccessibleRichEdit::state() const
{
    QAccessible::State state = AccessibleTextBox::state();
    state.multiLine = true;
    return state;
}

void AccessibleRichEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int AccessibleRichEdit::selectionCount() const { return box()->textCursor().hasSelection() ? 1 : 0; }

void AccessibleRichEdit::select(int startOffset, int endOffset)
{
    // textCursor() returns a copy, so nothing changes in the box until setTextCursor() hands it
    // back. The anchor goes to the start and the caret to the end; equal offsets just move the
    // caret, which setCursorPosition() relies on.
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(withinText(startOffset));
    cursor.setPosition(withinText(endOffset), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

void AccessibleRichEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void AccessibleRichEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        select(startOffset, endOffset);
}

int AccessibleRichEdit::cursorPosition() const { return box()->textCursor().position(); }

void AccessibleRichEdit::setCursorPosition(int position) { select(position, position); }

QString AccessibleRichEdit::text(int startOffset, int endOffset) const
{
    startOffset = std::max(startOffset, 0);
    return endOffset > startOffset ? spoken().mid(startOffset, endOffset - startOffset) : QString();
}

// The document also counts the mark that ends its last paragraph: "abc" counts 4 and gives 3, an
// empty document counts 1 and gives 0.
int AccessibleRichEdit::characterCount() const { return document()->characterCount() - 1; }

// Finds the line or paragraph holding an offset from 0 to characterCount(). Units adjoin without
// gaps, which the before and after searches rely on. For the paragraphs "abc" and "de", offset 1
// gives 0 to 4 and offset 5 gives 4 to 7, one past the count of 6; unitText() trims that.
AccessibleRichEdit::Unit AccessibleRichEdit::unitAround(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const QTextBlock block = document()->findBlock(offset);
    const int blockStart = block.position();
    const int blockEnd = blockStart + block.length() - 1;
    const QTextLayout* layout = block.layout();
    // A page not laid out yet has no lines but its paragraphs.
    if (boundaryType == QAccessible::ParagraphBoundary || !layout || layout->lineCount() == 0)
        return {blockStart, blockEnd + 1};
    // Each line runs from its start to the next one's, the spaces it breaks at
    // included; the last also holds the paragraph's end.
    const int inBlock = offset - blockStart;
    // The last line is the default because the paragraph's end lies in no line by the test below.
    // With lines of 6 and 4 characters, position 6 belongs to the second line, and position 10
    // passes both tests and stays with the last.
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int index = 0; index < layout->lineCount(); ++index) {
        if (inBlock < layout->lineAt(index).textStart() + layout->lineAt(index).textLength()) {
            line = layout->lineAt(index);
            break;
        }
    }
    const int start = blockStart + line.textStart();
    const bool lastLine = line.lineNumber() + 1 == layout->lineCount();
    return {start, lastLine ? blockEnd + 1 : start + line.textLength()};
}

QString AccessibleRichEdit::unitText(Unit unit, int* startOffset, int* endOffset) const
{
    *startOffset = std::min(unit.start, characterCount());
    *endOffset = std::min(unit.end, characterCount());
    return text(*startOffset, *endOffset);
}

QString AccessibleRichEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    offset = withinText(offset);
    if (!byLayout(boundaryType))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return unitText(unitAround(offset, boundaryType), startOffset, endOffset);
}

QString AccessibleRichEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    offset = withinText(offset);
    if (!byLayout(boundaryType))
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    // The position just before this unit's start lies in the unit before it: in "abc" and "de",
    // offset 5 starts at 4, and position 3 leads to "abc". At the start of the text the answer is
    // empty, at 0.
    const int start = unitAround(offset, boundaryType).start;
    if (start == 0)
        return unitText({0, 0}, startOffset, endOffset);
    return unitText(unitAround(start - 1, boundaryType), startOffset, endOffset);
}

QString AccessibleRichEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    offset = withinText(offset);
    if (!byLayout(boundaryType))
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    const int next = unitAround(offset, boundaryType).end;
    const int count = characterCount();
    // The end of a unit is the first position of the next. Once it reaches the count nothing
    // follows, and the answer is an empty range at the end of the text.
    if (next >= count)
        return unitText({count, count}, startOffset, endOffset);
    return unitText(unitAround(next, boundaryType), startOffset, endOffset);
}

QRect AccessibleRichEdit::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QTextBlock block = document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    const int inBlock = offset - block.position();
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(inBlock);
    // The mark that ends a paragraph lies past its line's letters and gets no width.
    const qreal right = inBlock < line.textStart() + line.textLength() ? line.cursorToX(inBlock + 1) : left;
    // A line's coordinates count from its paragraph's layout, so the layout's own position is
    // added to get document coordinates. Scrolling is then taken off: a letter at y = 500 with the
    // bar at 480 shows at 20 in the viewport.
    const QRectF inDocument(layout->position() + QPointF(left, line.y()), QSizeF(right - left, line.height()));
    const QPoint scrolled(box()->horizontalScrollBar()->value(), box()->verticalScrollBar()->value());
    const QRect inView = inDocument.toAlignedRect().translated(-scrolled);
    return QRect(box()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int AccessibleRichEdit::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
}

// Scrolls the start of the range into view, and as much of the range after it as fits.
void AccessibleRichEdit::scrollToSubstring(int startIndex, int endIndex)
{
    QScrollBar* bar = box()->verticalScrollBar();
    const int height = box()->viewport()->height();
    // The start comes last so that it wins when the range is taller than the view. The place is
    // measured afresh in each round, since the first may have scrolled the box. The cursor is a
    // separate one, so the user's caret and selection stay as they were.
    for (const int offset : {withinText(endIndex), withinText(startIndex)}) {
        QTextCursor cursor(document());
        cursor.setPosition(offset);
        const QRect place = box()->cursorRect(cursor);
        // bottom() is the last row the place covers, hence the 1 added: in a view 100 high, a
        // bottom of 120 scrolls by 21 and lands on 99, the last visible row.
        if (place.bottom() >= height)
            bar->setValue(bar->value() + place.bottom() - height + 1);
        else if (place.top() < 0)
            bar->setValue(bar->value() + place.top());
    }
}

void AccessibleRichEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (readOnly())
        return;
    // A cursor of its own makes the edit without first selecting the range in the box;
    // insertText() removes what the cursor has selected before it inserts.
    QTextCursor cursor(document());
    cursor.setPosition(withinText(startOffset));
    cursor.setPosition(withinText(endOffset), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace toolkit
