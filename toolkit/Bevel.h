#pragma once

#include <QWidget>

class QPainter;

namespace toolkit {

// A shadow-coloured rectangle over a highlight-coloured one a pixel further
// down and right, filling the given area.
void drawEtchedFrame(QPainter& painter, const QRect& area, const QPalette& palette);

// An etched frame drawn around a group of controls: a shadow-coloured
// rectangle over a highlight-coloured one a pixel further down and right.
// It takes no input and stays behind the controls created after it.
class Bevel : public QWidget {
    Q_OBJECT
public:
    Bevel(const QString& objectName, const QRect& geometry, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
