// The program hands its real command line to Qt: Qt's own options work, and
// anything else is ignored. Run with QT_QPA_PLATFORM naming another platform
// than the -platform option below, so that only the command line can win.
#include "app/MainUnit.h"
#include "app/Program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

QString platformInUse;

// Runs as the application object is built: closes the main window once the
// program's message loop runs, noting the platform Qt chose.
void closeOnceRunning()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (!starodavki::MainForm || !starodavki::MainForm->isVisible())
            return;
        poll->stop();
        platformInUse = QGuiApplication::platformName();
        starodavki::MainForm->close();
    });
    poll->start(10);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeOnceRunning)

int main()
{
    char program[] = "starodavki";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char unknownOption[] = "--no-such-option";
    char file[] = "quantities.txt";
    char* arguments[] = {program, platformOption, platform, unknownOption, file, nullptr};
    int count = 5;
    const int exitCode = starodavki::RunProgram(count, arguments);
    if (exitCode != 0 || platformInUse != QStringLiteral("offscreen")) {
        std::fprintf(stderr, "exit code %d, platform \"%s\"\n", exitCode, qPrintable(platformInUse));
        return 1;
    }
    return 0;
}
