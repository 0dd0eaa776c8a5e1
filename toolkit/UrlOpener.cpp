#include "toolkit/UrlOpener.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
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
    // Qt's URL service: the desktop's handler, or the portal from a sandbox.
    // It percent-encodes what a URL may not carry as it is (the Cyrillic subject).
    QDesktopServices::openUrl(QUrl(url));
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
