/*
 * Draws one-pixel rings from filled strips and builds an etched frame from two of them; the widget
 * repaints that frame around its whole area in its own palette's colours.
 */
#include "toolkit/Bevel.h"

#include <QPainter>

namespace toolkit {

Bevel::Bevel(const QString& objectName, const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void fillRing(QPainter& painter, const QRect& outline, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(outline.left(), outline.top(), outline.width(), 1, topLeft);
    painter.fillRect(outline.left(), outline.top(), 1, outline.height(), topLeft);
    painter.fillRect(outline.left(), outline.bottom(), outline.width(), 1, bottomRight);
    painter.fillRect(outline.right(), outline.top(), 1, outline.height(), bottomRight);
}

void drawEtchedFrame(QPainter& painter, const QRect& area, const QPalette& palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    // Each ring is a pixel smaller than the area both ways: in 100 by 50, both measure 99 by 49.
    // The dark one is drawn last, so it wins where the two cross.
    fillRing(painter, area.adjusted(1, 1, 0, 0), light, light);
    fillRing(painter, area.adjusted(0, 0, -1, -1), shadow, shadow);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawEtchedFrame(painter, rect(), palette());
}

} // namespace toolkit
