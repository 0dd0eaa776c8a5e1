#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace toolkit {

// A single-line edit box that takes text of any length. Qt keeps an undo
// entry for every character inserted, for as long as the box lives; so a long
// paste replaces the text in one change that cannot be undone, while a short
// one is Qt's own paste, an undo step of its own.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    EditBox(const QString& objectName, QWidget* parent);

    // Longer pastes are not kept for undo.
    static constexpr qsizetype longestUndoablePaste = 4096;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes `pasted` when it is too long to keep for undo; returns whether it was.
    bool pastedWithoutUndo(const QString& pasted);
};

} // namespace toolkit
