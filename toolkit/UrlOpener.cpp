#include "toolkit/UrlOpener.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QProcess>
#endif

namespace toolkit {

namespace {

UrlOpener& openerStorage()
{
    static UrlOpener opener;
    return opener;
}

void openOnDesktop(QWidget* owner, const QString& url)
{
#ifdef Q_OS_WIN
    // winId() creates the native window first if it does not exist yet.
    const HWND handle = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    ShellExecuteW(handle, L"open", reinterpret_cast<const wchar_t*>(url.utf16()), nullptr, nullptr, SW_SHOWNORMAL);
#else
    Q_UNUSED(owner);
    // The URL goes over as one argument, never through a shell.
    QProcess::startDetached(QStringLiteral("xdg-open"), {url});
#endif
}

} // namespace

void openUrl(QWidget* owner, const QString& url)
{
    if (const UrlOpener& opener = openerStorage()) {
        opener(owner, url);
        return;
    }
    openOnDesktop(owner, url);
}

void setUrlOpener(UrlOpener opener) { openerStorage() = std::move(opener); }

} // namespace toolkit
