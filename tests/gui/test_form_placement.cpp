#include "toolkit/Form.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

// Where a form reopens. Only a real window manager, which frames the window and
// places it as it shows, races the program; without one (the offscreen and
// minimal platforms) any placement code passes, so the test refuses to run
// there. It runs on X11 with openbox (test_form_placement_x11) and on Windows.

namespace {

// Shows the window modally, lets `whileOpen` act once it is up, then closes it
// as the user would. Returns whether it opened.
bool openedAndClosed(toolkit::Form& window, const std::function<void()>& whileOpen = {})
{
    bool opened = false;
    QObject thisCall;
    QTimer::singleShot(0, &thisCall, [&] {
        opened = QApplication::activeModalWidget() == &window;
        if (whileOpen)
            whileOpen();
        window.close();
    });
    window.ShowModal();
    return opened;
}

// On a real desktop the window manager places a window before it shows it;
// a busy one takes its time.
bool shownAndSettled(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window, 30000))
        return false;
    QTest::qWait(10);
    return true;
}

} // namespace

class FormPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            QSKIP(qPrintable(QStringLiteral("no window manager on the %1 platform: nothing to race").arg(platform)));
    }

    void reopensWhereItWasLeft_data()
    {
        QTest::addColumn<toolkit::Frame>("frame");
        QTest::addColumn<bool>("movedWhileOpen");
        QTest::newRow("dialog, left where it opened") << toolkit::Frame::Dialog << false;
        QTest::newRow("sizeable, left where it opened") << toolkit::Frame::Sizeable << false;
        QTest::newRow("dialog, moved by the user") << toolkit::Frame::Dialog << true;
        QTest::newRow("sizeable, moved by the user") << toolkit::Frame::Sizeable << true;
    }

    // This is the race that made windows creep down by their title bar now and then.
    void reopensWhereItWasLeft()
    {
        QFETCH(toolkit::Frame, frame);
        QFETCH(bool, movedWhileOpen);
        toolkit::Form window(QStringLiteral("Form"), QStringLiteral("Меры объема"), QSize(433, 207), frame);
        QRect firstPlace;
        QVERIFY(openedAndClosed(window, [&] {
            QVERIFY(shownAndSettled(window));
            if (movedWhileOpen) {
                const QPoint target = window.pos() + QPoint(-37, 23);
                window.move(target);
                QTRY_COMPARE(window.pos(), target);
            }
            firstPlace = window.geometry();
        }));
        const int reopenings = qEnvironmentVariableIntValue("FORM_REOPENINGS") > 0
                                   ? qEnvironmentVariableIntValue("FORM_REOPENINGS")
                                   : 20;
        int moved = 0;
        QRect place;
        for (int i = 0; i < reopenings; ++i) {
            QVERIFY(openedAndClosed(window, [&] {
                QVERIFY(shownAndSettled(window));
                place = window.geometry();
            }));
            if (place != firstPlace)
                ++moved;
        }
        QVERIFY2(moved == 0, qPrintable(QStringLiteral("%1 of %2 reopenings moved the window, last to %3,%4 from %5,%6")
                                            .arg(moved)
                                            .arg(reopenings)
                                            .arg(place.x())
                                            .arg(place.y())
                                            .arg(firstPlace.x())
                                            .arg(firstPlace.y())));
    }
};

QTEST_MAIN(FormPlacementTest)
#include "test_form_placement.moc"
