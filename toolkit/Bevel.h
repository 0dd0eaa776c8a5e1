#pragma once

#include <QWidget>

class QPainter;

namespace toolkit {

// A ring one pixel wide just inside `outline`: the top and left sides in
// `topLeft`, then the bottom and right sides in `bottomRight`, which take the
// two corners they share. Filled rows and columns rather than pen strokes: a
// one-pixel pen straddles its line, so that on a screen at 125 % or 150 % it
// spills into the next pixel row or is clipped away, and two neighbouring
// lines merge or vanish; a filled pixel row scales as a whole.
void fillRing(QPainter& painter, const QRect& outline, const QColor& topLeft, const QColor& bottomRight);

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
