#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

namespace toolkit {

// Gives screen readers the interface Accessible(Widget*) for every Widget, a
// control class of ours: installs, once per program, a factory that Qt asks
// for each object by class name. Each control calls it as it is built.
template <typename Widget, typename Accessible>
void useAccessibleInterface()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()))
                return new Accessible(static_cast<Widget*>(object));
            return nullptr;
        });
        return true;
    }();
}

// Installs, once per program, a factory that decides by more than a class name.
template <QAccessible::InterfaceFactory factory>
void useAccessibleFactory()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
}

} // namespace toolkit
