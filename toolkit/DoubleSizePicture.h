#pragma once

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

namespace toolkit {

// Screens scaled above 100 % would show a picture's pixels enlarged and blurred;
// each picture is therefore also drawn at twice its size and stored beside it
// under Qt's name for that, "glyph1@2x.bmp" beside "glyph1.bmp".
inline QString doubleSizeResource(const QString& pictureResource)
{
    const qsizetype dot = pictureResource.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot < 0 ? pictureResource.size() : dot;
    return QString(pictureResource).insert(end, QLatin1String("@2x"));
}

// Shrinking the 2x drawing to 125 % or 150 % keeps more of it than enlarging
// the 1x pixels, so every ratio above 1 takes the 2x picture.
inline bool takesDoubleSize(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0;
}

// The 2x picture marked as such, so that painters lay it out at its 1x size;
// null when the picture has none.
inline QImage loadDoubleSize(const QString& pictureResource)
{
    const QString resource = doubleSizeResource(pictureResource);
    QImage picture;
    if (QFile::exists(resource) && picture.load(resource))
        picture.setDevicePixelRatio(2.0);
    return picture;
}

// A 2x picture on a screen below 200 % is shrunk; filtering keeps its thin
// lines from vanishing between the pixels sampled. Pixels that land one to one
// need none.
inline void filterShrunkPicture(QPainter& painter, qreal pictureRatio, qreal deviceRatio)
{
    if (pictureRatio > deviceRatio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace toolkit
