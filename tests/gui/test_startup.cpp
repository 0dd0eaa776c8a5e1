#include "MainUnit.h"
#include "Program.h"
#include "TestSupport.h"
#include "Unit3.h"

#include <QtTest>

using namespace starodavki;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void createsEveryWindowHidden()
    {
        testsupport::ProgramWindows windows;
        QVERIFY(MainForm);
        QVERIFY(DlinaForm);
        QVERIFY(!DlinaForm->isVisible());
    }

    void modalWindowHidesOnClose()
    {
        testsupport::ProgramWindows windows;
        QWidget* opened = testsupport::openedBy([] { DlinaForm->ShowModal(); });
        QCOMPARE(opened, DlinaForm);
        QVERIFY(!DlinaForm->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
