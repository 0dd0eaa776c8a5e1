#include "toolkit/RegionalSettings.h"

#include <QCoreApplication>
#include <QEvent>

#include <iterator>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace toolkit {

namespace {

#ifdef Q_OS_WIN
// The separator as the user set it. The registry value comes first: it is what the
// regional settings write, while some implementations of the locale functions
// (wine's) keep the value a process started with. Qt's system locale is read once.
QString userDecimalPoint()
{
    wchar_t text[16] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr,
                     text, &size) == ERROR_SUCCESS && text[0] != L'\0')
        return QString::fromWCharArray(text);
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, int(std::size(text))) > 0)
        return QString::fromWCharArray(text);
    return {};
}

bool announcesRegionalSettings(const MSG& message)
{
    return message.message == WM_SETTINGCHANGE && message.lParam != 0 &&
           lstrcmpiW(reinterpret_cast<const wchar_t*>(message.lParam), L"intl") == 0;
}
#else
QString userDecimalPoint() { return QLocale::system().decimalPoint(); }
#endif

} // namespace

RegionalSettings::RegionalSettings(LocaleSource source) : source_(std::move(source))
{
    reread();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        app->installNativeEventFilter(this);
    }
}

RegionalSettings::~RegionalSettings()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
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

bool RegionalSettings::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
#ifdef Q_OS_WIN
    // Qt passes the announcement on to no one; it comes once per top-level window.
    if (eventType == "windows_generic_MSG" && announcesRegionalSettings(*static_cast<const MSG*>(message)))
        reread();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

void RegionalSettings::reread()
{
    const QString point = source_ ? source_().decimalPoint() : userDecimalPoint();
    // The first character only, and "." when the settings give none.
    separator_ = point.isEmpty() ? u'.' : point.front().unicode();
}

} // namespace toolkit
