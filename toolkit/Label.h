#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace toolkit {

// A one-line label at a point, exactly as large as its text.
QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, QWidget* parent);
QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, const QFont& font,
                      QWidget* parent);

// A word-wrapped label of fixed size, its text from the top-left corner.
QLabel* wrappedLabel(const QString& objectName, const QString& text, const QRect& geometry, const QFont& font,
                     QWidget* parent);

// A word-wrapped label of fixed width whose height follows its text.
QLabel* wrappedLabel(const QString& objectName, const QString& text, QPoint topLeft, int width, const QFont& font,
                     QWidget* parent);

} // namespace toolkit
