#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace toolkit {

// A picture box: the picture at its natural size from the box's top-left
// corner, clipped to the box, never stretched or centred. The stored picture
// is decoded when first needed, so windows that are built at start but opened
// later cost no memory for it until then. Above 100 % the box shows the
// picture's 2x drawing where there is one, in the same place.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(const QString& objectName, const QString& pictureResource, QWidget* parent);

    const QImage& picture() const;
    // The part of the picture the box shows.
    QSize shownPictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture a device of this pixel ratio shows.
    const QImage& pictureFor(qreal devicePixelRatio) const;

    QString pictureResource_;
    mutable QImage picture_;
    mutable bool decoded_ = false;
    mutable QImage doublePicture_;
    mutable bool doubleDecoded_ = false;
};

} // namespace toolkit
