#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>

namespace testsupport {

// While it lives, the PATH names only a folder of its own holding an xdg-mime
// that prints `output` and exits with `exitCode`, or no xdg-mime at all
// (nullopt). The arguments of the last query are kept for the test.
class FakeXdgMime {
public:
    explicit FakeXdgMime(const std::optional<QByteArray>& output, int exitCode = 0)
        : path_(qgetenv("PATH"))
    {
        if (output) {
            QFile script(dir_.filePath(QStringLiteral("xdg-mime")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho \"$@\" > '" + dir_.filePath(QStringLiteral("arguments")).toUtf8() + "'\nprintf '"
                         + *output + "'\nexit " + QByteArray::number(exitCode) + "\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~FakeXdgMime() { qputenv("PATH", path_); }
    FakeXdgMime(const FakeXdgMime&) = delete;
    FakeXdgMime& operator=(const FakeXdgMime&) = delete;

    QByteArray lastArguments() const
    {
        QFile arguments(dir_.filePath(QStringLiteral("arguments")));
        return arguments.open(QIODevice::ReadOnly) ? arguments.readAll().trimmed() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

} // namespace testsupport
