/*
 * Paints a picture that is decoded on first use and describes it to screen readers. Painting picks
 * the 1x or 2x image by the screen's pixel ratio, and each is kept once loaded. The accessible
 * side asks only for the size, which does not force a decode.
 */
#include "toolkit/ImageBox.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/DoubleSizePicture.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QPainter>

namespace toolkit {

namespace {

// A picture box is a picture to a screen reader, which reads its name and
// description; as a plain widget it would be a filler that readers skip.
class AccessibleImageBox : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImageBox(ImageBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets an untyped pointer, so the cast must first move it to the image
        // interface's own base within this object.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return box()->shownPictureSize(); }
    QPoint imagePosition() const override { return box()->mapToGlobal(QPoint(0, 0)); }

private:
    ImageBox* box() const { return static_cast<ImageBox*>(widget()); }
};

} // namespace

ImageBox::ImageBox(const QString& objectName, const QString& pictureResource, QWidget* parent)
    : QWidget(parent), pictureResource_(pictureResource)
{
    useAccessibleInterface<ImageBox, AccessibleImageBox>();
    setObjectName(objectName);
}

const QImage& ImageBox::picture() const
{
    // The flag, not the image, records the attempt: a picture that fails to load stays null and is
    // not tried again at each repaint.
    if (!decoded_) {
        picture_.load(pictureResource_);
        decoded_ = true;
    }
    return picture_;
}

const QImage& ImageBox::pictureFor(qreal devicePixelRatio) const
{
    if (!takesDoubleSize(devicePixelRatio))
        return picture();
    if (!doubleDecoded_) {
        doublePicture_ = loadDoubleSize(pictureResource_);
        doubleDecoded_ = true;
    }
    // The two images load independently, so at ratio 1.25 the 1x picture is decoded only if no 2x
    // one loads.
    return doublePicture_.isNull() ? picture() : doublePicture_;
}

QSize ImageBox::shownPictureSize() const
{
    // The picture's header tells its size without decoding it.
    const QSize pictureSize = decoded_ ? picture_.size() : QImageReader(pictureResource_).size();
    // In 1x pixels: a 300x200 picture in a 250x400 box gives 250x200.
    return pictureSize.boundedTo(size());
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& shown = pictureFor(devicePixelRatioF());
    // A 2x picture at ratio 1.25 is filtered; at 2.0 it is not, nor is a 1x picture standing in
    // for it.
    filterShrunkPicture(painter, shown.devicePixelRatio(), devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), shown);
}

} // namespace toolkit
