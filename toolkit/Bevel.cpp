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

void drawEtchedFrame(QPainter& painter, const QRect& area, const QPalette& palette)
{
    // drawRect(x, y, w, h) with a one-pixel pen covers x..x+w.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(area.x() + 1, area.y() + 1, area.width() - 2, area.height() - 2);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawRect(area.x(), area.y(), area.width() - 2, area.height() - 2);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawEtchedFrame(painter, rect(), palette());
}

} // namespace toolkit
