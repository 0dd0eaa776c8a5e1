#include "toolkit/SoftBevel.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace toolkit {

namespace {

// Scroll areas lay out their scroll bars and viewport inside the frame width
// and reset any other contents margins, so the bevel widens the frame itself:
// a box frame of two edges around a middle line as wide as the usual border.
// The painter then draws the usual border in the box's place and the bevel
// inside it.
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
        paintBorder();
        paintBevel();
        return true;
    }

private:
    void paintBorder()
    {
        QStyleOptionFrame option;
        option.initFrom(&box_);
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = border_;
        option.midLineWidth = 0;
        QPainter painter(&box_);
        box_.style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, &box_);
    }

    void paintBevel()
    {
        const QPalette& palette = box_.palette();
        const QColor light = palette.color(QPalette::Light);
        // Soft shades: halfway between the plain shadow and the box's own colour.
        const QColor base = palette.color(box_.backgroundRole());
        const QColor mid = palette.color(QPalette::Mid);
        const QColor softShadow((base.red() + mid.red()) / 2, (base.green() + mid.green()) / 2,
                                (base.blue() + mid.blue()) / 2);

        QPainter painter(&box_);
        QRect ring = box_.rect().adjusted(border_, border_, -border_, -border_);
        painter.fillRect(ring, base);
        drawEdge(painter, ring, softShadow, light);     // outer, lowered
        ring.adjust(edgeWidth_, edgeWidth_, -edgeWidth_, -edgeWidth_);
        drawEdge(painter, ring, light, softShadow);     // inner, raised
    }

    // An edge of the bevel: `topLeft` shade along the top and left sides,
    // `bottomRight` shade along the bottom and right, edgeWidth_ lines deep.
    void drawEdge(QPainter& painter, QRect outline, const QColor& topLeft, const QColor& bottomRight) const
    {
        for (int line = 0; line < edgeWidth_; ++line) {
            painter.setPen(topLeft);
            painter.drawLine(outline.topLeft(), outline.topRight());
            painter.drawLine(outline.topLeft(), outline.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(outline.bottomLeft(), outline.bottomRight());
            painter.drawLine(outline.topRight(), outline.bottomRight());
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
