#include "toolkit/access/Introduction.h"

#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPointer>

namespace toolkit {

namespace {

const QString heldName = QStringLiteral("IntroductionHeld");

class IntroductionHeld : public QObject {
public:
    explicit IntroductionHeld(QWidget& window) : QObject(&window)
    {
        setObjectName(heldName);
        for (QLabel* caption : window.findChildren<QLabel*>()) {
            // Those of the box itself, a window of its own, are its message.
            if (caption->buddy() || caption->window() != &window)
                continue;
            // No key of its own: the captions' texts carry no access-key marker.
            caption->setBuddy(caption);
            captions_.append(caption);
        }
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide) {
            for (QLabel* caption : std::as_const(captions_))
                if (caption)
                    caption->setBuddy(nullptr);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QLabel>> captions_;
};

} // namespace

void introduceOnlyOnOpening(QWidget& window)
{
    if (!window.findChild<IntroductionHeld*>(heldName, Qt::FindDirectChildrenOnly))
        new IntroductionHeld(window);
}

} // namespace toolkit
