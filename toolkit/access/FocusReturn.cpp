#include "toolkit/access/FocusReturn.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>

namespace toolkit {

namespace {

void tellFocusReturnsBeneath(const QDialog& dialog)
{
    QWidget* beneath = dialog.parentWidget();
    QWidget* control = beneath ? beneath->window()->focusWidget() : nullptr;
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

class FocusReturn : public QObject {
public:
    explicit FocusReturn(QDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        dialog.installEventFilter(this);
        // A message box's buttons, Return and Escape among them, close it without a close event.
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            connect(box, &QMessageBox::buttonClicked, this, [this] { tellFocusReturnsBeneath(dialog_); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Close && dialog_.isVisible())
            tellFocusReturnsBeneath(dialog_);
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& dialog_;
};

} // namespace

void tellFocusReturnOnClosing(QDialog& dialog)
{
#ifndef Q_OS_WIN
    new FocusReturn(dialog);
#else
    // NVDA and Narrator follow the focus once the window beneath is active again.
    Q_UNUSED(dialog);
#endif
}

} // namespace toolkit
