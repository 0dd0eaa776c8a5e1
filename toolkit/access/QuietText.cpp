#include "toolkit/access/QuietText.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace toolkit {

namespace {

// How many times each control has been quieted and not yet let speak again.
QHash<const QObject*, int>& quietControls()
{
    static QHash<const QObject*, int> controls;
    return controls;
}

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

QAccessible::UpdateHandler& passedOn()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

void filterUpdate(QAccessibleEvent* event)
{
    if (isTextEvent(event->type()) && quietControls().contains(event->object()))
        return;
    if (QAccessible::UpdateHandler next = passedOn()) {
        next(event);
        return;
    }
    // Qt's own way to the readers is taken with no handler installed; whatever
    // handler is installed now goes back in after.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// Quiets a text field while it handles losing the focus, and until the
// events that follow from it have been handled.
class QuietOnLeaving : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (QObject* field = textFieldOf(watched)) {
                quietTextEvents(field, true);
                QTimer::singleShot(0, this, [field = QPointer<QObject>(field)] {
                    if (field)
                        quietTextEvents(field, false);
                });
            }
        return QObject::eventFilter(watched, event);
    }

private:
    // An editable combo box hands its focus news to its text field directly.
    static QObject* textFieldOf(QObject* watched)
    {
        if (qobject_cast<QLineEdit*>(watched) || qobject_cast<QTextEdit*>(watched))
            return watched;
        auto* box = qobject_cast<QComboBox*>(watched);
        return box ? box->lineEdit() : nullptr;
    }
};

} // namespace

void quietSelectionDroppedOnLeaving()
{
    [[maybe_unused]] static const bool installed = [] {
        qApp->installEventFilter(new QuietOnLeaving(qApp));
        return true;
    }();
}

void quietTextEvents(QObject* control, bool quiet)
{
    [[maybe_unused]] static const bool installed = [] {
        passedOn() = QAccessible::installUpdateHandler(filterUpdate);
        return true;
    }();
    int& times = quietControls()[control];
    times += quiet ? 1 : -1;
    if (times <= 0)
        quietControls().remove(control);
}

} // namespace toolkit
