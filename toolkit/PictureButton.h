#pragma once

#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace toolkit {

// A push button that shows a picture instead of a caption: the picture keeps
// its own size, sits centred on the button face and is clipped to it. Above
// 100 % it shows the picture's 2x drawing where there is one, by the same rules.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    // A picture that cannot be loaded leaves a plain button face.
    PictureButton(const QString& objectName, const QString& pictureResource, QWidget* parent);

    const QPixmap& glyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the button wherever it stands, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect glyphRect() const;
    // The glyph a device of this pixel ratio shows.
    const QPixmap& glyphFor(qreal devicePixelRatio) const;

    QString pictureResource_;
    QPixmap glyph_;
    // Loaded when first shown on a scaled screen.
    mutable QPixmap doubleGlyph_;
    mutable bool doubleGlyphLoaded_ = false;
};

// The picture as a button shows it: every pixel of exactly the colour of the
// lower-left pixel becomes transparent.
QImage withLowerLeftColourTransparent(const QImage& picture);

} // namespace toolkit
