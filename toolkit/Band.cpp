#include "toolkit/Band.h"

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
    const QRect area = rect();
    painter.fillRect(area, colour_);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    painter.fillRect(area.left(), area.top(), area.width(), 1, light);
    painter.fillRect(area.left(), area.top(), 1, area.height(), light);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, shadow);
    painter.fillRect(area.right(), area.top(), 1, area.height(), shadow);
}

} // namespace toolkit
