#include "toolkit/Label.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

#include <algorithm>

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

QLabel* sizedAt(QLabel* label, QPoint topLeft)
{
    label->move(topLeft);
    label->adjustSize();
    return label;
}

// A fixed-size label laid out past its parent's right edge is cut off there; its
// words wrap before that edge, so that none runs out of sight. Once the parent
// is wide enough, they wrap at the label's own width again.
class WrapWithinParent : public QObject {
public:
    explicit WrapWithinParent(QLabel* label) : QObject(label), label_(label)
    {
        label->parentWidget()->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int hidden = label_->geometry().right() + 1 - label_->parentWidget()->width();
        label_->setContentsMargins(0, 0, std::clamp(hidden, 0, label_->width()), 0);
    }

    QLabel* label_;
};

} // namespace

QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, QWidget* parent)
{
    return sizedAt(newLabel(objectName, text, parent), topLeft);
}

QLabel* autoSizeLabel(const QString& objectName, const QString& text, QPoint topLeft, const QFont& font,
                      QWidget* parent)
{
    QLabel* label = newLabel(objectName, text, parent);
    // The font first: measured in its parent's, the text would load that face for nothing.
    label->setFont(font);
    return sizedAt(label, topLeft);
}

QLabel* wrappedLabel(const QString& objectName, const QString& text, const QRect& geometry, const QFont& font,
                     QWidget* parent)
{
    QLabel* label = newLabel(objectName, text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    if (parent)
        new WrapWithinParent(label);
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
