/*
 * Tests the length and volume windows as a user would handle them: controls are found by object
 * name, filled, clicked and read back. `Page` gathers the controls of one tab, so that the same
 * test runs on either length tab and on the volume window. Windows and message recorder are built
 * anew for each row, while the decimal separator is set through a shared settings object and put
 * back afterwards. Most tests show a page, fill it, press a button, then compare result boxes and
 * recorded messages. Others check what survives between showings, tab order and layout.
 */
#include "conversion/Unit3.h"
#include "conversion/Unit5.h"
#include "tests/gui/TestSupport.h"
#include "tests/gui/Typing.h"
#include "toolkit/CompletingComboBox.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/RegionalSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace starodavki;
using toolkit::Message;

namespace {

// Searches the whole tree under `parent`. A name held by a control of another class counts as
// missing. The run ends at once, since a null pointer would only crash later and say less.
template <typename Control>
Control* child(QObject* parent, const QString& name)
{
    auto* control = parent->findChild<Control*>(name);
    if (!control)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(parent->objectName()));
    return control;
}

// The controls of one conversion tab, found by their names as a user's tool would.
struct Page {
    // The page owns none of these controls. Both length tabs share one window, so two pages may
    // hold the same pointer here.
    toolkit::Form* window;
    QWidget* sheet;
    QLineEdit* quantity;
    toolkit::CompletingComboBox* measure;
    // Reads `quantity` and `measure` and writes `baseResult`, a number followed by its unit.
    QPushButton* convert;
    QLineEdit* baseResult;
    QPushButton* clear;
    toolkit::RadioGroup* source;
    toolkit::RadioGroup* target;
    QLineEdit* betweenQuantity;
    // Reads `betweenQuantity` and the two groups and writes `betweenResult`, a bare number.
    QPushButton* between;
    QLineEdit* betweenResult;

    // "small" and "large": the length window's tabs; "volume": the volume window's.
    static Page named(const QString& page)
    {
        // Text other than "volume" and "large" means the first length tab. The cast gives both
        // branches one pointer type, without which the expression does not compile.
        toolkit::Form* window = page == u"volume" ? static_cast<toolkit::Form*>(ObjemForm) : DlinaForm;
        const bool large = page == u"large";
        // The volume window uses the same names as the first length tab, so the window decides
        // which control is meant. The second tab's numbers follow no single rule, for instance
        // Edit3 pairs with Edit7 but Edit5 with Edit6, so the pairs are spelled out.
        auto name = [&](const char* first, const char* second) { return QString::fromLatin1(large ? second : first); };
        // The values fill the fields by place, so their order has to match the declarations; two
        // boxes swapped here would still compile.
        return {window,
                child<QWidget>(window, name("TabSheet1", "TabSheet2")),
                child<QLineEdit>(window, name("Edit1", "Edit2")),
                child<toolkit::CompletingComboBox>(window, name("ComboBox1", "ComboBox2")),
                child<QPushButton>(window, name("Button1", "Button2")),
                child<QLineEdit>(window, name("Edit5", "Edit6")),
                child<QPushButton>(window, name("Button5", "Button6")),
                child<toolkit::RadioGroup>(window, name("RadioGroup1", "RadioGroup3")),
                child<toolkit::RadioGroup>(window, name("RadioGroup2", "RadioGroup4")),
                child<QLineEdit>(window, name("Edit3", "Edit7")),
                child<QPushButton>(window, name("Button3", "Button4")),
                child<QLineEdit>(window, name("Edit4", "Edit8"))};
    }

    QTabWidget* pageControl() const { return child<QTabWidget>(window, QStringLiteral("PageControl1")); }

    // A control on a hidden tab cannot take the focus, so tests call this before typing, and again
    // after another tab was brought forward.
    void show() const
    {
        window->show();
        pageControl()->setCurrentWidget(sheet);
    }

    // Clears and types with keys rather than setting the text, so the box goes through the same
    // edits as under a user's hands. Empty text just leaves the box empty.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        testsupport::typeText(box, text);
    }

    // Works on the combo box through its keys, so completion takes part: a first letter alone may
    // already choose a measure. Text that names none can be entered too.
    void typeMeasure(const QString& text) const
    {
        measure->lineEdit()->selectAll();
        QTest::keyClick(measure, Qt::Key_Delete);
        testsupport::typeText(measure, text);
    }

    // As if picked from the drop-down list.
    void pickMeasure(const QString& name) const
    {
        const int index = measure->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A failed check returns from this helper only: the failure is recorded, the measure stays
        // as it was and the calling test goes on.
        QVERIFY2(index >= 0, qPrintable(name));
        measure->setCurrentIndex(index);
    }

    // Compares the visible text in full and checks the first item that has it. Checking it from
    // code does not depend on where the item lies on the screen.
    static void choose(toolkit::RadioGroup* group, const QString& name)
    {
        for (int k = 0; k < group->count(); ++k) {
            if (group->item(k)->text() == name) {
                group->item(k)->setChecked(true);
                return;
            }
        }
        // Leaves this function only, as in `pickMeasure`, so later failures of the same test may
        // follow from this one.
        QFAIL(qPrintable(QStringLiteral("no item %1 in %2").arg(name, group->objectName())));
    }

    static void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Anything but a comma gives the C locale, whose separator is a point. The lambda holds its own
// copy of the locale, as it is called after this function has returned.
void useSeparator(const QString& separator)
{
    const QLocale locale = separator == u"," ? QLocale(QLocale::Russian) : QLocale::c();
    toolkit::RegionalSettings::instance().setLocaleSource([locale] { return locale; });
}

} // namespace

class ConversionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls `init` before and `cleanup` after each test, and for a test with data around
    // each row, so no row sees what another typed.
    void init();
    void cleanup();

    void convertToBase_data();
    void convertToBase();
    void convertBetween_data();
    void convertBetween();
    void refusedPressWritesNothing_data();
    void refusedPressWritesNothing();
    void clearingKeepsChoicesAndOtherTab_data();
    void clearingKeepsChoicesAndOtherTab();
    void resultBoxTakesTyping();
    void boxesTakeTextOfAnyLength();
    void firstShowingIsEmpty_data();
    void firstShowingIsEmpty();
    void stateKeptBetweenShowings_data();
    void stateKeptBetweenShowings();
    void tabOrder_data();
    void tabOrder();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void resizingMovesNoControl();
    void instructionWrapsWithinThePage_data();
    void instructionWrapsWithinThePage();

private:
    // Emptied and refilled around each row; a `Page` made in one row must not be used in the next.
    std::unique_ptr<testsupport::ProgramWindows> windows_;
    std::unique_ptr<testsupport::MessageRecorder> messages_;
};

// The separator is set here as well, so tests that never mention it read and write a point.
void ConversionWindowsTest::init()
{
    windows_ = std::make_unique<testsupport::ProgramWindows>();
    messages_ = std::make_unique<testsupport::MessageRecorder>();
    useSeparator(QStringLiteral("."));
}

// Goes in the reverse order of `init`. It runs after a failed test too, so a row that chose the
// comma cannot leave it to the next.
void ConversionWindowsTest::cleanup()
{
    messages_.reset();
    windows_.reset();
    useSeparator(QStringLiteral("."));
}

// The expected text is the quantity times the measure's size, with the unit of the tab:
// centimetres, kilometres or millilitres.
void ConversionWindowsTest::convertToBase_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("result");

    QTest::newRow("one span") << "small" << "." << "1" << "Пядь" << "17.78 см.";
    // One Аршинъ is 71.12 cm, and 2.5 of them make 177.8, written without trailing zeros.
    QTest::newRow("fraction") << "small" << "." << "2.5" << "Аршинъ" << "177.8 см.";
    QTest::newRow("negative") << "small" << "." << "-2" << "Пядь" << "-35.56 см.";
    // The sign of a negative zero must not reach the box.
    QTest::newRow("negative zero") << "small" << "." << "-0" << "Пядь" << "0 см.";
    // The reading is lenient: a point alone counts as 0, and in the next row an exponent without
    // digits is ignored, so "5e" is 5 and gives 5 × 17.78 = 88.9.
    QTest::newRow("lone point") << "small" << "." << "." << "Пядь" << "0 см.";
    QTest::newRow("empty exponent") << "small" << "." << "5e" << "Пядь" << "88.9 см.";
    QTest::newRow("sign and point") << "small" << "." << "+.5" << "Шагъ" << "44.45 см.";
    QTest::newRow("exponent") << "small" << "." << "1E2" << "Пясть (полпяди)" << "889 см.";
    QTest::newRow("six digits") << "small" << "." << "3" << "Линiя" << "0.208359 см.";
    // This row and the next lie on the two sides of the change of notation: 0.00027 is still
    // written out, 0.000027 becomes 2.7E-5.
    QTest::newRow("smallest fixed") << "small" << "." << "1" << "Волосокъ" << "0.00027 см.";
    QTest::newRow("scientific") << "small" << "." << "0.1" << "Волосокъ" << "2.7E-5 см.";
    QTest::newRow("large, fixed") << "large" << "." << "1" << "Дальняя даль" << "518074264845.5 км.";
    // The product has 16 digits before the point and goes over to an exponent; the row before,
    // with 12, is written out.
    QTest::newRow("large, scientific") << "large" << "." << "10000" << "Дальняя даль" << "5.180742648455E15 км.";
    // Blanks on either side are dropped: 12 × 12000 = 144000.
    QTest::newRow("blanks around") << "volume" << "." << " 12 " << "Ведро" << "144000 мл.";
    QTest::newRow("comma reads") << "volume" << "," << "1,5" << "Ведро" << "18000 мл.";
    // The quantity 0,1 is read with a comma, and the result must carry one as well, even in front
    // of an exponent.
    QTest::newRow("comma writes") << "small" << "," << "0,1" << "Волосокъ" << "2,7E-5 см.";
    QTest::newRow("comma both") << "small" << "," << "2,5" << "Аршинъ" << "177,8 см.";
}

void ConversionWindowsTest::convertToBase()
{
    QFETCH(QString, page);
    QFETCH(QString, separator);
    QFETCH(QString, quantity);
    QFETCH(QString, measure);
    QFETCH(QString, result);

    // Set before the press, so that reading the quantity and writing the result use the same
    // separator.
    useSeparator(separator);
    const Page p = Page::named(page);
    p.show();
    p.pickMeasure(measure);
    Page::type(p.quantity, quantity);
    Page::press(p.convert);

    QCOMPARE(p.baseResult->text(), result);
    QVERIFY(messages_->messages().isEmpty());
    // The lower half of the page has its own result box, which this button must leave alone.
    QCOMPARE(p.betweenResult->text(), QString());
}

// The result is the quantity times the source's size divided by the target's, and carries no unit.
void ConversionWindowsTest::convertBetween_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");

    // An Аршинъ of 71.12 cm holds 16 Вершокъ of 4.445 cm.
    QTest::newRow("arshin in vershoks") << "small" << "." << "1" << "Аршинъ" << "Вершокъ" << "16";
    QTest::newRow("versts") << "large" << "." << "1" << "Верста" << "Мѣрная верста" << "0.5";
    QTest::newRow("post versts") << "large" << "." << "1" << "Столбовая верста" << "Верста" << "1.4224";
    // A quotient that does not end is rounded to 15 significant digits, here two before the point
    // and thirteen after it.
    QTest::newRow("bucket in charkas") << "volume" << "." << "1" << "Ведро" << "Чарка" << "27.2727272727273";
    QTest::newRow("hair in sazhens") << "small" << "." << "1" << "Волосокъ" << "Мѣрная сажень"
                                     << "6.32733408323959E-7";
    // Source and target may be the same; the quantity must come back unchanged.
    QTest::newRow("same measure") << "small" << "." << "3" << "Пядь" << "Пядь" << "3";
    QTest::newRow("comma") << "large" << "," << "1" << "Верста" << "Мѣрная верста" << "0,5";
}

// Both groups start without a choice, so each has to be given one before the press.
void ConversionWindowsTest::convertBetween()
{
    QFETCH(QString, page);
    QFETCH(QString, separator);
    QFETCH(QString, quantity);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, result);

    useSeparator(separator);
    const Page p = Page::named(page);
    p.show();
    Page::choose(p.source, source);
    Page::choose(p.target, target);
    Page::type(p.betweenQuantity, quantity);
    Page::press(p.between);

    QCOMPARE(p.betweenResult->text(), result);
    QVERIFY(messages_->messages().isEmpty());
    // The counterpart of the check in `convertToBase`: this button must not write into the upper
    // result box.
    QCOMPARE(p.baseResult->text(), QString());
}

// The rows also fix the order of the checks: an empty quantity first, then one that cannot be
// read, then a missing measure. Missing entries give advisories, unreadable or overflowing numbers
// give errors.
void ConversionWindowsTest::refusedPressWritesNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("between");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("measure"); // typed into the measure box, or the source group's choice
    QTest::addColumn<QString>("target");
    // Holds the message kind as a plain int, so the rows cast it once and the test casts the kind
    // it receives.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    const int advisory = int(Message::Kind::Advisory);
    const int error = int(Message::Kind::Error);
    const QString number = QStringLiteral("Надо ввести число");
    const QString measure = QStringLiteral("Надо ввести меру");
    const QString overflow = QStringLiteral("Floating point overflow.");
    // Quotes the text exactly as entered, blanks included.
    auto notANumber = [](const char* text) {
        return QStringLiteral("'%1' is not a valid floating point value.").arg(QString::fromUtf8(text));
    };

    QTest::newRow("no quantity") << "small" << false << "." << "" << "Пядь" << "" << advisory << number;
    // Quantity and measure are both missing, yet one message appears, the one for the quantity.
    QTest::newRow("nothing at all") << "large" << false << "." << "" << "" << "" << advisory << number;
    QTest::newRow("no measure text") << "volume" << false << "." << "1" << "" << "" << advisory << measure;
    QTest::newRow("text names no measure") << "small" << false << "." << "1" << "Пядьx" << "" << advisory
                                           << measure;
    // A lone blank passes the check for emptiness and then fails as a number, although blanks
    // around digits are accepted.
    QTest::newRow("a blank is not empty") << "small" << false << "." << " " << "Пядь" << "" << error
                                          << notANumber(" ");
    // Only the separator in force is accepted; a comma is not quietly read as a point, nor the
    // other way round in the next row.
    QTest::newRow("comma with point") << "small" << false << "." << "1,5" << "Пядь" << "" << error
                                      << notANumber("1,5");
    QTest::newRow("point with comma") << "volume" << false << "," << "1.5" << "Ведро" << "" << error
                                      << notANumber("1.5");
    QTest::newRow("thousands") << "small" << false << "." << "1 000" << "Пядь" << "" << error
                                << notANumber("1 000");
    // Both entries are wrong here, and the number is reported first.
    QTest::newRow("bad number before measure") << "small" << false << "." << "abc" << "Пядьx" << "" << error
                                               << notANumber("abc");
    // 1e309 lies above the largest double, about 1.8e308. It is refused although the product with
    // 0.00027, about 2.7e305, would fit again.
    QTest::newRow("quantity overflows") << "small" << false << "." << "1e309" << "Волосокъ" << "" << error
                                        << overflow;
    // The quantity fits a double, but 1e308 times about 5.2e11 does not.
    QTest::newRow("product overflows") << "large" << false << "." << "1e308" << "Дальняя даль" << "" << error
                                       << overflow;
    // This is beyond even an extended number, whose largest value is about 1.2e4932, so it counts
    // as unreadable and not as an overflow.
    QTest::newRow("beyond extended") << "small" << false << "." << "1e5000" << "Пядь" << "" << error
                                     << notANumber("1e5000");

    // From here on `measure` and `target` are choices in the two groups, and an empty one leaves
    // its group without a choice.
    QTest::newRow("between, no quantity") << "small" << true << "." << "" << "Пядь" << "Пядь" << advisory << number;
    QTest::newRow("between, bad number first") << "large" << true << "." << "abc" << "" << "" << error
                                               << notANumber("abc");
    QTest::newRow("between, no choice") << "volume" << true << "." << "1" << "" << "" << advisory << measure;
    QTest::newRow("between, no target") << "small" << true << "." << "1" << "Пядь" << "" << advisory << measure;
    // Either group without a choice is enough for the advisory, and it has the same words as for
    // an empty measure box.
    QTest::newRow("between, no source") << "small" << true << "." << "1" << "" << "Пядь" << advisory << measure;
    QTest::newRow("between, overflow") << "large" << true << "." << "1e308" << "Дальняя даль" << "Верста"
                                       << error << overflow;
}

void ConversionWindowsTest::refusedPressWritesNothing()
{
    QFETCH(QString, page);
    QFETCH(bool, between);
    QFETCH(QString, separator);
    QFETCH(QString, quantity);
    QFETCH(QString, measure);
    QFETCH(QString, target);
    QFETCH(int, kind);
    QFETCH(QString, text);

    useSeparator(separator);
    const Page p = Page::named(page);
    p.show();
    QLineEdit* result = between ? p.betweenResult : p.baseResult;
    // The box starts with text of its own, so that a refused press which clears or overwrites it
    // is noticed.
    Page::type(result, QStringLiteral("прежнее"));
    if (between) {
        // An empty name is skipped, as `choose` would fail on it.
        if (!measure.isEmpty())
            Page::choose(p.source, measure);
        if (!target.isEmpty())
            Page::choose(p.target, target);
        Page::type(p.betweenQuantity, quantity);
    } else {
        // Typed rather than picked, because some rows need text that is no measure.
        p.typeMeasure(measure);
        Page::type(p.quantity, quantity);
    }
    Page::press(between ? p.between : p.convert);

    // Checked before the first message is taken, as there is none to take from an empty list. It
    // also catches a second message for the same press.
    QCOMPARE(messages_->messages().size(), 1);
    const Message& shown = messages_->messages().front();
    QCOMPARE(int(shown.kind), kind);
    QCOMPARE(shown.caption, QStringLiteral("Стародавки"));
    QCOMPARE(shown.text, text);
    QCOMPARE(result->text(), QStringLiteral("прежнее"));
}

void ConversionWindowsTest::clearingKeepsChoicesAndOtherTab_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("otherPage");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("baseResult"); // of the quantity 2 after clearing
    QTest::addColumn<QString>("betweenResult");

    QTest::newRow("small span tab") << "small" << "large" << "Аршинъ" << "Аршинъ" << "Вершокъ" << "142.24 см."
                                    << "32";
    QTest::newRow("large span tab") << "large" << "small" << "Верста" << "Мѣрная верста" << "Верста" << "2.1336 км."
                                    << "4";
    // The volume window has no second tab to compare with, so the name of the other page is empty.
    QTest::newRow("volume tab") << "volume" << "" << "Ведро" << "Ведро" << "Большая чара" << "24000 мл." << "2";
}

void ConversionWindowsTest::clearingKeepsChoicesAndOtherTab()
{
    QFETCH(QString, page);
    QFETCH(QString, otherPage);
    QFETCH(QString, measure);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, baseResult);
    QFETCH(QString, betweenResult);

    const Page p = Page::named(page);
    const QList<QLineEdit*> boxes = {p.quantity, p.baseResult, p.betweenQuantity, p.betweenResult};
    QList<QLineEdit*> otherBoxes;
    // The other tab lies in the same window, so its boxes are filled with 7 to show whether
    // clearing reaches too far.
    if (!otherPage.isEmpty()) {
        const Page other = Page::named(otherPage);
        other.show();
        otherBoxes = {other.quantity, other.baseResult, other.betweenQuantity, other.betweenResult};
        for (QLineEdit* box : otherBoxes)
            Page::type(box, QStringLiteral("7"));
    }
    // Brings this page forward again, since filling the other one had switched the tab.
    p.show();
    p.typeMeasure(measure);
    Page::choose(p.source, source);
    Page::choose(p.target, target);
    // Result boxes are filled by hand as well, so that clearing has something to remove from all
    // four.
    for (QLineEdit* box : boxes)
        Page::type(box, QStringLiteral("1"));
    // Taken just before the press, so the test compares with what was chosen and needs no indexes
    // of its own.
    const int measurePosition = p.measure->itemIndex();
    const int sourcePosition = p.source->itemIndex();
    const int targetPosition = p.target->itemIndex();

    Page::press(p.clear);

    for (QLineEdit* box : boxes)
        QCOMPARE(box->text(), QString());
    // For the volume window this list is empty and the loop checks nothing.
    for (QLineEdit* box : otherBoxes)
        QCOMPARE(box->text(), QStringLiteral("7"));
    QCOMPARE(p.measure->currentText(), measure);
    QCOMPARE(p.measure->itemIndex(), measurePosition);
    QCOMPARE(p.source->itemIndex(), sourcePosition);
    QCOMPARE(p.target->itemIndex(), targetPosition);
    QCOMPARE(p.pageControl()->currentWidget(), p.sheet);

    // The choices still stand: a new quantity converts at once.
    Page::type(p.quantity, QStringLiteral("2"));
    Page::press(p.convert);
    Page::type(p.betweenQuantity, QStringLiteral("2"));
    Page::press(p.between);
    QCOMPARE(p.baseResult->text(), baseResult);
    QCOMPARE(p.betweenResult->text(), betweenResult);
    QVERIFY(messages_->messages().isEmpty());
}

// A result box accepts the user's text, but only until the next conversion, which replaces it.
void ConversionWindowsTest::resultBoxTakesTyping()
{
    const Page p = Page::named(QStringLiteral("small"));
    p.show();
    Page::type(p.baseResult, QStringLiteral("своё"));
    QCOMPARE(p.baseResult->text(), QStringLiteral("своё"));
    Page::type(p.quantity, QStringLiteral("1"));
    p.typeMeasure(QStringLiteral("Пядь"));
    Page::press(p.convert);
    QCOMPARE(p.baseResult->text(), QStringLiteral("17.78 см."));
}

// Nothing is cut from a long paste: the failure quotes all of it.
void ConversionWindowsTest::boxesTakeTextOfAnyLength()
{
    const Page p = Page::named(QStringLiteral("volume"));
    p.show();
    // Longer than the 32767 characters a QLineEdit takes by default, so a box left at that limit
    // would cut it. The final x keeps the text from being a number and brings out the message that
    // quotes it.
    const QString pasted = QString(40'000, u'7') + u'x';
    for (QLineEdit* box : {p.quantity, p.baseResult, p.betweenQuantity, p.betweenResult}) {
        // Put in with one call, as 40001 key presses would take long.
        box->insert(pasted);
        QCOMPARE(box->text(), pasted);
    }
    p.pickMeasure(QStringLiteral("Ведро"));
    Page::press(p.convert);
    QCOMPARE(messages_->messages().size(), 1);
    QCOMPARE(messages_->messages().front().text,
             u'\'' + pasted + QStringLiteral("' is not a valid floating point value."));
}

void ConversionWindowsTest::firstShowingIsEmpty_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("small span tab") << "small";
    QTest::newRow("large span tab") << "large";
    QTest::newRow("volume tab") << "volume";
}

void ConversionWindowsTest::firstShowingIsEmpty()
{
    QFETCH(QString, page);
    const Page p = Page::named(page);
    // `ShowModal` holds the caller while the window is open, so the checks are handed over as a
    // function to run during the showing.
    testsupport::openedBy([&] { p.window->ShowModal(); }, [&](QWidget*) {
        // Index 0 is expected for the large tab too: the length window opens on its first tab,
        // whichever page the row names.
        QCOMPARE(p.pageControl()->currentIndex(), 0);
        for (QLineEdit* box : {p.quantity, p.baseResult, p.betweenQuantity, p.betweenResult})
            QCOMPARE(box->text(), QString());
        QCOMPARE(p.measure->currentText(), QString());
        QCOMPARE(p.measure->itemIndex(), -1);
        QCOMPARE(p.source->itemIndex(), -1);
        QCOMPARE(p.target->itemIndex(), -1);
    });
    // With quantity and measure both empty, the quantity is asked for.
    Page::press(p.convert);
    QCOMPARE(messages_->messages().size(), 1);
    QCOMPARE(messages_->messages().front().text, QStringLiteral("Надо ввести число"));
}

void ConversionWindowsTest::stateKeptBetweenShowings_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("length window, second tab") << "large";
    QTest::newRow("length window, first tab") << "small";
    QTest::newRow("volume window") << "volume";
}

// Shows the same window twice: the first time to change whatever a user can change, the second to
// find it all as it was left.
void ConversionWindowsTest::stateKeptBetweenShowings()
{
    QFETCH(QString, page);
    const Page p = Page::named(page);
    QPoint leftAt;
    testsupport::openedBy([&] { p.window->ShowModal(); }, [&](QWidget* window) {
        p.pageControl()->setCurrentWidget(p.sheet);
        // Relies on completion: one letter is enough to choose a measure. Which one depends on the
        // page's list, so it is read afterwards and not written down here.
        p.typeMeasure(QStringLiteral("В"));
        Page::type(p.quantity, QStringLiteral("3"));
        Page::press(p.convert);
        Page::type(p.betweenQuantity, QStringLiteral("4"));
        // The two groups get different positions, so a mix-up between them would show.
        p.source->item(1)->setChecked(true);
        p.target->item(2)->setChecked(true);
        // A remark typed by hand comes from no conversion, so its return proves that the box was
        // kept and not worked out again.
        Page::type(p.betweenResult, QStringLiteral("пометка"));
        window->move(window->pos() + QPoint(40, 30));
        // Read back rather than calculated, as the platform may place the window a little
        // differently from what was asked.
        leftAt = window->pos();
    });
    const QString measureText = p.measure->currentText();
    const int measurePosition = p.measure->itemIndex();
    const QString baseResult = p.baseResult->text();
    // Without these two checks the second showing could pass by comparing one empty state with
    // another.
    QVERIFY(measurePosition >= 0);
    QVERIFY(!baseResult.isEmpty());

    testsupport::openedBy([&] { p.window->ShowModal(); }, [&](QWidget* window) {
        QCOMPARE(p.pageControl()->currentWidget(), p.sheet);
        QCOMPARE(p.quantity->text(), QStringLiteral("3"));
        QCOMPARE(p.measure->currentText(), measureText);
        QCOMPARE(p.measure->itemIndex(), measurePosition);
        QCOMPARE(p.baseResult->text(), baseResult);
        QCOMPARE(p.betweenQuantity->text(), QStringLiteral("4"));
        QCOMPARE(p.source->itemIndex(), 1);
        QCOMPARE(p.target->itemIndex(), 2);
        QCOMPARE(p.betweenResult->text(), QStringLiteral("пометка"));
        QCOMPARE(window->pos(), leftAt);
    });
}

// The order is not that of the screen: the lower result box comes before the button that fills it,
// and the large tab begins with its button. A group counts as one stop.
void ConversionWindowsTest::tabOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("small span tab") << "small"
                                    << QStringList{"Edit1", "Button1", "ComboBox1", "RadioGroup1", "RadioGroup2",
                                                   "Edit3", "Edit4", "Button3", "Edit5", "Button5"};
    QTest::newRow("large span tab") << "large"
                                    << QStringList{"Button2", "Edit2", "ComboBox2", "Edit6", "RadioGroup3",
                                                   "RadioGroup4", "Edit7", "Button4", "Edit8", "Button6"};
    QTest::newRow("volume tab") << "volume"
                                << QStringList{"Edit1", "Button1", "ComboBox1", "RadioGroup1", "RadioGroup2",
                                               "Edit3", "Edit4", "Button3", "Edit5", "Button5"};
}

// Starts on the first control, presses Tab once for each further name and records where the focus
// lands.
void ConversionWindowsTest::tabOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);

    const Page p = Page::named(page);
    p.show();
    p.window->activateWindow();
    // Qt gives the focus to controls of the active window only, so the key presses have to wait
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    // A chosen radio item is where Tab enters its group.
    p.target->item(3)->setChecked(true);

    // The named control that holds the focus: a radio item stands for its group.
    auto focusedControl = [&]() -> QString {
        // Climbs from the focused widget until a listed name turns up. This is needed because an
        // item inside the group holds the focus, not the group. Reaching the sheet or the top
        // without a match means that Tab left the listed controls.
        for (QWidget* w = QApplication::focusWidget(); w && w != p.sheet; w = w->parentWidget())
            if (order.contains(w->objectName()))
                return w->objectName();
        return QStringLiteral("(outside the tab)");
    };
    child<QWidget>(p.window, order.front())->setFocus(Qt::TabFocusReason);
    QStringList visited{focusedControl()};
    // Starts at 1, as the first control already has the focus: ten names take nine presses.
    for (int press = 1; press < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusedControl());
    }
    QCOMPARE(visited, order);
    // The last name is a button, so it must hold the focus itself and not through something inside
    // it.
    QCOMPARE(QApplication::focusWidget(), p.window->findChild<QWidget*>(order.back()));
    // Passing through a group with Tab must not change its choice.
    QCOMPARE(p.target->itemIndex(), 3);
}

// Places are measured from the control's own parent, so labels on two tabs may share the same
// numbers. `text` is the caption or, for a box without one, the name given to assistive tools.
void ConversionWindowsTest::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to its text
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QString>("text");

    // Row names join window and control, so a failure tells which one has moved. The captions are
    // UTF-8 and are converted here.
    auto add = [](const char* window, const char* name, QRect geometry, int fontHeight, const char* text) {
        QTest::addRow("%s %s", window, name) << window << name << geometry << fontHeight << QString::fromUtf8(text);
    };
    add("DlinaForm", "Label7", QRect(16, 7, 0, 0), 13, "Тутъ Вы можете перевести наши стародавки въ западные сантиметры.");
    add("DlinaForm", "Label2", QRect(16, 26, 0, 0), 13, "Древнерусская мера");
    add("DlinaForm", "Label6", QRect(182, 26, 0, 0), 13, "Количество");
    add("DlinaForm", "Label9", QRect(369, 26, 0, 0), 13, "Сантиметры");
    add("DlinaForm", "ComboBox1", QRect(16, 48, 151, 21), 11, "Древнерусская мера");
    add("DlinaForm", "Edit1", QRect(182, 48, 100, 21), 11, "Количество");
    add("DlinaForm", "Button1", QRect(288, 46, 75, 21), 11, "Разчетъ");
    add("DlinaForm", "Edit5", QRect(369, 48, 100, 21), 11, "Сантиметры");
    add("DlinaForm", "Button5", QRect(519, 23, 91, 25), 11, "Очистить все");
    // No text is given because a frame has none, and the test then skips that check.
    add("DlinaForm", "Bevel1", QRect(3, 3, 510, 82), 11, "");
    add("DlinaForm", "Label10", QRect(16, 107, 0, 0), 13, "Тутъ Вы можете вычислять количества меръ относительно другъ друга.");
    add("DlinaForm", "Label8", QRect(16, 125, 622, 36), 13, "Выбирайте изходную меру и ея количество, а затемъ нажимайте кнопку переводъ для вычисленiя ея количества въ мере на выходе.");
    add("DlinaForm", "RadioGroup1", QRect(3, 171, 305, 206), 11, "Стародавки - исходная мера");
    // Begins two pixels lower than its neighbour but ends level with it: 173 + 204 = 171 + 206 =
    // 377. In the volume window both groups begin at 171.
    add("DlinaForm", "RadioGroup2", QRect(314, 173, 305, 204), 11, "Стародавки - мера на выходе");
    add("DlinaForm", "Edit3", QRect(3, 383, 250, 21), 11, "Количество исходной меры");
    add("DlinaForm", "Button3", QRect(270, 383, 80, 21), 13, "Переводъ");
    add("DlinaForm", "Edit4", QRect(369, 383, 250, 21), 11, "Количество меры на выходе");
    add("DlinaForm", "Label11", QRect(16, 7, 0, 0), 13, "Тутъ Вы можете перевести наши стародавки въ западные километры.");
    add("DlinaForm", "Label4", QRect(369, 26, 0, 0), 13, "Километры");
    add("DlinaForm", "Edit6", QRect(369, 48, 100, 21), 11, "Километры");
    add("DlinaForm", "Label13", QRect(16, 125, 622, 36), 13, "Выбирайте изходную меру и ея количество, а затемъ нажимайте кнопку переводъ для вычисленiя ея количества въ мере на выходе.");
    add("DlinaForm", "RadioGroup4", QRect(314, 173, 305, 204), 11, "Стародавки - мера на выходе");
    add("DlinaForm", "Button4", QRect(270, 383, 80, 21), 13, "Переводъ");
    add("ObjemForm", "Label7", QRect(16, 7, 0, 0), 13, "Тутъ Вы можете перевести наши стародавки въ западные литры.");
    add("ObjemForm", "Label9", QRect(369, 26, 0, 0), 13, "Миллилитры");
    add("ObjemForm", "Edit5", QRect(369, 48, 100, 21), 11, "Миллилитры");
    add("ObjemForm", "RadioGroup2", QRect(314, 171, 305, 206), 11, "Стародавки - мера на выходе");
}

void ConversionWindowsTest::controlsAtTheirPlaces()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontHeight);
    QFETCH(QString, text);

    QWidget* form = window == u"DlinaForm" ? static_cast<QWidget*>(DlinaForm) : ObjemForm;
    // Shown before measuring, as Qt may put off settling fonts and layout until then.
    form->show();
    auto* control = child<QWidget>(form, name);
    // A width and height of 0 mark a control sized to its text. Its size depends on the font
    // installed, so it is compared with the size hint instead of a number.
    if (geometry.size().isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // Compared in pixels, so the result does not depend on the screen's resolution as points
    // would.
    QCOMPARE(control->font().pixelSize(), fontHeight);
    // Picks the property that holds the caption by the control's class; boxes for typing fall
    // through to the accessible name, since their own text is the user's.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        QCOMPARE(group->title(), text);
    else if (!text.isEmpty())
        QCOMPARE(control->accessibleName(), text);
}

// The page control follows the window's size, while the controls on the page keep place and size,
// even where they no longer fit.
void ConversionWindowsTest::resizingMovesNoControl()
{
    const Page p = Page::named(QStringLiteral("small"));
    p.show();
    QCOMPARE(p.window->size(), QSize(636, 436));
    QCOMPARE(p.pageControl()->geometry(), QRect(0, 0, 636, 436));
    // The page sits four pixels inside the control's left, right and bottom edges.
    QWidget* sheet = p.pageControl()->currentWidget();
    const QRect page(sheet->mapTo(p.pageControl(), QPoint(0, 0)), sheet->size());
    QCOMPARE(page.left(), 4);
    // The width is 636 - 4 - 4 = 628.
    QCOMPARE(page.width(), 628);
    // `QRect::bottom` gives the last row inside the rectangle, one less than top plus height,
    // hence the further 1: 431.
    QCOMPARE(page.bottom(), 436 - 4 - 1);
    const QRect sourceGroup = p.source->geometry();

    p.window->resize(800, 600);
    // Polled, since a resize may take effect only after some events have been handled.
    QTRY_COMPARE(p.pageControl()->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(p.source->geometry(), sourceGroup);

    // Narrower than the source group's 305 pixels, so a layout that squeezes its controls would
    // give itself away.
    p.window->resize(300, 200);
    QTRY_COMPARE(p.pageControl()->size(), QSize(300, 200));
    QCOMPARE(p.source->geometry(), sourceGroup);
    // This box starts at 369, wholly outside a window 300 wide, and still must not move.
    QCOMPARE(p.betweenResult->geometry(), QRect(369, 383, 250, 21));
}

void ConversionWindowsTest::instructionWrapsWithinThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("small spans") << "small" << "Label8";
    QTest::newRow("large spans") << "large" << "Label13";
    QTest::newRow("volumes") << "volume" << "Label8";
}

// The instruction is laid out past the page's right edge, where it is cut off:
// its words wrap before that edge, within the label's height, whatever the face.
void ConversionWindowsTest::instructionWrapsWithinThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    const Page p = Page::named(page);
    p.show();
    auto* label = child<QLabel>(p.sheet, name);
    // The label reaches to 16 + 622 = 638, ten pixels more than the page's width of 628.
    QCOMPARE(label->geometry(), QRect(16, 125, 622, 36));
    // Lays out the text inside the contents rectangle, which may be narrower than the label, and
    // so finds the space the wrapped words really take.
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
    // The rectangle is in the label's coordinates, so its x is added: the text may reach 611 at
    // the most, as 16 + 611 = 627.
    QVERIFY2(label->x() + text.right() < p.sheet->width(), qPrintable(QString::number(text.right())));
    QVERIFY2(text.height() <= label->height(), qPrintable(QString::number(text.height())));

    // Where the page shows the whole label, the words wrap at its own width again.
    p.window->resize(800, 600);
    // At 800 pixels the page is wider than 638, so the contents rectangle must grow back to the
    // full label. It is polled for the same reason as the resize above.
    QTRY_COMPARE(label->contentsRect(), label->rect());
}

QTEST_MAIN(ConversionWindowsTest)
#include "test_conversion_windows.moc"
