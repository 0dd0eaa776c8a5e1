#include "Bevel.h"

#include <QPainter>

namespace toolkit {

Bevel::Bevel(const QString& objectName, const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawRect(x, y, w, h) with a one-pixel pen covers x..x+w.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(1, 1, width() - 2, height() - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

} // namespace toolkit
