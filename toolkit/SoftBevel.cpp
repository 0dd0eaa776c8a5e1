#include "toolkit/SoftBevel.h"

#include "toolkit/Bevel.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

namespace toolkit {

namespace {

// Scroll areas lay out their scroll bars and viewport inside the frame width
// and reset any other contents margins, so the bevel widens the frame itself:
// a box frame of two edges around a middle line as wide as the usual border.
// The painter then draws the usual border in the box's place and the bevel
// inside it, all in filled pixel rows, which keep their place at any screen
// scale (the style's own border pen loses its top line at 125 % and 150 %).
class SoftBevelPainter : public QObject {
public:
    SoftBevelPainter(QFrame& box, int edgeWidth)
        : QObject(&box), box_(box), edgeWidth_(edgeWidth), border_(box.frameWidth())
    {
        box.setFrameStyle(QFrame::Box | QFrame::Sunken);
        box.setLineWidth(edgeWidth);
        box.setMidLineWidth(border_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_ || event->type() != QEvent::Paint)
            return false;
        paint();
        return true;
    }

private:
    void paint()
    {
        const QPalette& palette = box_.palette();
        const QColor light = palette.color(QPalette::Light);
        // The usual border's shade; soft shades halfway between it and the box's own colour.
        const QColor mid = palette.color(QPalette::Mid);
        const QColor base = palette.color(box_.backgroundRole());
        const QColor softShadow((base.red() + mid.red()) / 2, (base.green() + mid.green()) / 2,
                                (base.blue() + mid.blue()) / 2);

        QPainter painter(&box_);
        QRect ring = box_.rect();
        drawEdge(painter, ring, border_, mid, mid);
        ring.adjust(border_, border_, -border_, -border_);
        painter.fillRect(ring, base);
        drawEdge(painter, ring, edgeWidth_, softShadow, light);     // outer, lowered
        ring.adjust(edgeWidth_, edgeWidth_, -edgeWidth_, -edgeWidth_);
        drawEdge(painter, ring, edgeWidth_, light, softShadow);     // inner, raised
    }

    // An edge `depth` lines deep: `topLeft` shade along the top and left
    // sides, `bottomRight` shade along the bottom and right.
    static void drawEdge(QPainter& painter, QRect outline, int depth, const QColor& topLeft,
                         const QColor& bottomRight)
    {
        for (int line = 0; line < depth; ++line) {
            fillRing(painter, outline, topLeft, bottomRight);
            outline.adjust(1, 1, -1, -1);
        }
    }

    QFrame& box_;
    int edgeWidth_;
    int border_;
};

} // namespace

void addSoftBevel(QFrame& box, int edgeWidth)
{
    box.installEventFilter(new SoftBevelPainter(box, edgeWidth));
}

} // namespace toolkit
