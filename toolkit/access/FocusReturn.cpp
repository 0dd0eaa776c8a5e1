#include "toolkit/access/FocusReturn.h"

#include <QAccessible>
#include <QWidget>

namespace toolkit {

void tellFocusReturns(QWidget* window)
{
    QWidget* control = window ? window->window()->focusWidget() : nullptr;
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace toolkit
