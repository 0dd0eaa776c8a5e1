#include "app/MainUnit.h"
#include "app/Program.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/RegionalSettings.h"
#include "conversion/Unit3.h"

#include <QLineEdit>
#include <QPushButton>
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

    // Escape closes nothing, and Enter presses a push button only when it has the focus.
    void keysInSecondaryWindows()
    {
        testsupport::ProgramWindows windows;
        testsupport::MessageRecorder messages;
        bool stillOpenAfterEscape = false;
        testsupport::openedBy([] { DlinaForm->ShowModal(); },
                              [&](QWidget* window) {
                                  QTest::keyClick(window, Qt::Key_Escape);
                                  stillOpenAfterEscape = window->isVisible();
                                  auto* quantity = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                                  quantity->setFocus();
                                  quantity->setText(QStringLiteral("1"));
                                  QTest::keyClick(quantity, Qt::Key_Return);
                                  QCOMPARE(messages.messages().size(), 0);
                                  auto* convert = window->findChild<QPushButton*>(QStringLiteral("Button1"));
                                  convert->setFocus();
                                  QTest::keyClick(convert, Qt::Key_Return);
                              });
        QVERIFY(stillOpenAfterEscape);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().front().text, QStringLiteral("Надо ввести меру"));
    }

    // The separator is the user's setting at start, and follows the system's
    // announcement of changed settings while the program runs.
    void decimalSeparatorFollowsAnnouncedChanges()
    {
        testsupport::ProgramWindows windows;
        QLocale current(QLocale::English);
        auto& settings = toolkit::RegionalSettings::instance();
        settings.setLocaleSource([&current] { return current; });
        QCOMPARE(settings.decimalSeparator(), u'.');

        current = QLocale(QLocale::Russian);
        QCOMPARE(settings.decimalSeparator(), u'.'); // not until announced
        QEvent announcement(QEvent::LocaleChange);
        QCoreApplication::sendEvent(MainForm, &announcement);
        QCOMPARE(settings.decimalSeparator(), u',');

        settings.setLocaleSource([] { return QLocale::system(); });
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
