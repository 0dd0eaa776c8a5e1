#include "tests/gui/TestSupport.h"
#include "tests/gui/Typing.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/access/AccessibleText.h"
#include "toolkit/access/SpokenForm.h"
#include "toolkit/access/WindowReturn.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// What a screen reader hears of the controls: their role, their name and
// their value, read through Qt's accessibility interfaces as the desktop's
// bridge reads them.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boxesAreNamedByTheirCaptions_data();
    void boxesAreNamedByTheirCaptions();
    void nameStaysTheCaptionWhateverIsTyped_data();
    void nameStaysTheCaptionWhateverIsTyped();
    void pickedMeasureIsTheValue();
    void picturesAreImages_data();
    void picturesAreImages();
    void namesAreSpokenAsSaidToday_data();
    void namesAreSpokenAsSaidToday();
    void listItemsAreSpokenAsSaidToday();
    void contentKeepsItsLetters();
    void textsAreReadBackWhole_data();
    void textsAreReadBackWhole();
    void pagesAreHeardAsSaidTodayInStep();
    void pageLinesFollowOneAnother();
    void lettersAreWhereTheScreenShowsThem_data() { textsAreReadBackWhole_data(); }
    void lettersAreWhereTheScreenShowsThem();
    void messageTextIsSpokenAsSaidToday();
    void resultsAreAnnounced();
    void tabRowsHoldTheirTabsAlone_data();
    void tabRowsHoldTheirTabsAlone();
    void radioItemsAreNotLabelledByTheirGroup();
    void homeAndEndReachTheEndsOfARadioGroup();
    void returnToAWindowIsToldByItsFocusAlone();

private:
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

namespace {

// Takes the first match and searches all levels beneath the window. A window of the right name
// without the control doesn't end the search. qFatal doesn't return, hence no return after the
// loop.
QWidget* control(const QString& windowName, const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == windowName)
            if (auto* found = window->findChild<QWidget*>(name))
                return found;
    qFatal("no control %s in %s", qPrintable(name), qPrintable(windowName));
}

// Qt keeps the interface in its own cache and frees it; callers must not delete it.
QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

// Collects the names of the widgets tied to this one as its label. It gives them all, so a box
// tied to two captions fails the comparison instead of passing on the first.
QStringList labelledBy(QAccessibleInterface* interface)
{
    QStringList captions;
    for (const auto& [label, relation] : interface->relations(QAccessible::Label))
        captions.append(label->text(QAccessible::Name));
    return captions;
}

} // namespace

void AccessibilityTest::init() { windows_ = std::make_unique<testsupport::ProgramWindows>(); }

void AccessibilityTest::cleanup() { windows_.reset(); }

void AccessibilityTest::boxesAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("caption");

    auto add = [](const char* window, const char* name, QAccessible::Role role, const char* caption) {
        // The row's name is made of both, as in "DlinaForm ComboBox1", since control names repeat
        // from window to window. The role travels as an int to fit its column.
        QTest::addRow("%s %s", window, name) << window << name << int(role) << QString::fromUtf8(caption);
    };
    add("DlinaForm", "ComboBox1", QAccessible::ComboBox, "Древнерусская мера");
    add("DlinaForm", "Edit1", QAccessible::EditableText, "Количество");
    add("DlinaForm", "Edit5", QAccessible::EditableText, "Сантиметры");
    add("DlinaForm", "ComboBox2", QAccessible::ComboBox, "Древнерусская мера");
    add("DlinaForm", "Edit2", QAccessible::EditableText, "Количество");
    add("DlinaForm", "Edit6", QAccessible::EditableText, "Километры");
    add("ObjemForm", "ComboBox1", QAccessible::ComboBox, "Древнерусская мера");
    add("ObjemForm", "Edit1", QAccessible::EditableText, "Количество");
    add("ObjemForm", "Edit5", QAccessible::EditableText, "Миллилитры");
}

void AccessibilityTest::boxesAreNamedByTheirCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, caption);

    QAccessibleInterface* box = accessible(control(window, name));
    QCOMPARE(int(box->role()), role);
    QCOMPARE(box->text(QAccessible::Name), caption);
    // Holds because the windows are new: nothing has been typed or picked yet.
    QCOMPARE(box->text(QAccessible::Value), QString());
    QCOMPARE(labelledBy(box), QStringList{caption});
}

void AccessibilityTest::nameStaysTheCaptionWhateverIsTyped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");

    // A chosen measure is heard as said today; anything else as typed.
    QTest::newRow("measure box, completed") << "DlinaForm" << "ComboBox1" << "арш" << "аршин" << "Древнерусская мера";
    QTest::newRow("measure box, no measure") << "ObjemForm" << "ComboBox1" << "xyz" << "xyz" << "Древнерусская мера";
    QTest::newRow("quantity box") << "DlinaForm" << "Edit1" << "2,5" << "2,5" << "Количество";
    QTest::newRow("result box") << "ObjemForm" << "Edit5" << "12" << "12" << "Миллилитры";
    QTest::newRow("between quantity box") << "DlinaForm" << "Edit7" << "3" << "3" << "Количество исходной меры";
}

void AccessibilityTest::nameStaysTheCaptionWhateverIsTyped()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, caption);

    QWidget* box = control(window, name);
    // The keys go to the box itself, even when it is a combo box, which passes them on to its text
    // field.
    testsupport::typeText(box, typed);
    QCOMPARE(accessible(box)->text(QAccessible::Name), caption);
    QCOMPARE(accessible(box)->text(QAccessible::Value), value);
}

void AccessibilityTest::pickedMeasureIsTheValue()
{
    auto* measureBox = qobject_cast<QComboBox*>(control(QStringLiteral("DlinaForm"), QStringLiteral("ComboBox2")));
    QVERIFY(measureBox);
    measureBox->setCurrentIndex(0);
    QAccessibleInterface* box = accessible(measureBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Древнерусская мера"));
    QCOMPARE(box->text(QAccessible::Value), measureBox->itemText(0));
    // The list and the text field stay reachable beneath the box.
    QCOMPARE(box->childCount(), 2);
    // The order is fixed: 0 is the list, 1 the text field. The last two checks go the other way,
    // from the child back to its index and its parent.
    QCOMPARE(box->child(0)->object(), measureBox->view());
    QCOMPARE(box->child(1)->object(), measureBox->lineEdit());
    QCOMPARE(box->indexOfChild(box->child(1)), 1);
    QCOMPARE(box->child(1)->parent(), box);
}

// A picture is an image to a reader, named and described; the size is the part
// the box shows.
void AccessibilityTest::picturesAreImages_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("shown");

    QTest::newRow("contact portrait") << "EmailForm" << "Портрет разработчика" << QSize(64, 63);
    QTest::newRow("alphabet") << "BukvitsaForm" << "Древнерусская азбука" << QSize(494, 461);
}

void AccessibilityTest::picturesAreImages()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QSize, shown);

    QAccessibleInterface* picture = accessible(control(window, QStringLiteral("Image1")));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), name);
    const QString description = picture->text(QAccessible::Description);
    QVERIFY(!description.isEmpty());
    QVERIFY(description != name);
    QAccessibleImageInterface* image = picture->imageInterface();
    // imageInterface() gives null where an interface has no image side, so this has to come before
    // its use.
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), description);
    QCOMPARE(image->imageSize(), shown);
}

namespace {

QWidget* window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    qFatal("no window %s", qPrintable(name));
}

// The accessible object a path names, step by step: a window's control by its
// object name, or a child of the accessible object reached so far by position.
QAccessibleInterface* reached(const QString& windowName, const QString& path)
{
    QAccessibleInterface* interface = accessible(window(windowName));
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        bool isPosition = false;
        const int position = step.toInt(&isPosition);
        interface = isPosition ? interface->child(position) : accessible(control(windowName, step));
        if (!interface)
            qFatal("nothing at %s in %s", qPrintable(path), qPrintable(windowName));
    }
    return interface;
}

} // namespace

// Every name a screen reader says reads as said today, whatever kind of
// control carries it; the screen shows the letters as written.
void AccessibilityTest::namesAreSpokenAsSaidToday_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    auto add = [](const char* row, const char* window, const char* path, const char* name) {
        QTest::newRow(row) << window << path << QString::fromUtf8(name);
    };
    add("window", "DengaForm", "", "Деньги русские");
    add("main window", "MainForm", "", "Стародавки 2.0");
    add("push button", "DlinaForm", "Button1", "Разчет");
    add("push button with another font", "DlinaForm", "Button3", "Перевод");
    add("label", "DlinaForm", "Label7", "Тут Вы можете перевести наши стародавки в западные сантиметры.");
    add("wrapped label", "DlinaForm", "Label8",
        "Выбирайте изходную меру и её количество, а затем нажимайте кнопку перевод для вычисления её "
        "количества в мере на выходе.");
    add("radio button", "DlinaForm", "RadioGroup1Item12", "Аршин");
    add("tab", "DlinaForm", "qt_tabwidget_tabbar/0", "Небольшие пядевые меры");
    add("tab page named after its tab", "DlinaForm", "TabSheet2", "Большие пядевые меры");
    add("reference page's tab", "DrugieMeryForm", "qt_tabwidget_tabbar/4", "Аптекарский вес");
    add("reference page's text box", "DrugieMeryForm", "RichEdit5", "Аптекарский вес");
    add("picture button", "MainForm", "BitBtn6", "Другие меры");
    add("menu title", "MainForm", "MainMenu1/0", "Выбор");
    add("menu item", "MainForm", "MainMenu1/0/0/5", "Другие меры");
    add("last menu item", "MainForm", "MainMenu1/0/0/6", "Выход");
    add("about window's label", "AboutForm", "Label1", "");
}

void AccessibilityTest::namesAreSpokenAsSaidToday()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(QString, name);

    QAccessibleInterface* named = reached(window, path);
    if (name.isEmpty()) {
        // Whatever it says, no letter of the old spelling is left in it.
        name = named->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, toolkit::spokenForm(name));
        return;
    }
    QCOMPARE(named->text(QAccessible::Name), name);
}

// The list items are heard as said today and found as written.
void AccessibilityTest::listItemsAreSpokenAsSaidToday()
{
    auto* box = qobject_cast<QComboBox*>(control(QStringLiteral("DlinaForm"), QStringLiteral("ComboBox1")));
    QVERIFY(box);
    QAccessibleTableInterface* list = accessible(box->view())->tableInterface();
    QVERIFY(list);
    QCOMPARE(list->cellAt(12, 0)->text(QAccessible::Name), QStringLiteral("Аршин"));
    QCOMPARE(box->itemText(12), QStringLiteral("Аршинъ"));
    QCOMPARE(box->findText(QStringLiteral("Аршинъ")), 12);
}

// What a reader of old texts reads keeps its letters: the texts and captions
// on the screen.
void AccessibilityTest::contentKeepsItsLetters()
{
    auto* text = qobject_cast<QTextEdit*>(control(QStringLiteral("DengaForm"), QStringLiteral("RichEdit1")));
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(u'ъ'));

    // The picture's description is no text on the screen: a voice says it as today.
    const QString description = accessible(control(QStringLiteral("BukvitsaForm"), QStringLiteral("Image1")))
                                    ->text(QAccessible::Description);
    QVERIFY(description.contains(QStringLiteral("от Аз до Ижа")));

    auto* convert = qobject_cast<QPushButton*>(control(QStringLiteral("DlinaForm"), QStringLiteral("Button1")));
    QVERIFY(convert);
    QCOMPARE(convert->text(), QStringLiteral("Разчетъ"));
    QCOMPARE(window(QStringLiteral("DengaForm"))->windowTitle(), QStringLiteral("Деньги русскiя"));
    auto* tabs = qobject_cast<QTabWidget*>(control(QStringLiteral("DlinaForm"), QStringLiteral("PageControl1")));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Небольшiя пядевыя меры"));
}

namespace {

QAccessibleTextInterface* textOf(QWidget* widget)
{
    QAccessibleTextInterface* text = accessible(widget)->textInterface();
    if (!text)
        qFatal("%s gives a reader no text", qPrintable(widget->objectName()));
    return text;
}

// A box holding the text (a page, its own), on the screen; a measure box's
// text field. The caret stands inside the text, as after a step back.
QWidget* boxHolding(const QString& windowName, const QString& name, const QString& text)
{
    QWidget* box = control(windowName, name);
    if (auto* measureBox = qobject_cast<QComboBox*>(box))
        box = measureBox->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(text);
        edit->setCursorPosition(std::min(2, int(text.size())));
    }
    window(windowName)->show();
    QApplication::processEvents();
    return box;
}

QTextEdit* page(const QString& windowName, const QString& name)
{
    auto* box = qobject_cast<QTextEdit*>(control(windowName, name));
    if (!box)
        qFatal("no page %s", qPrintable(name));
    // Laid out at its size, as a reader finds it.
    window(windowName)->show();
    QApplication::processEvents();
    return box;
}

} // namespace

// Orca says the line it is on as the runs of the text's attributes make it up,
// split by language; every run covers the whole text, so that a value returned
// to is heard whole, not a letter short.
void AccessibilityTest::textsAreReadBackWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("quantity box") << "DlinaForm" << "Edit1" << "4,9968";
    QTest::newRow("result box") << "ObjemForm" << "Edit5" << "3520 мл.";
    QTest::newRow("measure box's field") << "DlinaForm" << "ComboBox1" << "12кг";
    QTest::newRow("one letter") << "DlinaForm" << "Edit2" << "3";
    QTest::newRow("page") << "DengaForm" << "RichEdit1" << QString();
}

void AccessibilityTest::textsAreReadBackWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget* box = boxHolding(window, name, text);
    QAccessibleTextInterface* read = textOf(box);
    const int length = read->characterCount();
    QVERIFY(length > 0);
    for (int offset = 0; offset < length; ++offset) {
        int start = -1;
        int end = -1;
        const QString attributes = read->attributes(offset, &start, &end);
        QVERIFY2(start == 0 && end == length, qPrintable(QStringLiteral("run (%1, %2) at %3").arg(start).arg(end).arg(offset)));
        QVERIFY(attributes.split(u';').contains(QStringLiteral("language:ru")));
    }
    if (!text.isEmpty())
        QCOMPARE(read->text(0, length), text);
}

// A page is heard as said today, letter for letter in step with the screen:
// as long as it is written, its caret and selection where they are shown.
void AccessibilityTest::pagesAreHeardAsSaidTodayInStep()
{
    QTextEdit* box = page(QStringLiteral("DengaForm"), QStringLiteral("RichEdit1"));
    QAccessibleTextInterface* read = textOf(box);
    const QString written = box->toPlainText();
    const QString heard = read->text(0, read->characterCount());
    QCOMPARE(heard.size(), written.size());
    QCOMPARE(heard, toolkit::spokenText(written));
    QCOMPARE(accessible(box)->text(QAccessible::Value), heard);
    for (const QChar old : QStringView(u"ѣѢіІѳѲѵѴ"))
        QVERIFY2(!heard.contains(old), qPrintable(QString(old)));
    QVERIFY(!heard.contains(QRegularExpression(QStringLiteral("ъ(?!\\p{L})"))));

    // A word that ends in ъ, selected on the screen.
    const QRegularExpressionMatch word = QRegularExpression(QStringLiteral("\\p{L}+ъ(?!\\p{L})")).match(written);
    QVERIFY(word.hasMatch());
    QTextCursor selection(box->document());
    selection.setPosition(int(word.capturedStart()));
    selection.setPosition(int(word.capturedEnd()), QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    int start = -1;
    int end = -1;
    QCOMPARE(read->selectionCount(), 1);
    read->selection(0, &start, &end);
    QCOMPARE(start, word.capturedStart());
    QCOMPARE(end, word.capturedEnd());
    QCOMPARE(read->text(start, end), toolkit::spokenText(word.captured()));
    QCOMPARE(read->cursorPosition(), end);
    // And the caret set by a reader is where the screen has it.
    read->setCursorPosition(start);
    QCOMPARE(box->textCursor().position(), start);
    QVERIFY(!box->textCursor().hasSelection());
    QCOMPARE(box->toPlainText(), written);
}

// Going by line through a page meets every line the box shows once, in order,
// each with its own text, and every letter in one of them but the paragraphs'
// ends.
void AccessibilityTest::pageLinesFollowOneAnother()
{
    QTextEdit* box = page(QStringLiteral("DengaForm"), QStringLiteral("RichEdit1"));
    // Narrow, so that the box breaks its paragraphs into lines.
    window(QStringLiteral("DengaForm"))->resize(320, 400);
    QApplication::processEvents();
    QAccessibleTextInterface* read = textOf(box);
    const QString heard = read->text(0, read->characterCount());
    int shownLines = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        shownLines += block.layout()->lineCount();
    QVERIFY(shownLines > box->document()->blockCount());

    int start = -1;
    int end = -1;
    QString line = read->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QList<std::pair<int, int>> lines{{start, end}};
    while (end < read->characterCount()) {
        const int previousStart = start;
        const int previousEnd = end;
        line = read->textAfterOffset(previousStart, QAccessible::LineBoundary, &start, &end);
        // Each line starts where the one before it ends, or past the end of its paragraph.
        const bool next = start == previousEnd || (start == previousEnd + 1 && heard.at(previousEnd) == u'\n');
        QVERIFY2(start > previousStart && next, qPrintable(QStringLiteral("line at %1").arg(start)));
        QVERIFY(!line.contains(u'\n'));
        QCOMPARE(line, heard.mid(start, end - start));
        int atStart = -1;
        int atEnd = -1;
        QCOMPARE(read->textAtOffset(start, QAccessible::LineBoundary, &atStart, &atEnd), line);
        int beforeStart = -1;
        int beforeEnd = -1;
        read->textBeforeOffset(start, QAccessible::LineBoundary, &beforeStart, &beforeEnd);
        QCOMPARE(std::make_pair(beforeStart, beforeEnd), lines.back());
        lines.append({start, end});
    }
    QCOMPARE(lines.size(), shownLines);
    QCOMPARE(lines.back().second, read->characterCount());
}

// A letter's place as a reader is told it (for the review cursor, braille and
// the mouse) is where the screen shows it, and the letter at that place is it.
void AccessibilityTest::lettersAreWhereTheScreenShowsThem()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget* box = boxHolding(window, name, text);
    QAccessibleTextInterface* read = textOf(box);
    const int letters = std::min(read->characterCount(), 40);
    QRect previous;
    for (int offset = 0; offset < letters; ++offset) {
        const QRect place = read->characterRect(offset);
        if (read->text(offset, offset + 1) == QStringLiteral("\n"))
            continue;
        QVERIFY2(place.width() > 0 && place.height() > 0, qPrintable(QString::number(offset)));
        QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(place.center()));
        if (previous.isValid() && place.top() == previous.top())
            QVERIFY(place.left() >= previous.right());
        QCOMPARE(read->offsetAtPoint(QPoint(place.left() + 1, place.center().y())), offset);
        previous = place;
    }
}

// A message box's text reaches a reader as its value, in its spoken form,
// while the box shows it as written.
void AccessibilityTest::messageTextIsSpokenAsSaidToday()
{
    toolkit::useAccessibleTexts();
    const QString written = QStringLiteral("Письмо Вы можете отправити по адресу: аршинъ@мѣра.рф");
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Стародавки 2.0"), written, QMessageBox::Ok);
    QAccessibleInterface* told = accessible(&box);
    QCOMPARE(told->role(), QAccessible::AlertMessage);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Стародавки 2.0"));
    QCOMPARE(told->text(QAccessible::Value), QStringLiteral("Письмо Вы можете отправити по адресу: аршин@мера.рф"));
    QCOMPARE(box.text(), written);
}

namespace {

// What a window tells a screen reader unasked: the notification it shows, or
// nothing.
QString announced(const QString& windowName)
{
    auto* notification = window(windowName)->findChild<QWidget*>(QStringLiteral("Announcer"));
    if (!notification || notification->isHidden())
        return {};
    QAccessibleInterface* told = accessible(notification);
    if (told->role() != QAccessible::Notification || told->state().invisible)
        qFatal("the announcement is no notification on the screen");
    return told->text(QAccessible::Name);
}

} // namespace

// A result is told as it appears, in its spoken form, where the user is; a
// message or a cleared page tells nothing of its own. (The offscreen platform
// has no bridge to screen readers, so the notification is looked at, not heard.)
void AccessibilityTest::resultsAreAnnounced()
{
    testsupport::MessageRecorder messages;
    // On the screen, as while the user works in them.
    window(QStringLiteral("DlinaForm"))->show();
    window(QStringLiteral("ObjemForm"))->show();
    auto button = [](const char* window, const char* name) {
        auto* found = qobject_cast<QPushButton*>(control(QString::fromLatin1(window), QString::fromLatin1(name)));
        if (!found)
            qFatal("no button %s", name);
        return found;
    };
    auto resultIn = [](const char* window, const char* box) {
        return qobject_cast<QLineEdit*>(control(QString::fromLatin1(window), QString::fromLatin1(box)))->text();
    };

    QCOMPARE(announced(QStringLiteral("DlinaForm")), QString());
    testsupport::typeText(control(QStringLiteral("DlinaForm"), QStringLiteral("Edit1")), QStringLiteral("3"));
    testsupport::typeText(control(QStringLiteral("DlinaForm"), QStringLiteral("ComboBox1")), QStringLiteral("арш"));
    button("DlinaForm", "Button1")->click();
    QVERIFY(resultIn("DlinaForm", "Edit5").endsWith(QStringLiteral(" см.")));
    QCOMPARE(announced(QStringLiteral("DlinaForm")), resultIn("DlinaForm", "Edit5"));
    // Reopened, the window tells nothing old.
    window(QStringLiteral("DlinaForm"))->hide();
    window(QStringLiteral("DlinaForm"))->show();
    QCOMPARE(announced(QStringLiteral("DlinaForm")), QString());
    button("DlinaForm", "Button1")->click();
    QCOMPARE(announced(QStringLiteral("DlinaForm")), resultIn("DlinaForm", "Edit5"));

    button("DlinaForm", "Button5")->click();
    QCOMPARE(announced(QStringLiteral("DlinaForm")), QString());
    button("DlinaForm", "Button3")->click(); // no source measure: advised, nothing told
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(announced(QStringLiteral("DlinaForm")), QString());

    auto* source = qobject_cast<toolkit::RadioGroup*>(control(QStringLiteral("ObjemForm"), QStringLiteral("RadioGroup1")));
    auto* target = qobject_cast<toolkit::RadioGroup*>(control(QStringLiteral("ObjemForm"), QStringLiteral("RadioGroup2")));
    QVERIFY(source && target);
    source->item(18)->click(); // Ковшъ
    target->item(0)->click();
    testsupport::typeText(control(QStringLiteral("ObjemForm"), QStringLiteral("Edit3")), QStringLiteral("1"));
    button("ObjemForm", "Button3")->click();
    QVERIFY(!resultIn("ObjemForm", "Edit4").isEmpty());
    QCOMPARE(announced(QStringLiteral("ObjemForm")), resultIn("ObjemForm", "Edit4"));
}

// A reader counts a tab's place among the row's children: the scroll buttons
// Qt adds are none of them. A row of one tab is no stop.
void AccessibilityTest::tabRowsHoldTheirTabsAlone_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("two") << "DlinaForm" << QStringList{"Небольшие пядевые меры", "Большие пядевые меры"};
    QTest::newRow("five") << "DrugieMeryForm"
                          << QStringList{"Меры длины", "Меры жидких тел", "Меры сыпучих тел", "Меры объема",
                                         "Аптекарский вес"};
    QTest::newRow("one") << "VesForm" << QStringList{"Меры веса"};
}

void AccessibilityTest::tabRowsHoldTheirTabsAlone()
{
    QFETCH(QString, windowName);
    QFETCH(QStringList, tabs);
    QWidget* shown = window(windowName);
    shown->show();
    auto* row = shown->findChild<QTabBar*>();
    QVERIFY(row);
    QAccessibleInterface* rowInterface = accessible(row);
    QCOMPARE(rowInterface->childCount(), tabs.size());
    for (int index = 0; index < tabs.size(); ++index) {
        QAccessibleInterface* tab = rowInterface->child(index);
        QVERIFY(tab);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), tabs.at(index));
        QCOMPARE(tab->parent(), rowInterface);
        QCOMPARE(rowInterface->indexOfChild(tab), index);
        QCOMPARE(tab->state().selected, index == row->currentIndex());
    }
    QCOMPARE(row->focusPolicy() != Qt::NoFocus, tabs.size() > 1);
    shown->hide();
}

// Orca names the group with every item tied to it as its label; entered, the
// group is heard as the panel the items lie in.
void AccessibilityTest::radioItemsAreNotLabelledByTheirGroup()
{
    auto* group = qobject_cast<toolkit::RadioGroup*>(control(QStringLiteral("ObjemForm"), QStringLiteral("RadioGroup1")));
    QVERIFY(group);
    QAccessibleInterface* item = accessible(group->item(3));
    QCOMPARE(item->role(), QAccessible::RadioButton);
    QCOMPARE(labelledBy(item), QStringList());
    QCOMPARE(item->parent()->object(), group);
    QCOMPARE(item->parent()->childCount(), group->count());
    QCOMPARE(item->parent()->indexOfChild(item), 3);
    group->item(3)->click();
    QVERIFY(accessible(group->item(3))->state().checked);
}

void AccessibilityTest::homeAndEndReachTheEndsOfARadioGroup()
{
    QWidget* shown = window(QStringLiteral("ObjemForm"));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* group = qobject_cast<toolkit::RadioGroup*>(control(QStringLiteral("ObjemForm"), QStringLiteral("RadioGroup1")));
    group->item(5)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), group->item(group->count() - 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), group->item(0));
    // Moving the focus chooses nothing, as the arrows do.
    QCOMPARE(group->itemIndex(), -1);
    shown->hide();
}

namespace {

// Where Qt's AT-SPI bridge learns of an activation: from the spontaneous
// WindowActivate that an application event filter sees.
class ActivationsFilter : public QObject {
public:
    explicit ActivationsFilter(bool spontaneousOnly) : spontaneousOnly_(spontaneousOnly) {}
    QList<QObject*> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && (event->spontaneous() || !spontaneousOnly_))
            seen.append(watched);
        return false;
    }

private:
    bool spontaneousOnly_;
};

void activate(QWidget& window)
{
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

} // namespace

// Orca names a window it sees activated ("Стародавки 2.0 рамка") before the
// control the focus lands on: a window returned to when one of the program's
// windows over it closes is to be heard by that control alone.
void AccessibilityTest::returnToAWindowIsToldByItsFocusAlone()
{
    toolkit::quietReturnsToWindows();
    // A reader that starts after the program: its bridge's filter goes in front.
    ActivationsFilter bridge(true);
    qApp->installEventFilter(&bridge);
    // Another program's window, which stays open.
    QWidget elsewhere;
    elsewhere.show();
    activate(elsewhere);
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Меры длины"), &main);
    ActivationsFilter mainWindow(false);
    main.installEventFilter(&mainWindow);
    QDialog over(&main);
    new QPushButton(QStringLiteral("OK"), &over);

    bridge.seen.clear();
    main.show();
    activate(main);
    button->setFocus();
    over.show();
    activate(over);
    QCOMPARE(bridge.seen, (QList<QObject*>{&main, &over}));

    bridge.seen.clear();
    mainWindow.seen.clear();
    over.hide();
    activate(main);
    QCOMPARE(bridge.seen, QList<QObject*>());
    // The window itself is activated as ever, and the focus comes back.
    QCOMPARE(mainWindow.seen, QList<QObject*>{&main});
    QCOMPARE(QApplication::focusWidget(), button);

    // Come back to from a window that stays open, it is named.
    activate(elsewhere);
    activate(main);
    QCOMPARE(bridge.seen, (QList<QObject*>{&elsewhere, &main}));
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
