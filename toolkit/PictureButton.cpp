#include "toolkit/PictureButton.h"

#include "toolkit/DoubleSizePicture.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

namespace {

// The raised edge of a button face is two pixels wide; the picture stays inside it.
constexpr int kEdgeWidth = 2;

} // namespace

QImage withLowerLeftColourTransparent(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparentColour = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == transparentColour)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

PictureButton::PictureButton(const QString& objectName, const QString& pictureResource, QWidget* parent)
    : QPushButton(parent),
      pictureResource_(pictureResource),
      glyph_(QPixmap::fromImage(withLowerLeftColourTransparent(QImage(pictureResource))))
{
    setObjectName(objectName);
    // No default-button frame inside dialogs: the picture is the whole face.
    setAutoDefault(false);
}

const QPixmap& PictureButton::glyphFor(qreal devicePixelRatio) const
{
    if (!takesDoubleSize(devicePixelRatio))
        return glyph_;
    if (!doubleGlyphLoaded_) {
        doubleGlyph_ = QPixmap::fromImage(withLowerLeftColourTransparent(loadDoubleSize(pictureResource_)));
        doubleGlyphLoaded_ = true;
    }
    return doubleGlyph_.isNull() ? glyph_ : doubleGlyph_;
}

QRect PictureButton::glyphRect() const
{
    QRect area(QPoint(), glyph_.size());
    area.moveCenter(rect().center());
    // A pressed face looks pushed in: the picture moves down and right by one.
    if (isDown())
        area.translate(1, 1);
    return area;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QPixmap& glyph = glyphFor(devicePixelRatioF());
    if (!glyph.isNull()) {
        painter.save();
        painter.setClipRect(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
        filterShrunkPicture(painter, glyph.devicePixelRatio(), devicePixelRatioF());
        // The rectangle is the 1x glyph's: a 2x glyph fills it at its own pixel density.
        painter.drawPixmap(glyphRect(), glyph);
        painter.restore();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace toolkit
