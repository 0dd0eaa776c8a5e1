#include "toolkit/RegionalSettings.h"

#include <QCoreApplication>
#include <QEvent>

namespace toolkit {

RegionalSettings::RegionalSettings(LocaleSource source) : source_(std::move(source))
{
    reread();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

RegionalSettings& RegionalSettings::instance()
{
    static RegionalSettings settings;
    return settings;
}

void RegionalSettings::setLocaleSource(LocaleSource source)
{
    source_ = std::move(source);
    reread();
}

bool RegionalSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Qt tells every window of a settings change; reading once per event is cheap.
    if (event->type() == QEvent::LocaleChange)
        reread();
    return QObject::eventFilter(watched, event);
}

void RegionalSettings::reread()
{
    const QString point = source_().decimalPoint();
    // The first character only, and "." when the settings give none.
    separator_ = point.isEmpty() ? u'.' : point.front().unicode();
}

} // namespace toolkit
