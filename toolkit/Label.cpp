#include "toolkit/Label.h"

#include <QFont>
#include <QLabel>

namespace toolkit {

namespace {

QLabel* newLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Texts are shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, QWidget* parent)
{
    QLabel* label = newLabel(objectName, text, parent);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, const QFont& font,
                      QWidget* parent)
{
    QLabel* label = autoSizeLabel(objectName, text, topLeft, parent);
    label->setFont(font);
    label->adjustSize();
    return label;
}

QLabel* wrappedLabel(const QString& objectName, const QString& text, const QRect& geometry, const QFont& font,
                     QWidget* parent)
{
    QLabel* label = newLabel(objectName, text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

QLabel* wrappedLabel(const QString& objectName, const QString& text, QPoint topLeft, int width, const QFont& font,
                     QWidget* parent)
{
    QLabel* label = newLabel(objectName, text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setGeometry(QRect(topLeft, QSize(width, label->heightForWidth(width))));
    return label;
}

} // namespace toolkit
