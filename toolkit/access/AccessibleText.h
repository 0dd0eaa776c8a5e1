#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QTextDocument;
class QTextEdit;

namespace toolkit {

// The texts of edit boxes, pages and message boxes as screen readers read them. Qt's edit
// boxes give an empty run of attributes at each offset, and Orca, which builds
// the line it says from the runs, said a value returned to one letter short
// ("4,996" for "4,9968"); Qt's rich-text boxes gave a page's old letters, which
// the voice spells out. Here every text is one run, in Russian; what a box
// holds is given as typed, a page in its spoken form, letter for letter in step
// with the screen, so that the caret, a selection and every offset stay where
// the screen shows them. Braille shows what is given. A message box's text, its
// value to a reader, is in its spoken form as its labels' names are.

// Installs them for every line edit, rich-text box and message box, once per
// program. Forms, edit boxes and message boxes call it as they are built,
// before a reader asks for them.
void useAccessibleTexts();

// What both boxes share: the interfaces they answer for, one run of
// attributes, and editing as the replacement of a range.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QWidget* box);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;

protected:
    virtual bool readOnly() const = 0;
};

class AccessibleLineEdit : public AccessibleTextBox {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    bool readOnly() const override;

private:
    QLineEdit* edit() const;
    // What the box shows: its text, or the password's stand-ins.
    QString shown() const;
};

class AccessibleRichEdit : public AccessibleTextBox {
public:
    explicit AccessibleRichEdit(QTextEdit* box);

    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    bool readOnly() const override;

private:
    QTextEdit* box() const;
    QTextDocument* document() const;
    // The page as said today, as long as the written one.
    QString spoken() const;
    int withinText(int offset) const;
    // The line (as the box breaks it) or the paragraph around an offset, up
    // to where the next one starts, as AT-SPI has lines.
    struct Unit {
        int start;
        int end;
    };
    Unit unitAround(int offset, QAccessible::TextBoundaryType boundaryType) const;
    QString unitText(Unit unit, int* startOffset, int* endOffset) const;
    void select(int startOffset, int endOffset);
};

} // namespace toolkit
