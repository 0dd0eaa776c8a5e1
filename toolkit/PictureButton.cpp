#include "toolkit/PictureButton.h"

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
    : QPushButton(parent), glyph_(QPixmap::fromImage(withLowerLeftColourTransparent(QImage(pictureResource))))
{
    setObjectName(objectName);
    // No default-button frame inside dialogs: the picture is the whole face.
    setAutoDefault(false);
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
    if (!glyph_.isNull()) {
        painter.save();
        painter.setClipRect(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
        painter.drawPixmap(glyphRect(), glyph_);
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
