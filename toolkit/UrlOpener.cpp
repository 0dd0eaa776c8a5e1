#include "toolkit/UrlOpener.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#elif defined(Q_OS_WASM)
#include <QDesktopServices>
#include <QUrl>
#else
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <signal.h>
#include <unistd.h>
#endif

namespace toolkit {

namespace {

UrlOpener& openerStorage()
{
    static UrlOpener opener;
    return opener;
}

// Runs `then` from the event loop, while the owner (without one, the
// application) lives.
void later(QWidget* owner, std::function<void()> then)
{
    QObject* context = owner ? static_cast<QObject*>(owner) : QCoreApplication::instance();
    if (then && context)
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

#ifdef Q_OS_WIN

void openOnDesktop(QWidget* owner, const QString& url, std::function<void()> nothingOpensIt)
{
    // winId() creates the native window first if it does not exist yet.
    const HWND handle = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const HINSTANCE result =
        ShellExecuteW(handle, L"open", reinterpret_cast<const wchar_t*>(url.utf16()), nullptr, nullptr, SW_SHOWNORMAL);
    // The shell's old convention: anything up to 32 is an error code.
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        later(owner, std::move(nothingOpensIt));
}

#elif defined(Q_OS_WASM)

// In a browser Qt's URL service asks the page to open the URL in a new window,
// which hands a mailto: URL to the user's mail program. Whether one opens it the
// page is never told.
void openOnDesktop(QWidget* owner, const QString& url, std::function<void()> nothingOpensIt)
{
    if (!QDesktopServices::openUrl(QUrl(url)))
        later(owner, std::move(nothingOpensIt));
}

#else

// Qt's URL service hands a URL to xdg-open, which opens it one of two ways
// (xdg-utils 1.1, as Debian ships it): on most desktops by the desktop's own
// opener (GNOME's and Cinnamon's gio, KDE's kde-open, XFCE's exo-open, ...),
// which keeps its own choice of mail program; elsewhere by its generic method,
// which takes the scheme's default from the shared MIME defaults that xdg-mime
// reads and, with none there, tries a list of web browsers, failing silently
// after them. Only there does an empty answer of xdg-mime mean that no mail
// program will open. xdg-open finds the desktop as below (its detectDE).
enum class Opener { Unknown, Desktops, Generic };

// The first places xdg-open looks, in its order: the current desktop, compared
// whole, then the variables older sessions set.
Opener openerNamedFirst()
{
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    static const QStringList withOwnOpener{
        QStringLiteral("Cinnamon"), QStringLiteral("X-Cinnamon"), QStringLiteral("ENLIGHTENMENT"),
        QStringLiteral("KDE"),      QStringLiteral("DEEPIN"),     QStringLiteral("Deepin"),
        QStringLiteral("deepin"),   QStringLiteral("MATE"),       QStringLiteral("XFCE")};
    static const QStringList generic{QStringLiteral("LXDE"), QStringLiteral("LXQt"), QStringLiteral("X-Generic")};
    if (desktop.startsWith(QLatin1String("GNOME")) || withOwnOpener.contains(desktop))
        return Opener::Desktops;
    if (generic.contains(desktop))
        return Opener::Generic;
    for (const char* session : {"KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"}) {
        if (!qEnvironmentVariableIsEmpty(session))
            return Opener::Desktops;
    }
    return Opener::Unknown;
}

// xdg-open's next questions need programs: whether GNOME's session manager is
// on the session bus, whether XFCE has marked the X root window. The query
// asks them first (probes, below); these are the places it looks after them.
Opener openerNamedLast()
{
    if (qEnvironmentVariable("DESKTOP").startsWith(QLatin1String("Enlightenment")))
        return Opener::Desktops;
    if (!qEnvironmentVariableIsEmpty("LXQT_SESSION_CONFIG"))
        return Opener::Generic;
    const QString session = qEnvironmentVariable("DESKTOP_SESSION");
    for (const char* name : {"gnome", "MATE", "xfce", "xfce4", "Xfce Session"}) {
        if (session == QLatin1String(name))
            return Opener::Desktops;
    }
    // LXDE, Lubuntu and anything else: the generic method.
    return Opener::Generic;
}

// In a sandbox Qt hands the request to the desktop portal, and so would
// xdg-open; neither can see the desktop's registrations. The runtime folder
// counts only when named by an absolute path: unset or relative, it would
// let a file in the working folder decide.
bool inSandbox()
{
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("flatpak-info")));
}

// xdg-open's probes for GNOME and XFCE, word for word; either found answers
// with the desktop's name, a non-empty answer like a mail program's. Then
// xdg-mime answers.
constexpr char probesThenXdgMime[] =
    "dbus-send --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
    "org.freedesktop.DBus.GetNameOwner string:org.gnome.SessionManager >/dev/null 2>&1 && { echo gnome; exit 0; }\n"
    "xprop -root _DT_SAVE_MODE 2>/dev/null | grep ' = \"xfce4\"$' >/dev/null 2>&1 && { echo xfce; exit 0; }\n"
    "xprop -root 2>/dev/null | grep -i '^xfce_desktop_window' >/dev/null 2>&1 && { echo xfce; exit 0; }\n"
    "exec xdg-mime query default \"$1\"\n";

// One question to the desktop before a request, asked without blocking: the
// program's own event loop goes on while the query runs. It is a child of the
// request's owner (or of the application), so that it goes with it, and its
// processes go with it: the query leads a process group of its own, since the
// programs it starts start others (xdg-mime is a script), which killing the
// query alone would leave running. Once it has decided, it deletes itself.
class DesktopQuery : public QObject {
public:
    DesktopQuery(QWidget* owner, const QUrl& url, std::function<void()> nothingOpensIt, const QString& program,
                 const QStringList& arguments)
        : owner_(owner), url_(url), nothingOpensIt_(std::move(nothingOpensIt))
    {
        setParent(owner ? static_cast<QObject*>(owner) : QCoreApplication::instance());
        process_ = new QProcess(this);
        process_->setStandardInputFile(QProcess::nullDevice());
        process_->setStandardErrorFile(QProcess::nullDevice());
        process_->setChildProcessModifier([] { ::setpgid(0, 0); });
        connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
            // Only a clear empty answer counts as none.
            decide(status == QProcess::NormalExit && exitCode == 0
                   && process_->readAllStandardOutput().trimmed().isEmpty());
            deleteLater();
        });
        // Without the program, or without a way to start it, the request goes out as it always did.
        connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            decide(false);
            deleteLater();
        });
        patience_.setSingleShot(true);
        connect(&patience_, &QTimer::timeout, this, [this] {
            decide(false);
            // Done once the killed query has ended.
            end();
        });
        patience_.start(patienceMs);
        process_->start(program, arguments);
    }

    ~DesktopQuery() override
    {
        // Gone with its owner while the query runs: nothing is sent, and the
        // query is ended. A killed process ends at once; taking its exit here
        // keeps Qt from waiting on it itself.
        if (process_->state() != QProcess::NotRunning) {
            process_->disconnect(this);
            end();
            process_->waitForFinished(reapMs);
        }
    }

private:
    // Kills the query's whole group. Until the query has been reaped its id
    // names no other group; a query not yet in its own group has started
    // nothing, so killing it alone is enough then. A program that has left the
    // group on purpose (a session bus started on demand) is left to run.
    void end()
    {
        const auto id = static_cast<pid_t>(process_->processId());
        if (id <= 0 || ::kill(-id, SIGKILL) != 0)
            process_->kill();
    }

    void decide(bool nothingOpens)
    {
        if (decided_)
            return;
        decided_ = true;
        patience_.stop();
        if (nothingOpens || !QDesktopServices::openUrl(url_))
            later(owner_, std::move(nothingOpensIt_));
    }

    // A desktop that has not answered by then is taken to have a mail program.
    static constexpr int patienceMs = 3000;
    static constexpr int reapMs = 1000;
    QWidget* owner_;
    QUrl url_;
    std::function<void()> nothingOpensIt_;
    QProcess* process_;
    QTimer patience_;
    bool decided_ = false;
};

void openOnDesktop(QWidget* owner, const QString& url, std::function<void()> nothingOpensIt)
{
    // Qt's URL service: the desktop's handler, or the portal from a sandbox.
    // It percent-encodes what a URL may not carry as it is (the Cyrillic subject).
    const QUrl request(url);
    const QString query = QStringLiteral("x-scheme-handler/") + request.scheme();
    Opener opener = inSandbox() ? Opener::Desktops : openerNamedFirst();
    if (opener == Opener::Unknown && openerNamedLast() == Opener::Desktops)
        opener = Opener::Desktops;
    if (opener == Opener::Desktops) {
        if (!QDesktopServices::openUrl(request))
            later(owner, std::move(nothingOpensIt));
        return;
    }
    if (opener == Opener::Generic)
        new DesktopQuery(owner, request, std::move(nothingOpensIt), QStringLiteral("xdg-mime"),
                         {QStringLiteral("query"), QStringLiteral("default"), query});
    else
        new DesktopQuery(owner, request, std::move(nothingOpensIt), QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QString::fromLatin1(probesThenXdgMime), QStringLiteral("sh"), query});
}

#endif

} // namespace

void openUrl(QWidget* owner, const QString& url, std::function<void()> nothingOpensIt)
{
    if (const UrlOpener& opener = openerStorage()) {
        if (!opener(owner, url))
            later(owner, std::move(nothingOpensIt));
        return;
    }
    openOnDesktop(owner, url, std::move(nothingOpensIt));
}

void setUrlOpener(UrlOpener opener) { openerStorage() = std::move(opener); }

} // namespace toolkit
