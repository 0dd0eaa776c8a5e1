/*
 * Runs the main window's commands and checks what they open, along with captions, geometry, window
 * ownership, fonts, access keys and glyphs. One set of program windows is built before the first
 * test and shared by the whole class, so text typed or a window left showing in one test is still
 * there in the next. Commands are looked up by object name through pressOf() and run inside
 * testsupport::openedBy(), which gives back the window that came up and can run a callback while
 * it is open. Expected values sit in the _data functions, which read the global window pointers
 * and so need the windows to exist already.
 */
#include "about/Unit1.h"
#include "about/Unit6.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "conversion/Unit3.h"
#include "conversion/Unit5.h"
#include "reference/Unit10.h"
#include "reference/Unit11.h"
#include "reference/Unit12.h"
#include "reference/Unit13.h"
#include "reference/Unit2.h"
#include "reference/Unit4.h"
#include "reference/Unit7.h"
#include "reference/Unit8.h"
#include "reference/Unit9.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/access/AccessKeys.h"
#include "toolkit/Band.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/PictureButton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>
#include <QtTest>

using namespace starodavki;

namespace {

// A picture button by name, or a menu item by name: either way, what the user presses.
std::function<void()> pressOf(const QString& control)
{
    // Buttons are tried before menu items. The search covers all descendants of the main window,
    // and the returned function keeps a bare pointer, so it is good only while the windows exist.
    if (auto* button = MainForm->findChild<QAbstractButton*>(control))
        return [button] { button->click(); };
    // trigger() runs the item's command without its menu having to be opened first.
    if (auto* item = MainForm->findChild<QAction*>(control))
        return [item] { item->trigger(); };
    // An unknown name gives an empty function, which tests as false. Check it before the call:
    // calling an empty std::function throws.
    return {};
}

QWidget* child(const QString& name)
{
    // Null when no widget below the main window has this name.
    return MainForm->findChild<QWidget*>(name);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each function with the
// _data function of the same name. The window state carries over from one slot to the next, so a
// test that needs the main window visible shows it itself.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come before any _data function runs: the rows store the values of pointers such as
        // DlinaForm, not references to them.
        windows_ = std::make_unique<testsupport::ProgramWindows>();
    }

    // Runs after the last test even when some have failed, and destroys the windows while the
    // application object is still alive.
    void cleanupTestCase() { windows_.reset(); }

    void eachCommandOpensItsWindow_data()
    {
        QTest::addColumn<QString>("control");
        // The type streamed into a row must be exactly the column's type, hence the cast to
        // QWidget* in each row. String literals are stored as QString.
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("BitBtn1 length") << "BitBtn1" << static_cast<QWidget*>(DlinaForm);
        QTest::newRow("BitBtn2 weight") << "BitBtn2" << static_cast<QWidget*>(VesForm);
        QTest::newRow("BitBtn3 time") << "BitBtn3" << static_cast<QWidget*>(VremyaForm);
        QTest::newRow("BitBtn4 volume") << "BitBtn4" << static_cast<QWidget*>(ObjemForm);
        QTest::newRow("BitBtn5 money") << "BitBtn5" << static_cast<QWidget*>(DengaForm);
        QTest::newRow("BitBtn6 other") << "BitBtn6" << static_cast<QWidget*>(DrugieMeryForm);
        QTest::newRow("N7 Длина") << "N7" << static_cast<QWidget*>(DlinaForm);
        QTest::newRow("N6 Весъ") << "N6" << static_cast<QWidget*>(VesForm);
        QTest::newRow("N12 Объемъ") << "N12" << static_cast<QWidget*>(ObjemForm);
        QTest::newRow("N8 Время") << "N8" << static_cast<QWidget*>(VremyaForm);
        QTest::newRow("N16 Деньги") << "N16" << static_cast<QWidget*>(DengaForm);
        // i1 and i2 stand in different menus but lead to the same window, the one BitBtn6 opens
        // too.
        QTest::newRow("i1 Другiя меры") << "i1" << static_cast<QWidget*>(DrugieMeryForm);
        QTest::newRow("N11 Пядевыя меры") << "N11" << static_cast<QWidget*>(TabMeraForm);
        QTest::newRow("N15 Меры веса") << "N15" << static_cast<QWidget*>(TabVesForm);
        QTest::newRow("N14 Меры объема") << "N14" << static_cast<QWidget*>(TabObjemForm);
        QTest::newRow("N13 Меры времени") << "N13" << static_cast<QWidget*>(TabVremyaForm);
        QTest::newRow("i2 Другiя меры") << "i2" << static_cast<QWidget*>(DrugieMeryForm);
        QTest::newRow("N10 азбука") << "N10" << static_cast<QWidget*>(BukvitsaForm);
        QTest::newRow("N5 письмо") << "N5" << static_cast<QWidget*>(EmailForm);
        QTest::newRow("N4 о переводчике") << "N4" << static_cast<QWidget*>(AboutForm);
    }

    void eachCommandOpensItsWindow()
    {
        QFETCH(QString, control);
        QFETCH(QWidget*, window);
        const std::function<void()> press = pressOf(control);
        // Stops at a misspelt or renamed control and names it, before the empty function could be
        // called.
        QVERIFY2(press, qPrintable(control));
        QCOMPARE(testsupport::openedBy(press), window);
        // The window has to be closed again when openedBy() returns, as later rows open the same
        // windows by another command.
        QVERIFY(!window->isVisible());
    }

    void buttonAndMenuShareTheWindowAndWhatWasTyped()
    {
        // The callback runs while the window is open, so the text goes in as if typed during the
        // first visit.
        testsupport::openedBy(pressOf("BitBtn1"),
                              [](QWidget*) { DlinaForm->findChild<QLineEdit*>("Edit1")->setText("2,5"); });
        QString seen;
        QWidget* reopened = testsupport::openedBy(
            pressOf("N7"), [&](QWidget*) { seen = DlinaForm->findChild<QLineEdit*>("Edit1")->text(); });
        // Both halves are needed: the same object came up by the menu as by the button, and
        // closing it in between did not clear the field.
        QCOMPARE(reopened, static_cast<QWidget*>(DlinaForm));
        QCOMPARE(seen, QStringLiteral("2,5"));
    }

    void enterAndSpacePressTheFocusedPictureButton_data()
    {
        QTest::addColumn<int>("key");
        // Key_Enter is the key on the numeric pad, Key_Return the one on the main block. Qt
        // reports them as different keys, so each has its own row.
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterAndSpacePressTheFocusedPictureButton()
    {
        QFETCH(int, key);
        MainForm->show();
        QWidget* button = child("BitBtn2");
        const auto press = [&] {
            // Space clicks on release, Enter on press; keyClick sends both.
            QTest::keyClick(button, Qt::Key(key));
        };
        // BitBtn2 stands for the picture buttons here. The expected window is the one its click
        // opens in eachCommandOpensItsWindow.
        QCOMPARE(testsupport::openedBy(press), static_cast<QWidget*>(VesForm));
        MainForm->hide();
    }

    void captions_data()
    {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("caption");
        // The row's name is also data: captions() compares it with the window's object name, so it
        // must match that name exactly.
        QTest::newRow("MainForm") << static_cast<QWidget*>(MainForm) << "Стародавки 2.0";
        QTest::newRow("EmailForm") << static_cast<QWidget*>(EmailForm) << "Письмо разработчику";
        QTest::newRow("TabMeraForm") << static_cast<QWidget*>(TabMeraForm) << "Пядевыя меры";
        QTest::newRow("AboutForm") << static_cast<QWidget*>(AboutForm) << "О переводчике";
        QTest::newRow("TabVremyaForm") << static_cast<QWidget*>(TabVremyaForm) << "Меры времени";
        QTest::newRow("TabObjemForm") << static_cast<QWidget*>(TabObjemForm) << "Меры объема";
        QTest::newRow("TabVesForm") << static_cast<QWidget*>(TabVesForm) << "Меры веса";
        QTest::newRow("DlinaForm") << static_cast<QWidget*>(DlinaForm) << "Пядевые меры";
        QTest::newRow("ObjemForm") << static_cast<QWidget*>(ObjemForm) << "Меры объема";
        QTest::newRow("VremyaForm") << static_cast<QWidget*>(VremyaForm) << "Меры времени";
        QTest::newRow("VesForm") << static_cast<QWidget*>(VesForm) << "Меры веса";
        QTest::newRow("DengaForm") << static_cast<QWidget*>(DengaForm) << "Деньги русскiя";
        QTest::newRow("BukvitsaForm") << static_cast<QWidget*>(BukvitsaForm) << "Древнерусская азбука";
        QTest::newRow("DrugieMeryForm") << static_cast<QWidget*>(DrugieMeryForm) << "Другiя меры";
    }

    void captions()
    {
        QFETCH(QWidget*, window);
        QFETCH(QString, caption);
        QCOMPARE(window->windowTitle(), caption);
        // Takes the expected object name from the row's name, which ties each global pointer to
        // the window it should hold.
        QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    }

    // Owned by the main window: transient for it, above it, no taskbar entry of
    // their own; each keeps its frame.
    void everyOtherWindowBelongsToTheMainWindow_data()
    {
        QTest::addColumn<QWidget*>("window");
        // True for the windows that can be resized; the same flag decides whether minimise and
        // maximise buttons are expected.
        QTest::addColumn<bool>("sizeable");
        QTest::newRow("EmailForm") << static_cast<QWidget*>(EmailForm) << false;
        QTest::newRow("TabMeraForm") << static_cast<QWidget*>(TabMeraForm) << false;
        QTest::newRow("AboutForm") << static_cast<QWidget*>(AboutForm) << false;
        QTest::newRow("TabVremyaForm") << static_cast<QWidget*>(TabVremyaForm) << false;
        QTest::newRow("TabObjemForm") << static_cast<QWidget*>(TabObjemForm) << false;
        QTest::newRow("TabVesForm") << static_cast<QWidget*>(TabVesForm) << false;
        QTest::newRow("DlinaForm") << static_cast<QWidget*>(DlinaForm) << true;
        QTest::newRow("ObjemForm") << static_cast<QWidget*>(ObjemForm) << true;
        QTest::newRow("VremyaForm") << static_cast<QWidget*>(VremyaForm) << true;
        QTest::newRow("VesForm") << static_cast<QWidget*>(VesForm) << true;
        QTest::newRow("DengaForm") << static_cast<QWidget*>(DengaForm) << true;
        QTest::newRow("BukvitsaForm") << static_cast<QWidget*>(BukvitsaForm) << true;
        QTest::newRow("DrugieMeryForm") << static_cast<QWidget*>(DrugieMeryForm) << true;
    }

    void everyOtherWindowBelongsToTheMainWindow()
    {
        QFETCH(QWidget*, window);
        QFETCH(bool, sizeable);
        // ShowModal() belongs to toolkit::Form, so the plain widget pointer from the row has to be
        // cast first. Null here means the window is not such a form.
        auto* form = qobject_cast<toolkit::Form*>(window);
        QVERIFY(form);
        // The owner must have been shown for its windowHandle() to exist; without it there would
        // be nothing for the opened window to be transient for.
        MainForm->show();
        QWindow* owner = nullptr;
        // The transient parent is read while the form is open, when its native window is sure to
        // exist, and compared only after it has closed.
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget* opened) { owner = opened->windowHandle()->transientParent(); });
        MainForm->hide();
        // Fails both when the callback never ran and when the window had no transient parent,
        // since either leaves the pointer null.
        QVERIFY(owner);
        QCOMPARE(owner, MainForm->windowHandle());
        QCOMPARE(form->parentWidget(), static_cast<QWidget*>(MainForm));
        // Only a dialog-type window is marked transient for its owner on X11.
        QCOMPARE(form->windowType(), Qt::Dialog);
        // A fixed window has equal minimum and maximum sizes, so the inequality gives false and
        // matches sizeable = false; a resizable one gives true.
        QCOMPARE(form->minimumSize() != form->maximumSize(), sizeable);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizeable);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizeable);
        QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void messageBoxesCarryTheTitleWithoutVersion()
    {
        // Has to exist before the message is shown in order to record it.
        testsupport::MessageRecorder recorder;
        toolkit::showAdvisory(MainForm, QStringLiteral("Надо ввести число"));
        QCOMPARE(recorder.messages().size(), 1);
        // The main window's own title is "Стародавки 2.0"; a message box carries the name alone.
        QCOMPARE(recorder.messages().front().caption, QStringLiteral("Стародавки"));
        // Qt would append a display name to every window caption.
        QVERIFY(QGuiApplication::applicationDisplayName() != QStringLiteral("Стародавки"));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        // Each rectangle is relative to the control's parent. The bands overlap: Panel1 covers
        // rows 0 to 104 and Panel2 starts at 88, so they share rows 88 to 104. Panel2 ends at row
        // 192, where Panel3 starts, and Panel3 at 296, where Panel4 starts.
        QTest::newRow("Panel1") << "Panel1" << QRect(2, 0, 633, 105);
        QTest::newRow("Panel2") << "Panel2" << QRect(2, 88, 633, 105);
        QTest::newRow("Panel3") << "Panel3" << QRect(2, 192, 633, 105);
        QTest::newRow("Panel4") << "Panel4" << QRect(2, 296, 633, 105);
        // 400 + 23 = 423 and 2 + 633 = 635, the client size checked in
        // mainWindowHasAFixedSizeAndNoMaximise. Change one of these and the other has to follow.
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 400, 635, 23);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(84, 22, 76, 60);
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(198, 22, 76, 60);
        QTest::newRow("BitBtn4") << "BitBtn4" << QRect(325, 22, 76, 60);
        QTest::newRow("BitBtn3") << "BitBtn3" << QRect(454, 22, 76, 60);
        QTest::newRow("BitBtn5") << "BitBtn5" << QRect(192, 21, 76, 60);
        QTest::newRow("BitBtn6") << "BitBtn6" << QRect(325, 21, 76, 60);
    }

    void geometry()
    {
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        QWidget* widget = child(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
    }

    void bandsStackInCreationOrderWithTheirOwnColours()
    {
        // Qt paints siblings in the order of this list, the last on top. Panel1 must come after
        // Panel2: its labels start at row 88, in the rows both bands cover, and would otherwise be
        // hidden.
        const QObjectList& stacking = MainForm->centralWidget()->children();
        QStringList names;
        for (QObject* object : stacking)
            names << object->objectName();
        // The whole list is compared, so any further direct child of the central widget, a layout
        // included, fails here.
        QCOMPARE(names, QStringList({"Panel2", "Panel3", "Panel4", "Panel1", "StatusBar1"}));
        const QColor lightGrey(242, 242, 242);
        QCOMPARE(MainForm->findChild<toolkit::Band*>("Panel1")->colour(), lightGrey);
        QCOMPARE(MainForm->findChild<toolkit::Band*>("Panel2")->colour(), QColor(Qt::white));
        QCOMPARE(MainForm->findChild<toolkit::Band*>("Panel3")->colour(), lightGrey);
        QCOMPARE(MainForm->findChild<toolkit::Band*>("Panel4")->colour(), QColor(Qt::white));
        // Left of the bands the window's own colour shows, in a strip two pixels wide.
        const QImage client = MainForm->centralWidget()->grab().toImage();
        const QColor windowColour = MainForm->palette().color(QPalette::Base);
        // Row 150 lies beside Panel2, which starts at x = 2. Columns 0 and 1 are therefore outside
        // every band.
        QCOMPARE(client.pixelColor(0, 150), windowColour);
        QCOMPARE(client.pixelColor(1, 150), windowColour);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("band");
        // Relative to the label's band, not to the window.
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::newRow("Label1") << "Label1" << "Panel1" << QPoint(84, 88) << "Меры длины" << 11;
        QTest::newRow("Label2") << "Label2" << "Panel1" << QPoint(206, 88) << "Меры веса" << 11;
        QTest::newRow("Label4") << "Label4" << "Panel1" << QPoint(325, 88) << "Меры объема" << 11;
        QTest::newRow("Label3") << "Label3" << "Panel1" << QPoint(454, 88) << "Меры времени" << 11;
        QTest::newRow("Label6") << "Label6" << "Panel2" << QPoint(91, 32) << "Стародавки" << 47;
        QTest::newRow("Label8") << "Label8" << "Panel3" << QPoint(192, 87) << "Деньги русскiя" << 11;
        QTest::newRow("Label9") << "Label9" << "Panel3" << QPoint(330, 87) << "Другiя меры" << 11;
        QTest::newRow("Label7") << "Label7" << "Panel4" << QPoint(66, 40)
                                << "Переводчикъ въ западный порядокъ меръ и обратно" << 20;
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QString, band);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        auto* widget = MainForm->findChild<QLabel*>(label);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), band);
        QCOMPARE(widget->pos(), topLeft);
        QCOMPARE(widget->text(), text);
        // pixelSize() is -1 for a font set in points, so this also requires the size to be given
        // in pixels.
        QCOMPARE(widget->font().pixelSize(), pixelHeight);
        QCOMPARE(widget->font().family(), toolkit::installedFaceFor(QStringLiteral("Lucida Sans Unicode")));
        // Sized to the text: the whole caption fits, with no room to spare.
        QCOMPARE(widget->width(), widget->sizeHint().width());
        QVERIFY(widget->fontMetrics().horizontalAdvance(text) <= widget->width());
        // right() is x + width - 1. In a band 633 pixels wide the last allowed value is 632, a
        // label that just touches the edge.
        QVERIFY2(widget->geometry().right() < widget->parentWidget()->width(), "clipped by its band");
    }

    void statusBarShowsTheProductLineAcrossTheWholeBar()
    {
        auto* bar = MainForm->findChild<QStatusBar*>("StatusBar1");
        // Searched without a name, so this is whichever label is found first in the bar; a second
        // label there could be picked instead.
        auto* panel = bar->findChild<QLabel*>();
        QVERIFY(panel);
        QCOMPARE(panel->text(), productLine());
        QVERIFY(productLine().startsWith(QStringLiteral("Стародавки 2.0")));
        MainForm->show();
        // Leaves a little for margins: with the bar 635 wide, the panel must have at least 616. It
        // is measured after show(), when the layout has been applied.
        QVERIFY(panel->width() > bar->width() - 20);
        QVERIFY(panel->fontMetrics().horizontalAdvance(productLine()) <= panel->width());
        MainForm->hide();
    }

    void tabOrderRunsLengthWeightTimeVolumeMoneyOther()
    {
        MainForm->show();
        // A window it owns counts as active for it: wait for the main window itself.
        MainForm->activateWindow();
        // Until the window is active the application may have no focus widget, and the next line
        // uses that pointer without a check.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(MainForm));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Six Tab presses from BitBtn1 give seven names. The last must be BitBtn1 again, which
        // shows that the round is closed and that no other widget takes the focus.
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // Not the order on screen: BitBtn4 stands at x = 325, to the left of BitBtn3 at 454, but
        // is reached after it.
        QCOMPARE(visited, QStringList({"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn1"}));
        MainForm->hide();
    }

    void mainWindowHasAFixedSizeAndNoMaximise()
    {
        MainForm->show();
        QCOMPARE(MainForm->centralWidget()->size(), QSize(635, 423));
        // The client area begins directly below the menu bar, so 635 x 423 does not include the
        // menu's height.
        QCOMPARE(MainForm->centralWidget()->y(), MainForm->menuBar()->height());
        QCOMPARE(MainForm->minimumSize(), MainForm->maximumSize());
        QCOMPARE(MainForm->size(), MainForm->minimumSize());
        const Qt::WindowFlags flags = MainForm->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        MainForm->hide();
    }

    void exitClosesTheMainWindow()
    {
        MainForm->show();
        QVERIFY(MainForm->isVisible());
        // pressOf() only returns the function; the second pair of brackets runs it.
        pressOf("N3")();
        // Closing hides the window but does not destroy it: later tests go on using MainForm and
        // show it again.
        QVERIFY(!MainForm->isVisible());
    }

    void pictureButtonsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("BitBtn1") << "BitBtn1" << "Меры длины";
        QTest::newRow("BitBtn2") << "BitBtn2" << "Меры веса";
        QTest::newRow("BitBtn3") << "BitBtn3" << "Меры времени";
        QTest::newRow("BitBtn4") << "BitBtn4" << "Меры объема";
        // Heard as said today; the captions beneath keep the Latin i.
        QTest::newRow("BitBtn5") << "BitBtn5" << "Деньги русские";
        QTest::newRow("BitBtn6") << "BitBtn6" << "Другие меры";
    }

    void pictureButtonsAreNamedByTheirCaptions()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        auto* widget = MainForm->findChild<toolkit::PictureButton*>(button);
        QCOMPARE(widget->accessibleName(), name);
        // With no text on the button a screen reader has only the accessible name to read out, so
        // both are checked together.
        QVERIFY(widget->text().isEmpty());
    }

    void menuCaptionsInOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        // items and captions run in parallel: the n-th caption belongs to the n-th object name.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("N1") << "N1" << "Выборъ" << QStringList{"N7", "N6", "N12", "N8", "N16", "i1", "N3"}
                            << QStringList{"Длина", "Весъ", "Объемъ", "Время", "Деньги", "Другiя меры", "Выходъ"};
        QTest::newRow("N9") << "N9" << "Справочная" << QStringList{"N11", "N15", "N14", "N13", "i2", "N10"}
                            << QStringList{"Пядевыя меры", "Меры веса", "Меры объема", "Меры времени",
                                           "Другiя меры", "Древнерусская азбука"};
        QTest::newRow("N2") << "N2" << "Помощь" << QStringList{"N5", "N4"}
                            << QStringList{"Письмо разработчику", "О переводчике"};
    }

    void menuCaptionsInOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        auto* submenu = MainForm->findChild<QMenu*>(menu);
        QVERIFY(submenu);
        // iconText() gives the caption without the access key's ampersand, whereas text() still
        // contains it.
        QCOMPARE(submenu->menuAction()->iconText(), title);
        QStringList names, shown, keys;
        for (QAction* item : submenu->actions()) {
            names << item->objectName();
            shown << item->iconText();
            keys << QKeySequence::mnemonic(item->text()).toString();
            QVERIFY(!item->isSeparator() && !item->isCheckable() && item->shortcut().isEmpty());
        }
        QCOMPARE(names, items);
        QCOMPARE(shown, captions);
        // Every item has an access key, none shared within the menu.
        QVERIFY(!keys.contains(QString()));
        // A set drops duplicates, so its size equals the list's only when every key is different.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    void menuTitlesHaveOwnAccessKeys()
    {
        QStringList keys;
        for (QAction* title : MainForm->menuBar()->actions())
            keys << QKeySequence::mnemonic(title->text()).toString();
        // In the bar's order, for Выборъ, Справочная and Помощь. The letters are Cyrillic, and
        // they need to differ only among the titles, as each menu's items are checked separately.
        QCOMPARE(keys, QStringList({"Alt+В", "Alt+С", "Alt+П"}));
    }

    // A screen reader's bridge hands Alt back only after Alt+С has opened the
    // menu; that late press must not close it, a new one after the release must.
    void menuOpenedByItsKeyOutlastsTheLateAltPress()
    {
        MainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
        auto* menu = MainForm->findChild<QMenu*>(QStringLiteral("N9"));
        // Qt has no named constant for Cyrillic keys; the code is the letter's Unicode value, here
        // the capital С of the menu's title. A Latin C looks the same but would not match.
        QTest::sendKeyEvent(QTest::Click, MainForm, Qt::Key(0x0421), QStringLiteral("С"), Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());

        const auto altTo = [](QEvent::Type type) {
            // A key event carries the modifiers held just before it: none yet when Alt goes down,
            // Alt itself when it comes up.
            QKeyEvent alt(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::NoModifier : Qt::AltModifier);
            // Sent to the native window's object, where real key presses arrive, rather than
            // straight to a widget.
            QCoreApplication::sendEvent(MainForm->windowHandle(), &alt);
        };
        // The late press: Alt+С has already opened the menu, and this must leave it open.
        altTo(QEvent::KeyPress);
        QVERIFY(menu->isVisible());
        // The release ends the Alt press that belonged to the shortcut. Only the press after it
        // counts as a new one and closes the menu.
        altTo(QEvent::KeyRelease);
        altTo(QEvent::KeyPress);
        QTRY_VERIFY(!menu->isVisible());
        MainForm->hide();
    }

    void accessKeys_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first letters") << QStringList{"Длина", "Весъ"} << QStringList{"&Длина", "&Весъ"};
        // Весъ takes В. Время finds it taken and moves on to р, and Выходъ likewise to ы.
        QTest::newRow("taken letter moves on") << QStringList{"Весъ", "Время", "Выходъ"}
                                               << QStringList{"&Весъ", "В&ремя", "В&ыходъ"};
        // abc takes a, which also rules out the capital A of Abd, so b is marked.
        QTest::newRow("case does not matter") << QStringList{"abc", "Abd"} << QStringList{"&abc", "A&bd"};
        QTest::newRow("spaces and taken letters skipped") << QStringList{"a b", "a c"} << QStringList{"&a b", "a &c"};
        // An ampersand in the caption is doubled so that it is drawn as a character and not read
        // as a mark. In "& co" the mark then skips the space and falls on c; "&" alone has no
        // letter to mark.
        QTest::newRow("literal ampersand") << QStringList{"& co", "&"} << QStringList{"&& &co", "&&"};
        // The first two captions use up a and b, so the third comes back without a mark instead of
        // sharing a key.
        QTest::newRow("no letter left") << QStringList{"ab", "ba", "ab"} << QStringList{"&ab", "&ba", "ab"};
    }

    void accessKeys()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        // One set goes through all captions of a row, and each call adds the letter it used. A new
        // set per caption would let every caption take its first letter.
        QSet<QChar> taken;
        QStringList result;
        for (const QString& caption : captions)
            result << toolkit::withAccessKey(caption, taken);
        QCOMPARE(result, marked);
    }

    void glyphDropsExactlyTheLowerLeftColour()
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        // Fills the lower-left pixel (0, 1) as well, which makes white the colour to be dropped.
        picture.fill(QColor(255, 255, 255));
        // One step of red away from white: the match must be exact, as a tolerance would drop this
        // pixel too.
        picture.setPixel(1, 0, qRgb(254, 255, 255));
        picture.setPixel(2, 1, qRgb(10, 20, 30));
        const QImage glyph = toolkit::withLowerLeftColourTransparent(picture);
        QCOMPARE(qAlpha(glyph.pixel(0, 1)), 0);
        QCOMPARE(qAlpha(glyph.pixel(0, 0)), 0);
        // qRgb() has full alpha, so this checks that the pixel stayed opaque as well as its
        // colour.
        QCOMPARE(glyph.pixel(1, 0), qRgb(254, 255, 255));
        QCOMPARE(glyph.pixel(2, 1), qRgb(10, 20, 30));
    }

    void everyPictureButtonHasItsOwnGlyph()
    {
        QList<QImage> glyphs;
        for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
            const QPixmap& glyph = MainForm->findChild<toolkit::PictureButton*>(name)->glyph();
            QVERIFY2(!glyph.isNull(), name);
            // Larger than the button in at least one direction: it is clipped, never scaled.
            QVERIFY2(glyph.width() > 76 || glyph.height() > 60, name);
            // QImage compares contents, so the same picture loaded twice for two buttons is
            // caught.
            QVERIFY2(!glyphs.contains(glyph.toImage()), name);
            glyphs << glyph.toImage();
        }
    }

    void fontsCoverThePreReformLetters_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Lucida Sans Unicode") << "Lucida Sans Unicode";
        QTest::newRow("Tahoma") << "Tahoma";
        QTest::newRow("Georgia") << "Georgia";
    }

    void fontsCoverThePreReformLetters()
    {
        QFETCH(QString, family);
        const QFont font = toolkit::fontFor(family, 13);
        QCOMPARE(font.pixelSize(), 13);
        // The last face a font names is the one no other backs: it must carry
        // every letter itself, not through the system's fallbacks.
        QFont lastFace = font;
        lastFace.setFamilies({font.families().constLast()});
        // Without this Qt could borrow a missing letter from another installed font, and the gap
        // would go unnoticed.
        lastFace.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics metrics(lastFace);
        // Old letters, fractions and quotation marks, and the Latin i that stands in words such as
        // "русскiя". On failure the message names the face really used, which may differ from the
        // one asked for.
        for (char32_t letter : {U'Ж', U'ъ', U'ѣ', U'¼', U'½', U'¾', U'«', U'»', U'i'})
            QVERIFY2(metrics.inFontUcs4(letter), qPrintable(QFontInfo(lastFace).family()));
    }

private:
    // Holds the windows for the whole run: null before initTestCase() and again after
    // cleanupTestCase().
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

// Creates the application object before the test object. The moc file is included below because a
// Q_OBJECT class defined in a .cpp file needs its generated code after the class definition.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
