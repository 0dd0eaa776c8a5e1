#pragma once

#include <QColor>
#include <QWidget>

namespace toolkit {

// A plain panel: filled with its own colour rather than its parent's
// background, with a raised edge one pixel wide and no caption.
class Band : public QWidget {
    Q_OBJECT
public:
    Band(const QString& objectName, const QColor& colour, const QRect& geometry, QWidget* parent);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace toolkit
