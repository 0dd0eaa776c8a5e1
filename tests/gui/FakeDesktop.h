#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDesktopServices>
#include <QFile>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace testsupport {

// Stands in for the desktop's mail program behind Qt's URL service, which
// hands it every mailto: request while it lives (QDesktopServices'
// handler), and remembers them.
class MailHandler : public QObject {
    Q_OBJECT
public:
    MailHandler() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// While it lives, the PATH names only a folder of its own holding an xdg-mime
// that prints `output` and exits with `exitCode`, or no xdg-mime at all
// (nullopt); given `silentSeconds`, it answers nothing for that long (then
// nothing at all). Of the variables by which xdg-open tells desktops apart
// (XDG_CURRENT_DESKTOP, DESKTOP_SESSION...), only those in `session`
// ("NAME=value") are set; without dbus-send and xprop on the PATH, xdg-open's
// probes find no desktop either. The arguments of the last query and the
// process id of the last xdg-mime started are kept for the test.
class FakeXdgMime {
public:
    explicit FakeXdgMime(const std::optional<QByteArray>& output, int exitCode = 0, int silentSeconds = 0,
                         const QByteArrayList& session = {})
    {
        if (output) {
            QFile script(dir_.filePath(QStringLiteral("xdg-mime")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho \"$@\" > '" + path("arguments") + "'\necho $$ > '" + path("pid") + "'\n");
            if (silentSeconds > 0)
                script.write("exec /bin/sleep " + QByteArray::number(silentSeconds) + "\n");
            script.write("printf '" + *output + "'\nexit " + QByteArray::number(exitCode) + "\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        set("PATH", dir_.path().toUtf8());
        for (const char* name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "MATE_DESKTOP_SESSION_ID", "DESKTOP", "LXQT_SESSION_CONFIG", "DESKTOP_SESSION", "SNAP",
                                 "XDG_RUNTIME_DIR"}) {
            QByteArray value;
            for (const QByteArray& variable : session) {
                if (variable.startsWith(QByteArray(name) + '='))
                    value = variable.mid(qsizetype(qstrlen(name)) + 1);
            }
            set(name, value);
        }
    }
    ~FakeXdgMime()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    FakeXdgMime(const FakeXdgMime&) = delete;
    FakeXdgMime& operator=(const FakeXdgMime&) = delete;

    QByteArray lastArguments() const { return contents("arguments").trimmed(); }
    qint64 lastProcessId() const { return contents("pid").trimmed().toLongLong(); }

    // Puts on the PATH a `program` (dbus-send, xprop, or xdg-mime in place of
    // the one above) that starts a child sleeping for a minute and waits for
    // it, as a real one's own children may keep it waiting.
    void addWaitingProgram(const QString& program)
    {
        QFile script(dir_.filePath(program));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n/bin/sleep 60 &\necho $! > '" + path("child") + "'\nwait\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The process id of that program's child, once started.
    qint64 childProcessId() const { return contents("child").trimmed().toLongLong(); }

private:
    QByteArray path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toUtf8(); }

    QByteArray contents(const char* name) const
    {
        QFile file(QString::fromUtf8(path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sets (an empty value: unsets) a variable until the end, as it was before.
    void set(const char* name, const QByteArray& value)
    {
        saved_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir dir_;
    QList<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace testsupport
