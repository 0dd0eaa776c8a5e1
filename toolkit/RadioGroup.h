#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace toolkit {

// A captioned frame with one radio button per item, laid out column by column.
// No item is chosen at first; once one is, the user can only move the choice.
// The group is a single stop in the tab order: Tab lands on the chosen button,
// or on the first while none is chosen, and the arrow keys move between items.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, int columns,
               QWidget* parent);

    // The position of the chosen item; -1 while none is chosen.
    int itemIndex() const;
    QRadioButton* item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeItems();
    void moveTabStop();

    QButtonGroup buttons_;
    QList<QRadioButton*> items_;
    int columns_;
};

} // namespace toolkit
