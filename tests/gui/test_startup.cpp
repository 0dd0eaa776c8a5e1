/*
 * Drives the program's real windows through Qt Test and checks start-up, colours, Russian texts,
 * message boxes, keys and the decimal separator. The first test runs the program's whole window
 * sequence; the later ones build a ProgramWindows object as a local, and reach the windows through
 * global pointers such as DlinaForm or by object name. Boxes are examined in two ways: ShownBox
 * copies a real one while it is open, and MessageRecorder collects messages without a box being
 * read. Palette and locale changes are process-wide, so scope guards undo them before the next
 * test.
 */
#include "about/Unit1.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "conversion/Unit3.h"
#include "reference/Unit13.h"
#include "reference/Unit2.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/RegionalSettings.h"
#include "toolkit/ToolkitTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <map>
#include <memory>

using namespace starodavki;

namespace {

// What Qt sets on the application when the desktop uses a dark colour scheme.
QPalette darkDesktopPalette()
{
    // QPalette takes its colours by position: window text, button, light, dark, mid, text, bright
    // text, base, window. So 220 serves as both kinds of text, 53 as button and window, and 42 as
    // the ground of edit fields.
    const QColor light(220, 220, 220);
    const QColor window(53, 53, 53);
    return QPalette(light, window, QColor(80, 80, 80), QColor(30, 30, 30), QColor(60, 60, 60), light, Qt::white,
                    QColor(42, 42, 42), window);
}

// A control as its window shows it: its rectangle cut from the window's picture.
QImage shownArea(QWidget* control)
{
    QWidget* window = control->window();
    // The whole window is grabbed and then cut, so a control that paints no background of its own
    // still appears on what lies behind it.
    return window->grab().toImage().copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

// What a real message box showed, read while it was open.
struct ShownBox {
    // Stays false until read() meets a message box, so a test can tell a box with default-looking
    // values from no box at all.
    bool seen = false;
    QString caption, text, button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    QSize size;
    QRect frame;
    int buttons = 0;

    void read(QWidget* window)
    {
        // The cast gives null for any other kind of window, and the record then keeps the values
        // it had.
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box)
            return;
        seen = true;
        caption = box->windowTitle();
        icon = box->icon();
        text = box->text();
        buttons = int(box->buttons().size());
        // value(0) gives null on an empty list, so front() is reached only when the box has a
        // button.
        button = box->buttons().value(0) ? box->buttons().front()->text() : QString();
        owner = box->parentWidget();
        size = box->frameGeometry().size();
        frame = box->frameGeometry();
    }
};

// Lightness runs from 0 for black to 255 for white. An image without pixels gives 255.
int darkestLightness(const QImage& image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

// Counts exact pixel values, so a flat fill wins over the many shades of smoothed letters. The
// image must have at least one pixel, since the largest entry is dereferenced. On a tie the lower
// pixel value wins, because the map is ordered and max_element keeps the first.
QColor commonestColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// Hidden windows are found too, as Qt lists top-level widgets whether shown or not. Gives null
// when no name matches.
QWidget* windowNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // The program's own sequence: the main window is on the screen before the
    // others are built, every window exists once the loop runs, and closing
    // the main window ends the loop with 0 and destroys them all.
    void startUpShowsTheMainWindowFirst()
    {
        struct FirstShowing : QObject {
            bool seen = false;
            bool othersBuilt = false;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // MainForm is read afresh at each event because the window does not exist yet when
                // the filter is installed. Only its first Show counts, the moment at which the
                // other windows must still be missing.
                if (event->type() == QEvent::Show && watched == MainForm && !seen) {
                    seen = true;
                    othersBuilt = EmailForm || DrugieMeryForm;
                }
                // False passes the event on, so watching does not alter the start-up.
                return false;
            }
        } firstShowing;
        // A filter on the application object sees events for the other objects of the main thread,
        // which is needed here as the window to watch has yet to be built.
        qApp->installEventFilter(&firstShowing);
        bool allBuiltInLoop = false;
        QTimer whenLoopRuns;
        connect(&whenLoopRuns, &QTimer::timeout, this, [&] {
            // Ticks are ignored until start-up has got this far. The DrugieMeryForm test comes
            // first, so MainForm is not dereferenced on a tick before the windows exist.
            if (!DrugieMeryForm || !MainForm->isVisible() || QApplication::activeModalWidget())
                return;
            // Stopped before the action runs, so that no further tick can come in while the
            // windows are closing.
            whenLoopRuns.stop();
            allBuiltInLoop = EmailForm && TabMeraForm && DlinaForm && DrugieMeryForm;
            MainForm->N3->trigger();
        });
        whenLoopRuns.start(10);

        // Blocks until the loop ends; the timer started above can fire only once events are being
        // processed in here.
        const int exitCode = RunWindows();

        qApp->removeEventFilter(&firstShowing);
        QCOMPARE(exitCode, 0);
        QVERIFY(firstShowing.seen);
        QVERIFY(!firstShowing.othersBuilt);
        QVERIFY(allBuiltInLoop);
        // The global pointers must be null again, not left pointing at destroyed windows.
        QVERIFY(!MainForm && !EmailForm && !DlinaForm && !DrugieMeryForm);
    }

    // Text on the program's fills stays dark under a dark desktop scheme, and
    // the fills keep their colours.
    void textStaysDarkUnderADarkDesktopScheme_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("banner on white") << "MainForm" << "Label6";
        QTest::newRow("caption on grey") << "MainForm" << "Label1";
        QTest::newRow("slogan on white") << "MainForm" << "Label7";
        QTest::newRow("conversion heading") << "DlinaForm" << "Label7";
        QTest::newRow("conversion choices") << "DlinaForm" << "RadioGroup1";
        QTest::newRow("reference page") << "TabMeraForm" << "RichEdit1";
    }

    void textStaysDarkUnderADarkDesktopScheme()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        // The palette is set before the windows are built, so they meet it as they would at
        // program start. The guard puts the old one back even when a check returns early.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkDesktopPalette());
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // Declared outside the block so that the picture outlives the windows, which are destroyed
        // before the colours are judged.
        QImage shown;
        {
            testsupport::ProgramWindows windows;
            QWidget* form = windowNamed(window);
            QVERIFY(form);
            form->show();
            auto* widget = form->findChild<QWidget*>(control);
            QVERIFY(widget);
            shown = shownArea(widget);
            form->hide();
        }
        // The fill covers more of a control than its letters do, so the commonest colour stands
        // for it. A fill taken from the dark palette, at 53, would fail the limit of 200; text
        // left at the palette's 220 on a white fill would fail the limit of 80 below.
        const QColor fill = commonestColour(shown);
        QVERIFY2(fill.lightness() > 200, qPrintable(QStringLiteral("fill ") + fill.name()));
        const int text = darkestLightness(shown);
        QVERIFY2(text < 80, qPrintable(QStringLiteral("text lightness %1").arg(text)));
    }

    // Qt's own texts in Russian, whatever the locale; a missing translation changes nothing.
    void qtsOwnTextsAreRussian()
    {
        testsupport::ProgramWindows windows;
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        // A menu text may carry its shortcut after a tab, as in "&Undo\tCtrl+Z". Only the part
        // before the tab is compared, so shortcuts do not matter.
        for (QAction* item : menu->actions())
            items << item->text().section(u'\t', 0, 0);
        QVERIFY2(items.contains(QStringLiteral("&Отменить действие")), qPrintable(items.join(u'|')));
        QVERIFY(items.contains(QStringLiteral("В&ставить")));

        // Loading a translation that does not exist must report false, from Qt's directory and
        // from the resources alike. The Russian texts must still be there afterwards.
        QVERIFY(!toolkit::useToolkitTexts(QStringLiteral("qtbase_zz"), toolkit::qtTranslationsDirectory()));
        QVERIFY(!toolkit::useToolkitTexts(QStringLiteral("qtbase_zz"), QStringLiteral(":/translations")));
        QVERIFY(starodavki::UseQtTexts());
        // A new menu is needed, since the first one took its texts when it was created.
        const std::unique_ptr<QMenu> again(edit.createStandardContextMenu());
        QCOMPARE(again->actions().front()->text().section(u'\t', 0, 0), QStringLiteral("&Отменить действие"));
    }

    // The real boxes, one of each kind, raised from the length window.
    void advisoryBox()
    {
        testsupport::ProgramWindows windows;
        ShownBox box;
        // The expected icon is NoIcon, which is also ShownBox's default. Starting from Critical
        // means the comparison below passes only if the icon was really read.
        box.icon = QMessageBox::Critical;
        box.owner = DlinaForm;
        // The calls are nested: the outer one opens the length window, and its callback presses
        // the button and reads the box raised from there. No quantity has been entered, hence the
        // request for a number.
        testsupport::openedBy([] { DlinaForm->ShowModal(); }, [&](QWidget* window) {
            auto* convert = window->findChild<QPushButton*>(QStringLiteral("Button1"));
            testsupport::openedBy([convert] { convert->click(); }, [&](QWidget* shown) { box.read(shown); });
        });
        QVERIFY(box.seen);
        QCOMPARE(box.caption, QStringLiteral("Стародавки"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.text, QStringLiteral("Надо ввести число"));
        QCOMPARE(box.buttons, 1);
        QCOMPARE(box.button, QStringLiteral("OK"));
        QCOMPARE(box.owner, static_cast<QWidget*>(DlinaForm));
        // Owned, and still in the middle of the desktop rather than over its owner.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        // Two pixels across and down together are allowed, as integer centres round: 1 and 1 pass,
        // 2 and 1 do not.
        QVERIFY2((box.frame.center() - desktop.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.frame.x()).arg(box.frame.y())));
    }

    // Each box belongs to the window whose button was pressed, whichever window
    // has the keyboard focus, or none.
    void boxesBelongToTheWindowWhoseButtonWasPressed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("quantity");
        // An empty quantity brings the advisory, an unreadable one the error report. 1e309 is well
        // formed but beyond the largest double, about 1.8e308.
        QTest::newRow("advisory, length window") << "DlinaForm" << "Edit1" << "Button1" << "";
        QTest::newRow("error report, length window") << "DlinaForm" << "Edit1" << "Button1" << "abc";
        QTest::newRow("advisory, volume window") << "ObjemForm" << "Edit3" << "Button3" << "";
        QTest::newRow("error report, volume window") << "ObjemForm" << "Edit3" << "Button3" << "1e309";
    }

    void boxesBelongToTheWindowWhoseButtonWasPressed()
    {
        QFETCH(QString, window);
        QFETCH(QString, quantityBox);
        QFETCH(QString, button);
        QFETCH(QString, quantity);
        testsupport::ProgramWindows windows;
        testsupport::MessageRecorder messages;
        // The window is found but not shown, so the owner cannot be derived from focus. click()
        // works on a hidden button as long as it is enabled.
        QWidget* form = windowNamed(window);
        QVERIFY(form);
        form->findChild<QLineEdit*>(quantityBox)->setText(quantity);
        form->findChild<QPushButton*>(button)->click();
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().front().owner, form);
    }

    void errorReportBox_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shownStart");
        QTest::addColumn<QString>("shownEnd");
        // Begins with the closing quotation mark, so the expected starts and ends join up with it
        // directly.
        const QString tail = QStringLiteral("' is not a valid floating point value.");
        // U+200E gives the message a left-to-right start, while U+2066 and U+2069 isolate the
        // quoted text, keeping its direction from affecting the words around it.
        QTest::newRow("letters") << "abc" << QString(QStringLiteral("\u200E'\u2066abc\u2069") + tail) << tail;
        // Typed direction marks turn only the quoted text round, not the message.
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202E123") << QString(QStringLiteral("\u200E'\u2066\u202E123\u2069") + tail) << tail;
        // Ten characters repeated 100,000 times make the million. The first eight are expected as
        // "12 3␊567" and the last eight as " 3␊5678 ", with each line break shown as the visible
        // sign U+240A. What stands between them is left open.
        QString pasted;
        for (int k = 0; k < 100'000; ++k)
            pasted += QStringLiteral("12 3\n5678 ");
        const QString start = pasted.left(8).replace(u'\n', u'\u240A');
        const QString end = pasted.right(8).replace(u'\n', u'\u240A');
        QTest::newRow("a million characters") << pasted << QString(QStringLiteral("\u200E'\u2066") + start)
                                              << QString(end + QStringLiteral("\u2069") + tail);
    }

    void errorReportBox()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, shownStart);
        QFETCH(QString, shownEnd);
        testsupport::ProgramWindows windows;
        ShownBox box;
        QWidget* activeWindow = nullptr;
        testsupport::openedBy([] { DlinaForm->ShowModal(); }, [&](QWidget* window) {
            // Without this wait activeWindow could be read too early. A failed check here returns
            // from the callback only, and the test then fails on box.seen.
            QVERIFY(QTest::qWaitForWindowActive(window));
            activeWindow = QApplication::activeWindow();
            // With a measure chosen, the quantity is the one entry left to complain about.
            window->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(7);
            window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->insert(quantity);
            auto* convert = window->findChild<QPushButton*>(QStringLiteral("Button1"));
            testsupport::openedBy([convert] { convert->click(); }, [&](QWidget* shown) { box.read(shown); });
        });
        QVERIFY(box.seen);
        QCOMPARE(box.caption, QStringLiteral("Стародавки"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.startsWith(shownStart), qPrintable(box.text.left(200)));
        QVERIFY2(box.text.endsWith(shownEnd), qPrintable(box.text.right(200)));
        // The fixed parts take 42 characters: 3 before the quoted text, 1 after it and 38 in the
        // tail. That leaves at most 77 for the quantity, so a million must be shortened, while
        // "abc" gives 45.
        QVERIFY(box.text.size() < 120);
        QCOMPARE(box.buttons, 1);
        QCOMPARE(box.button, QStringLiteral("OK"));
        QCOMPARE(box.owner, activeWindow);
        QCOMPARE(box.owner, static_cast<QWidget*>(DlinaForm));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(box.size.width() <= screen.width() && box.size.height() <= screen.height());
    }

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
        // Closing must hide the window rather than delete it, since the same object is reached
        // through DlinaForm afterwards.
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
                                  // Enter in the quantity field must not press the button: a press
                                  // would already have recorded a message, as no measure is
                                  // chosen.
                                  QCOMPARE(messages.messages().size(), 0);
                                  auto* convert = window->findChild<QPushButton*>(QStringLiteral("Button1"));
                                  convert->setFocus();
                                  QTest::keyClick(convert, Qt::Key_Return);
                              });
        QVERIFY(stillOpenAfterEscape);
        QCOMPARE(messages.messages().size(), 1);
        // The quantity is 1 by now, so the missing measure is what the single message names.
        QCOMPARE(messages.messages().front().text, QStringLiteral("Надо ввести меру"));
    }

    // The separator is the user's setting at start, and follows the system's
    // announcement of changed settings while the program runs.
    void decimalSeparatorFollowsAnnouncedChanges()
    {
        testsupport::ProgramWindows windows;
        // The locale source below refers to this variable, so it must outlive that source. The
        // guard is declared later and therefore runs first, replacing the source before the
        // variable goes.
        QLocale current(QLocale::English);
        auto& settings = toolkit::RegionalSettings::instance();
        // Back to the system's locale however the test ends, or the next tests read English.
        const auto restore = qScopeGuard([&settings] { settings.setLocaleSource([] { return QLocale::system(); }); });
        settings.setLocaleSource([&current] { return current; });
        QCOMPARE(settings.decimalSeparator(), u'.');

        current = QLocale(QLocale::Russian);
        QCOMPARE(settings.decimalSeparator(), u'.'); // not until announced
        QEvent announcement(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the new separator can be checked on the next
        // line without running the loop.
        QCoreApplication::sendEvent(MainForm, &announcement);
        QCOMPARE(settings.decimalSeparator(), u',');
    }
};

// Creates the QApplication and runs the private slots in order, once per row where a matching
// _data slot exists. The moc include after it is needed because the Q_OBJECT class is declared in
// a source file.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
