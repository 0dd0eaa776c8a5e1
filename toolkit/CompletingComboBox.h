#pragma once

#include <QComboBox>

namespace toolkit {

// An editable drop-down list that completes what the user types at the end of
// its text: the text is completed to the first item beginning with it (case
// ignored), that item is chosen and the added characters are selected, so that
// the next character replaces them. Typing or deleting elsewhere in the text
// completes nothing: the caret stays where it is and the edit can be undone.
// Items keep their order; the text never adds an item.
class CompletingComboBox : public QComboBox {
    Q_OBJECT
public:
    CompletingComboBox(const QString& objectName, const QStringList& items, QWidget* parent);

    // The chosen position: the item completed to or picked from the list, or
    // the item the edited text names (case ignored); -1 when it names none.
    int itemIndex() const { return itemIndex_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteKey(const QKeyEvent* event);
    void textEditedByUser(const QString& text);
    void complete(const QString& text, int index);

    int itemIndex_ = -1;
    // Deleting must not complete again, or Backspace could never shorten the text.
    bool characterTyped_ = false;
    bool completing_ = false;
    // The item the typing was last completed to, which was told to screen readers.
    int toldCompletion_ = -1;
};

} // namespace toolkit
