/*
 * Paints a panel as a flat fill with a light edge on the top and left and a dark one on the bottom
 * and right, drawn after the fill so that it stays visible.
 */
#include "toolkit/Band.h"

#include "toolkit/Bevel.h"

#include <QPainter>

namespace toolkit {

Band::Band(const QString& objectName, const QColor& colour, const QRect& geometry, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
    setObjectName(objectName);
    setGeometry(geometry);
    // Everything is painted here; nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Band::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    fillRing(painter, rect(), palette().color(QPalette::Light), palette().color(QPalette::Dark));
}

} // namespace toolkit
