#pragma once

#include <QComboBox>

namespace toolkit {

// An editable drop-down list that completes what the user types: each typed
// character completes the text to the first item beginning with it (case
// ignored), chooses that item and selects the added characters, so that the
// next character replaces them. Items keep their order; the text never adds
// an item. The chosen position is the item completed to or picked from the
// list; once the text is edited to name no item, it is -1.
class CompletingComboBox : public QComboBox {
    Q_OBJECT
public:
    CompletingComboBox(const QString& objectName, const QStringList& items, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteKey(const QKeyEvent* event);
    void textEditedByUser(const QString& text);

    // Deleting must not complete again, or Backspace could never shorten the text.
    bool characterTyped_ = false;
};

} // namespace toolkit
