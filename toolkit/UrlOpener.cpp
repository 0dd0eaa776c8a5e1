#include "toolkit/UrlOpener.h"

#include "toolkit/MessageReport.h"

#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#endif

namespace toolkit {

namespace {

UrlOpener& openerStorage()
{
    static UrlOpener opener;
    return opener;
}

#ifdef Q_OS_WIN

bool openOnDesktop(QWidget* owner, const QString& url)
{
    // winId() creates the native window first if it does not exist yet.
    const HWND handle = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const HINSTANCE result =
        ShellExecuteW(handle, L"open", reinterpret_cast<const wchar_t*>(url.utf16()), nullptr, nullptr, SW_SHOWNORMAL);
    // The shell's old convention: anything up to 32 is an error code.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

#else

// A sandbox cannot see the desktop's registrations; Qt asks the portal there.
bool inSandbox() { return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP"); }

// xdg-open itself reports a missing handler only after trying every browser it
// knows, on stderr, and Qt does not wait for it; so ask first. Only a clear
// empty answer counts as none: without xdg-mime, or if it fails or hangs,
// the request goes out as it always did.
bool desktopHasNoHandlerFor(const QString& scheme)
{
    if (inSandbox())
        return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    constexpr int patienceMs = 5000;
    if (!query.waitForFinished(patienceMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && query.readAllStandardOutput().trimmed().isEmpty();
}

bool openOnDesktop(QWidget* owner, const QString& url)
{
    Q_UNUSED(owner);
    // Qt's URL service: the desktop's handler, or the portal from a sandbox.
    // It percent-encodes what a URL may not carry as it is (the Cyrillic subject).
    const QUrl request(url);
    if (desktopHasNoHandlerFor(request.scheme()))
        return false;
    return QDesktopServices::openUrl(request);
}

#endif

} // namespace

bool openUrl(QWidget* owner, const QString& url)
{
    if (const UrlOpener& opener = openerStorage())
        return opener(owner, url);
    return openOnDesktop(owner, url);
}

void setUrlOpener(UrlOpener opener) { openerStorage() = std::move(opener); }

void showCopyable(QWidget* owner, const QString& text, const QString& toCopy)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setInformativeText(toCopy);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace toolkit
