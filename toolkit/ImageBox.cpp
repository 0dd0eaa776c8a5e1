#include "toolkit/ImageBox.h"

#include <QPainter>

namespace toolkit {

ImageBox::ImageBox(const QString& objectName, const QString& pictureResource, QWidget* parent)
    : QWidget(parent), pictureResource_(pictureResource)
{
    setObjectName(objectName);
}

const QImage& ImageBox::picture() const
{
    if (!decoded_) {
        picture_.load(pictureResource_);
        decoded_ = true;
    }
    return picture_;
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
}

} // namespace toolkit
