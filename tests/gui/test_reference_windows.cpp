/*
 * Checks the reference windows as a user meets them: frames, headlines, text pages, focus, bevels,
 * resizing, the alphabet picture, and what survives closing. Each test first creates a
 * testsupport::ProgramWindows and then looks its windows up by object name among the application's
 * top-level widgets, so that order has to be kept. Expected page texts come from the pages
 * functions, and the other expected values are written into the tests and their data tables. Where
 * a window has to be open, ShowModal is handed to testsupport::openedBy with a callback that works
 * on the window; what the callback records in locals is compared after it.
 */
#include "reference/texts/PageTexts.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/Form.h"
#include "toolkit/ImageBox.h"
#include "toolkit/access/SpokenForm.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using starodavki::pages::PageLines;
namespace pages = starodavki::pages;

// The columns of a test table hold their values by metatype, and textBox_data has a column of each
// of these two types. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PageLines)
Q_DECLARE_METATYPE(Qt::ScrollBarPolicy)

namespace {

// Takes the first top-level widget with this object name. The result is null when there is none,
// and also when the widget found is not a toolkit::Form, since the search does not go on past a
// match. Several tests use the result without checking it, so a renamed window must be renamed in
// the tables here too.
toolkit::Form* window(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return qobject_cast<toolkit::Form*>(widget);
    return nullptr;
}

// Searches the whole tree below the window, so a box on a tab sheet is found as readily as one
// placed straight on the form. A missing window gives null just as a missing box does.
QTextEdit* boxIn(const QString& windowName, const QString& boxName)
{
    toolkit::Form* form = window(windowName);
    return form ? form->findChild<QTextEdit*>(boxName) : nullptr;
}

QStringList linesOf(PageLines page)
{
    QStringList lines;
    // A view carries its length and need not end in a null character, so the length is passed
    // along. The characters are copied, and the list does not depend on the page afterwards.
    for (const std::u16string_view line : page)
        lines.append(QStringView(line.data(), qsizetype(line.size())).toString());
    return lines;
}

// Walks the document's blocks instead of splitting its plain text. A line separator inside a block
// stays part of one paragraph here, while toPlainText would turn it into a newline; textBox
// compares both ways to tell the two apart.
QStringList paragraphsOf(const QTextEdit& box)
{
    QStringList paragraphs;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    return paragraphs;
}

// Characters of the box's text that its font has no glyph for; a stand-in
// face must still show ѣ, the fractions and the guillemets.
QString missingCharacters(const QTextEdit& box)
{
    const QFontMetrics metrics(box.font());
    QString missing;
    // White space needs no glyph and is passed over. A character is listed once however often it
    // occurs, so a failing comparison prints a short list: a text with ten missing ѣ gives a
    // single "ѣ".
    for (const QChar character : box.toPlainText())
        if (!character.isSpace() && !metrics.inFont(character) && !missing.contains(character))
            missing.append(character);
    return missing;
}

// The windows with one text box straight on the form, without tabs. In textBox_data their rows
// carry tab -1.
const QStringList kDialogs = {QStringLiteral("TabMeraForm"), QStringLiteral("TabVremyaForm"),
                              QStringLiteral("TabObjemForm"), QStringLiteral("TabVesForm")};
// The windows built around a PageControl1. BukvitsaForm shows a picture instead of a text page and
// is in neither list, so tests that loop over the lists do not reach it unless they name it
// themselves.
const QStringList kTabbed = {QStringLiteral("VremyaForm"), QStringLiteral("VesForm"), QStringLiteral("DengaForm"),
                             QStringLiteral("DrugieMeryForm")};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and once in all
// where there is no such slot. QFETCH finds a value by column name and type, so its variables must
// match the addColumn calls exactly.
class ReferenceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void frame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("sizeable");
        // The height agrees with the text box geometry checked in textBox: it starts at 39 and is
        // 404 high, which makes 443, and it is as wide as the window. Change one and the other has
        // to follow.
        QTest::newRow("TabMeraForm") << "TabMeraForm" << "Пядевыя меры" << QSize(635, 443) << false;
        QTest::newRow("TabVremyaForm") << "TabVremyaForm" << "Меры времени" << QSize(635, 443) << false;
        QTest::newRow("TabObjemForm") << "TabObjemForm" << "Меры объема" << QSize(635, 443) << false;
        QTest::newRow("TabVesForm") << "TabVesForm" << "Меры веса" << QSize(635, 443) << false;
        // 633 by 441 is also the size tabbedWindowsFollowTheirSize expects of the tab control
        // before it resizes anything, so the tabs fill the window from edge to edge.
        QTest::newRow("VremyaForm") << "VremyaForm" << "Меры времени" << QSize(633, 441) << true;
        QTest::newRow("VesForm") << "VesForm" << "Меры веса" << QSize(633, 441) << true;
        QTest::newRow("DengaForm") << "DengaForm" << "Деньги русскiя" << QSize(633, 441) << true;
        // Taller than its neighbours because of the picture: pictureKeepsItsPlace puts it at 40
        // with a height of 461, so it ends at 501 and leaves 8 pixels below.
        QTest::newRow("BukvitsaForm") << "BukvitsaForm" << "Древнерусская азбука" << QSize(633, 509) << true;
        QTest::newRow("DrugieMeryForm") << "DrugieMeryForm" << "Другiя меры" << QSize(633, 441) << true;
    }

    void frame()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(bool, sizeable);
        testsupport::ProgramWindows windows;
        toolkit::Form* form = window(name);
        QVERIFY(form);
        // The windows exist from the start of the program but must stay hidden until something
        // opens them.
        QVERIFY(!form->isVisible());
        QCOMPARE(form->windowTitle(), caption);
        // A widget's size leaves out the title bar and border, so this is the client area.
        QCOMPARE(form->size(), clientSize);
        // A window cannot be resized when its smallest and largest sizes are the same. For a
        // dialog row both sides are true, for a sizeable row both are false.
        QCOMPARE(form->minimumSize() == form->maximumSize(), !sizeable);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), sizeable);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizeable);
        QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void headline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        // Only the left edge differs from row to row, as the texts differ in width; the top is 8
        // for them all.
        QTest::newRow("TabMeraForm") << "TabMeraForm" << "Пядевыя меры длины и разстоянiя" << 136;
        QTest::newRow("TabVremyaForm") << "TabVremyaForm" << "Меры времени" << 216;
        QTest::newRow("TabObjemForm") << "TabObjemForm" << "Меры объема" << 240;
        QTest::newRow("TabVesForm") << "TabVesForm" << "Меры веса" << 264;
        QTest::newRow("BukvitsaForm") << "BukvitsaForm" << "Древнерусская азбука" << 200;
    }

    void headline()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, left);
        testsupport::ProgramWindows windows;
        auto* label = window(name)->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), QPoint(left, 8));
        // The label is exactly as large as its text asks for, so nothing is cut off and no spare
        // room shifts the text away from the left edge checked above.
        QCOMPARE(label->size(), label->sizeHint());
        // pixelSize is -1 for a font set in points, so this also proves that the size is given in
        // pixels and does not vary with the screen's resolution.
        QCOMPARE(label->font().pixelSize(), 21);
    }

    // Every text box: where it sits, how it scrolls, and its page one line to a paragraph.
    void textBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<PageLines>("page");
        QTest::addColumn<Qt::ScrollBarPolicy>("vertical");
        // The index of the sheet in PageControl1, counted from 0, or -1 for a box in a window
        // without tabs.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption"); // of the tab, or of the window the box fills

        const auto asNeeded = Qt::ScrollBarAsNeeded;
        const auto none = Qt::ScrollBarAlwaysOff;
        QTest::newRow("TabMeraForm") << "TabMeraForm" << "RichEdit1" << pages::spanMeasures() << asNeeded << -1
                                     << "Пядевыя меры";
        QTest::newRow("TabVremyaForm") << "TabVremyaForm" << "RichEdit1" << pages::timeMeasures() << asNeeded << -1
                                       << "Меры времени";
        QTest::newRow("TabObjemForm") << "TabObjemForm" << "RichEdit1" << pages::volumeMeasures() << asNeeded << -1
                                      << "Меры объема";
        QTest::newRow("TabVesForm") << "TabVesForm" << "RichEdit1" << pages::weightNotes() << asNeeded << -1
                                    << "Меры веса";
        QTest::newRow("VremyaForm") << "VremyaForm" << "RichEdit1" << pages::timeMeasuresTabbed() << asNeeded << 0
                                    << "Меры времени";
        QTest::newRow("VesForm") << "VesForm" << "RichEdit1" << pages::weightList() << none << 0 << "Меры веса";
        QTest::newRow("DengaForm") << "DengaForm" << "RichEdit1" << pages::money() << none << 0 << "Деньги русскiя";
        QTest::newRow("DrugieMeryForm tab 1") << "DrugieMeryForm" << "RichEdit1" << pages::otherLength() << none << 0
                                              << "Меры длины";
        QTest::newRow("DrugieMeryForm tab 2") << "DrugieMeryForm" << "RichEdit2" << pages::otherLiquids() << none
                                              << 1 << "Меры жидкихъ телъ";
        // The numbers of the boxes do not follow the order of the tabs: the third tab holds
        // RichEdit4 and the fourth RichEdit3. A row therefore names both.
        QTest::newRow("DrugieMeryForm tab 3") << "DrugieMeryForm" << "RichEdit4" << pages::otherDryGoods() << none
                                              << 2 << "Меры сыпучихъ телъ";
        QTest::newRow("DrugieMeryForm tab 4") << "DrugieMeryForm" << "RichEdit3" << pages::otherCubic() << none << 3
                                              << "Меры объема";
        QTest::newRow("DrugieMeryForm tab 5") << "DrugieMeryForm" << "RichEdit5" << pages::otherApothecary() << none
                                              << 4 << "Аптекарскiй весъ";
    }

    void textBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(PageLines, page);
        QFETCH(Qt::ScrollBarPolicy, vertical);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        testsupport::ProgramWindows windows;
        QTextEdit* text = boxIn(name, box);
        // Stops here when the window or the box is missing, before the pointer is used below.
        QVERIFY(text);
        // What a reader of the screen calls the page: its caption as said today.
        QCOMPARE(text->accessibleName(), toolkit::spokenForm(caption));

        // Compares block by block, then as plain text split at newlines. Together they prove that
        // each line of the page is a paragraph of its own and not several lines joined by
        // separators in one block.
        QCOMPARE(paragraphsOf(*text), linesOf(page));
        QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), linesOf(page));
        QVERIFY(!text->isReadOnly());
        QVERIFY(!text->acceptRichText());
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(text->verticalScrollBarPolicy(), vertical);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->font().pixelSize(), 11);
        QCOMPARE(missingCharacters(*text), QString());
        // Tab moves on rather than typing into the page.
        QTest::keyClick(text, Qt::Key_Tab);
        // The box is editable, so a Tab taken as typing would have added a character and changed
        // one of the lines.
        QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), linesOf(page));

        if (tab < 0) {
            // From below the headline to the bottom edge: 39 + 404 = 443, the height of these
            // windows. The rest of the test concerns tabs, which they lack.
            QCOMPARE(text->geometry(), QRect(0, 39, 635, 404));
            return;
        }
        auto* pageControl = window(name)->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pageControl);
        // The first tab is in front whichever tab the row is about, because nothing has switched
        // it yet.
        QCOMPARE(pageControl->currentIndex(), 0);
        QCOMPARE(pageControl->tabPosition(), QTabWidget::North);
        QCOMPARE(pageControl->tabText(tab), caption);
        QWidget* sheet = pageControl->widget(tab);
        // Sheet names count from 1 and tab indexes from 0, so tab 2 is TabSheet3.
        QCOMPARE(sheet->objectName(), QStringLiteral("TabSheet%1").arg(tab + 1));
        // The box must be a direct child of its sheet: stateKeptBetweenShowings passes the box's
        // parent to setCurrentWidget and indexOf to reach the right tab.
        QCOMPARE(text->parentWidget(), sheet);
    }

    void tabCounts()
    {
        testsupport::ProgramWindows windows;
        for (const QString& name : kTabbed) {
            // Agrees with the rows of textBox_data, which cover five tabs of DrugieMeryForm and
            // one of each other tabbed window.
            const int expected = name == QLatin1String("DrugieMeryForm") ? 5 : 1;
            QCOMPARE(window(name)->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->count(), expected);
        }
    }

    void onlyTheTextTakesFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focusable");
        for (const QString& name : kDialogs)
            QTest::newRow(qPrintable(name)) << name << "RichEdit1";
        // The picture, for a reader to reach and hear described; it draws no focus.
        QTest::newRow("BukvitsaForm") << "BukvitsaForm" << "Image1";
    }

    void onlyTheTextTakesFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, focusable);
        testsupport::ProgramWindows windows;
        QStringList takingFocus;
        // Asks every widget below the window, including the parts inside the text box such as its
        // scroll bars. The names are joined into one string, so a second widget taking focus
        // appears in the failure message, and one without a name still leaves a stray comma.
        for (QWidget* child : window(name)->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus)
                takingFocus.append(child->objectName());
        QCOMPARE(takingFocus.join(QLatin1Char(',')), focusable);
    }

    // The bevel sits between the border and the text in two of the dialogs only.
    void softBevel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bevel");
        QTest::newRow("TabMeraForm") << "TabMeraForm" << 6;
        QTest::newRow("TabVremyaForm") << "TabVremyaForm" << 0;
        QTest::newRow("TabObjemForm") << "TabObjemForm" << 0;
        QTest::newRow("TabVesForm") << "TabVesForm" << 6;
    }

    void softBevel()
    {
        QFETCH(QString, name);
        QFETCH(int, bevel);
        testsupport::ProgramWindows windows;
        // This dialog has no bevel, so its frame is the bare border. Measuring the border here
        // keeps the test independent of how wide the current style draws it.
        QTextEdit* plain = boxIn(QStringLiteral("TabObjemForm"), QStringLiteral("RichEdit1"));
        QTextEdit* text = boxIn(name, QStringLiteral("RichEdit1"));
        const int border = plain->frameWidth();
        // With a border of 2, for example, a bevelled box would have a frame of 2 + 6 = 8 and the
        // others one of 2.
        QCOMPARE(text->frameWidth(), border + bevel);

        const QImage picture = text->grab().toImage();
        const QColor base = text->palette().color(QPalette::Base);
        // Outer edge lowered: shaded at the top-left, light at the bottom-right.
        const QColor outerTopLeft = picture.pixelColor(border, text->height() / 2);
        // The sample is the first column past the border, half way down and so clear of the
        // corners. Without a bevel the page's own base colour begins there; with one, it is the
        // bevel's outer edge.
        QCOMPARE(outerTopLeft != base, bevel > 0);
    }

    void tabbedWindowsFollowTheirSize_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kTabbed)
            QTest::newRow(qPrintable(name)) << name;
    }

    void tabbedWindowsFollowTheirSize()
    {
        QFETCH(QString, name);
        testsupport::ProgramWindows windows;
        toolkit::Form* form = window(name);
        auto* pageControl = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        // Filled while the window is open and compared after it has closed.
        QSize before;
        QSize grown;
        QList<QRect> boxes;
        QList<QRect> sheets;
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget*) {
                                  before = pageControl->size();
                                  form->resize(900, 650);
                                  // The tab control gets its new size through events, so this
                                  // keeps processing them until the sizes agree. A miss returns
                                  // from the lambda alone, and the comparisons after openedBy
                                  // still run.
                                  QTRY_COMPARE(pageControl->size(), form->size());
                                  grown = pageControl->size();
                                  // A page is laid out when its tab is shown.
                                  for (int tab = 0; tab < pageControl->count(); ++tab) {
                                      pageControl->setCurrentIndex(tab);
                                      QWidget* sheet = pageControl->currentWidget();
                                      auto* text = sheet->findChild<QTextEdit*>();
                                      QTRY_COMPARE(text->size(), sheet->size());
                                      // A box's geometry is relative to its sheet and a sheet's
                                      // rect begins at (0, 0), so the two are equal only when the
                                      // box covers the whole sheet.
                                      boxes.append(text->geometry());
                                      sheets.append(sheet->rect());
                                  }
                              });
        // Proves that the callback ran: otherwise both lists would be empty and equal.
        QCOMPARE(before, QSize(633, 441));
        QCOMPARE(grown, QSize(900, 650));
        QCOMPARE(boxes, sheets);
        // The page holds the box alone: the tab row and the pane's frame take the rest.
        QVERIFY(pageControl->currentWidget()->width() > 880);
        // Out of 900 by 650, the tab row and frame may take less than 20 pixels across and less
        // than 50 down.
        QVERIFY(pageControl->currentWidget()->height() > 600);
    }

    void pictureKeepsItsPlace()
    {
        testsupport::ProgramWindows windows;
        toolkit::Form* form = window(QStringLiteral("BukvitsaForm"));
        auto* image = form->findChild<toolkit::ImageBox*>(QStringLiteral("Image1"));
        QVERIFY(image);
        const QRect box(72, 40, 497, 461);
        QCOMPARE(image->geometry(), box);
        QCOMPARE(image->accessibleName(), QStringLiteral("Древнерусская азбука"));
        QRect afterResize;
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget*) {
                                  form->resize(900, 700);
                                  // Waits until the window really has the new size; read any
                                  // earlier, the picture's place would prove nothing about
                                  // resizing.
                                  QTRY_COMPARE(form->size(), QSize(900, 700));
                                  afterResize = image->geometry();
                              });
        QCOMPARE(afterResize, box);
    }

    // Natural size from the top-left corner: all 494 columns, all but the last two of 463 rows.
    void pictureShownUnscaledAndClipped()
    {
        testsupport::ProgramWindows windows;
        auto* image = window(QStringLiteral("BukvitsaForm"))->findChild<toolkit::ImageBox*>(QStringLiteral("Image1"));
        const QImage picture(QStringLiteral(":/pictures/alphabet.jpg"));
        QCOMPARE(picture.size(), QSize(494, 463));
        // Both images are brought to the same format, so the comparison below is about pixels and
        // not about how they are stored.
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The box is 3 columns wider and 2 rows lower than the picture. The comparison is
        // therefore cut to 494 by 461, the part they share. These sizes hold at a device pixel
        // ratio of 1, since a grab grows with the ratio.
        QCOMPARE(shown.size(), QSize(497, 461));
        QCOMPARE(shown.copy(0, 0, 494, 461), picture.convertToFormat(QImage::Format_RGB32).copy(0, 0, 494, 461));
    }

    // Typed text, caret, scroll position and window position outlive closing.
    void stateKeptBetweenShowings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        for (const QString& name : kDialogs + kTabbed)
            QTest::newRow(qPrintable(name)) << name << "RichEdit1";
        // Every other row uses the first tab, which is in front anyway. This one proves that a tab
        // chosen by the user is still in front at the next showing.
        QTest::newRow("DrugieMeryForm third tab") << "DrugieMeryForm" << "RichEdit4";
    }

    void stateKeptBetweenShowings()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        testsupport::ProgramWindows windows;
        toolkit::Form* form = window(name);
        QTextEdit* text = boxIn(name, box);
        // Null for the dialogs, which have no tabs; the uses below check for that.
        auto* pageControl = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        const QString original = text->toPlainText();

        int caret = 0;
        int scrolled = 0;
        QPoint movedTo;
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget*) {
                                  if (pageControl)
                                      pageControl->setCurrentWidget(text->parentWidget());
                                  // The cursor is a copy, so moving it has no effect on the box
                                  // until it is set back.
                                  QTextCursor cursor = text->textCursor();
                                  cursor.setPosition(10);
                                  text->setTextCursor(cursor);
                                  QTest::keyClicks(text, QStringLiteral("abc"));
                                  caret = text->textCursor().position();
                                  QScrollBar* bar = text->verticalScrollBar();
                                  // Comes after the typing, because typing scrolls the caret into
                                  // view and would undo it. Where the whole page fits, the maximum
                                  // is 0 and the position stays 0.
                                  bar->setValue(bar->maximum() / 2);
                                  scrolled = bar->value();
                                  movedTo = form->pos() + QPoint(30, 20);
                                  form->move(movedTo);
                              });
        // The caret was set to 10 and three letters were typed, so 13 shows that all of them
        // arrived.
        QCOMPARE(caret, 13);

        QString shownText;
        // -1 is no valid caret position, scroll value or tab index, so a value that was never read
        // cannot pass for a real one.
        int shownCaret = -1;
        int shownScroll = -1;
        int shownTab = -1;
        QPoint shownAt;
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget*) {
                                  // Everything is read before anything in the second showing
                                  // touches the window.
                                  shownText = text->toPlainText();
                                  shownCaret = text->textCursor().position();
                                  shownScroll = text->verticalScrollBar()->value();
                                  shownTab = pageControl ? pageControl->currentIndex() : -1;
                                  shownAt = form->pos();
                              });
        // insert changes the string it is called on, so it works on a copy of the original.
        QCOMPARE(shownText, QString(original).insert(10, QStringLiteral("abc")));
        QCOMPARE(shownCaret, caret);
        QCOMPARE(shownScroll, scrolled);
        if (pageControl)
            QCOMPARE(shownTab, pageControl->indexOf(text->parentWidget()));
        QCOMPARE(shownAt, movedTo);
    }

    void drugieMeryOpensOnFirstTab()
    {
        testsupport::ProgramWindows windows;
        toolkit::Form* form = window(QStringLiteral("DrugieMeryForm"));
        auto* pageControl = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        // textBox looks at the tab of a window that has not been opened; here it is read during
        // the showing, so that a change made on opening would be noticed.
        int shownTab = -1;
        testsupport::openedBy([form] { form->ShowModal(); },
                              [&](QWidget*) { shownTab = pageControl->currentIndex(); });
        QCOMPARE(shownTab, 0);
    }
};

// Widgets need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(ReferenceWindowsTest)
#include "test_reference_windows.moc"
