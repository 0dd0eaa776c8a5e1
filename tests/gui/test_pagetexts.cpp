/*
 * Checks the wording and layout of twelve reference pages of old measures, each returned by its
 * own function as a list of UTF-16 lines. Whole-page tests compare line and special character
 * counts against one table, while row-driven tests look up single lines by number and compare
 * either the full text or just the opening and closing. Further tests compare pages with each
 * other: the two time pages, the two weight pages and the introductions of the liquid and dry
 * goods pages. Expected strings are literal, so a change to a pinned line, even to a trailing
 * space, has to be made here as well.
 */
#include "reference/texts/PageTexts.h"

#include <QtTest>

#include <algorithm>

using namespace starodavki::pages;

// Lets PageLines be stored as a column of a test table and read back by QFETCH. The macro has to
// stand at global scope, which is why it comes before the unnamed namespace and spells out the
// full type name.
Q_DECLARE_METATYPE(starodavki::pages::PageLines)

namespace {

// Nine spaces, an asterisk and two spaces, twelve characters in all. Rows for the weight list
// prepend it to their expected text, and weightPagesShareTheirMeasures checks its shape and cuts
// it off again.
const QString kBullet = QStringLiteral("         *  ");
constexpr char16_t kFractionSlash = u'\u2044';

// Makes a QString copy so that QCOMPARE can print both sides when a comparison fails. The length
// is passed explicitly because a string view need not end in a null character.
QString text(std::u16string_view line)
{
    return QStringView(line.data(), qsizetype(line.size())).toString();
}

// Lines are numbered from 1, as a reader of the page counts them.
QString lineAt(PageLines page, int number)
{
    // The number must lie between 1 and the page size. Zero would become -1 and then, as an
    // unsigned index, the largest std::size_t.
    return text(page[std::size_t(number - 1)]);
}

// One page with its expected totals. The page is held as a function pointer, so its lines are
// fetched only when eachPage_data builds the rows. Empty lines count towards lineCount.
struct NamedPage {
    const char* name;
    PageLines (*lines)();
    int lineCount;
    int tabCount;
    int fractionSlashCount;
};

// Totals for whole pages, to be updated whenever a line is added or removed. The 18 tabs of the
// weight notes are one in front of each measure, and the single tab of the weight list closes its
// heading.
const NamedPage kPages[] = {
    {"span", spanMeasures, 51, 0, 0},
    {"volume", volumeMeasures, 42, 0, 0},
    {"weight notes", weightNotes, 55, 18, 0},
    {"weight list", weightList, 20, 1, 0},
    {"time", timeMeasures, 56, 0, 0},
    {"time tabbed", timeMeasuresTabbed, 55, 0, 0},
    {"money", money, 20, 0, 0},
    {"other length", otherLength, 91, 0, 0},
    {"other liquids", otherLiquids, 47, 0, 0},
    {"other dry goods", otherDryGoods, 25, 0, 2},
    {"other cubic", otherCubic, 8, 0, 0},
    {"other apothecary", otherApothecary, 9, 0, 0},
};

// Counts single UTF-16 code units over all lines of a page. The cast brings the signed difference
// type of std::count to int, the type of the expected totals.
int countOf(PageLines page, char16_t character)
{
    int count = 0;
    for (std::u16string_view line : page)
        count += int(std::count(line.begin(), line.end(), character));
    return count;
}

} // namespace

// Qt Test calls the private slots. A slot with a matching _data slot runs once for each row of
// that table, and the others run once.
class PageTextsTest : public QObject {
    Q_OBJECT
private slots:
    void eachPage_data()
    {
        // The values streamed into a row must follow the order and types of these columns, while
        // QFETCH finds them by column name.
        QTest::addColumn<PageLines>("page");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("tabCount");
        QTest::addColumn<int>("fractionSlashCount");
        for (const NamedPage& page : kPages)
            QTest::newRow(page.name) << page.lines() << page.lineCount << page.tabCount
                                     << page.fractionSlashCount;
    }

    void eachPage()
    {
        QFETCH(PageLines, page);
        QFETCH(int, lineCount);
        QFETCH(int, tabCount);
        QFETCH(int, fractionSlashCount);
        // The size is cast because QCOMPARE wants the same type on both sides. A failed QCOMPARE
        // leaves the function, so a wrong line count hides the character counts of that row.
        QCOMPARE(int(page.size()), lineCount);
        QCOMPARE(countOf(page, u'\t'), tabCount);
        QCOMPARE(countOf(page, kFractionSlash), fractionSlashCount);
        // The pre-reform letter is always the Latin i, and no line is quoted.
        QCOMPARE(countOf(page, u'\u0456'), 0);
        // The capital form of the same Cyrillic letter. Both look just like the Latin i on screen,
        // so an expected string typed with the Cyrillic one would never match although it reads
        // the same.
        QCOMPARE(countOf(page, u'\u0406'), 0);
        // Only the straight quotation mark is barred. Guillemets belong to the text, as in the
        // sayings on the span page.
        QCOMPARE(countOf(page, u'"'), 0);
        // No-break spaces are barred too, so the gaps in grouped numbers such as 380 112,78816
        // must be typed as ordinary spaces in the expected strings.
        QCOMPARE(countOf(page, u'\u00A0'), 0);
    }

    // Each row pins one whole line, blanks included, and its name tells which detail the line was
    // picked for. Rows called split and continuation cover a sentence that runs over a line end.
    void exactLine_data()
    {
        QTest::addColumn<PageLines>("page");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");

        const PageLines span = spanMeasures();
        QTest::newRow("span 3") << span << 3 << QStringLiteral("Напримеръ:");
        // A null QString compares equal to an empty one, so this row passes for a line without
        // characters.
        QTest::newRow("span 16 empty") << span << 16 << QString();
        QTest::newRow("span 21 quarter") << span << 21 << QStringLiteral("Вершокъ = ¼ пяди (4,445 см.)");
        QTest::newRow("span 22 half") << span << 22 << QStringLiteral("Пясть (полпяди) = ½ пяди (8,89 см.)");
        QTest::newRow("span 26 mixed fraction") << span << 26 << QStringLiteral("Крина = 1 ¾ пяди (31,115 см.)");
        QTest::newRow("span 31 yat") << span << 31 << QStringLiteral("Мѣра = 6 пядей (полсажени) (106,68 см.)");
        QTest::newRow("span 45 yo") << span << 45 << QStringLiteral("Даль = 150 столбовых вёрст (227,6 км.)");
        // The two spaces before the bracket are part of the expected text, and closing them up
        // would make the row fail.
        QTest::newRow("span 46 double space")
            << span << 46 << QStringLiteral("Большая лунная даль = 1670 далей  (380 112,78816 км.)");
        QTest::newRow("span 49 split") << span << 49
                                       << QStringLiteral("Дальняя даль = 3500 светлых далей (518 074 264 845,5 ");
        QTest::newRow("span 50 continuation") << span << 50 << QStringLiteral("км.)");

        const PageLines volume = volumeMeasures();
        QTest::newRow("volume 1 split") << volume << 1
                                        << QStringLiteral("Меры объема делились на солнечныя (деленiе на 4) и круговыя (на ");
        QTest::newRow("volume 2 continuation") << volume << 2 << QStringLiteral("16).");
        QTest::newRow("volume 6 continuation") << volume << 6 << QStringLiteral("рук в руки.");
        QTest::newRow("volume 9 trailing space")
            << volume << 9 << QStringLiteral("5.Ступа (1/2 чарки - 220 мл). Ныне это соответствуетъ стакану. ");
        QTest::newRow("volume 11 comma") << volume << 11 << QStringLiteral("6.Чарка (1,4 ковша - 440 мл).");
        QTest::newRow("volume 25 mixed number") << volume << 25 << QStringLiteral("19.Ложка (1.2/3 лъжицы - 11.451 мл). ");
        QTest::newRow("volume 38") << volume << 38 << QStringLiteral("32.Прудъ (16 сред. прудов).");

        const PageLines notes = weightNotes();
        // The leading tab is the first character of the line. weightPagesShareTheirMeasures strips
        // it before comparing the entry with the weight list.
        QTest::newRow("notes 1 tab") << notes << 1 << QStringLiteral("\tПирогъ = 1/4 почки = 43 мг.");
        QTest::newRow("notes 17 kad") << notes << 17 << QStringLiteral("\tКадь (или Оковъ) = 12 пудовъ = 196,56 кг.");
        QTest::newRow("notes 18") << notes << 18 << QStringLiteral("\tЛастъ = 72 пудамъ = 1179,36 кг.");
        QTest::newRow("notes 20 empty") << notes << 20 << QString();
        QTest::newRow("notes 27") << notes << 27 << QStringLiteral("Золотникъ = 1/9216 фунта или 96 долямъ.");

        const PageLines list = weightList();
        // This closing tab is the one tab that kPages allows for the page, so the entries below it
        // cannot contain any.
        QTest::newRow("list 1 ends with tab") << list << 1 << QStringLiteral("Меры веса въ Российской Империи:\t");
        QTest::newRow("list 2 empty") << list << 2 << QString();
        QTest::newRow("list 3 bullet") << list << 3 << kBullet + QStringLiteral("Пирогъ = 1/4 почки = 43 мг.");
        QTest::newRow("list 19 kad") << list << 19 << kBullet + QStringLiteral("Кадь (оковъ) = 12 пудовъ = 196,56 кг.");
        QTest::newRow("list 20") << list << 20 << kBullet + QStringLiteral("Ластъ = 72 пудамъ = 1179,36 кг.");

        const PageLines time = timeMeasures();
        QTest::newRow("time 1") << time << 1 << QStringLiteral("Меры времени:");
        QTest::newRow("time 3 grouped digits") << time << 3 << QStringLiteral("Сигъ - 1/275 778 953 100 часть секунды.");
        QTest::newRow("time 11 trailing space") << time << 11 << QStringLiteral("Осьмица - 8 сутокъ. ");
        QTest::newRow("time 13 first day part") << time << 13 << QStringLiteral("Паобедъ (Начало сутокъ), ");
        QTest::newRow("time 28 last day part") << time << 28 << QStringLiteral("Поудани (Завершенный путь дня).");
        QTest::newRow("time 31") << time << 31 << QStringLiteral("Старославянское время буднихъ дней: ");
        QTest::newRow("time 38") << time << 38 << QStringLiteral("Седьмица, ");
        QTest::newRow("time 39 no space") << time << 39 << QStringLiteral("Осьмица,");
        QTest::newRow("time 48") << time << 48 << QStringLiteral("Вранъ - 10 000 000 летъ.");
        // The last of the 56 lines. The tabbed variant has 55 and stops before it.
        QTest::newRow("time 56 empty") << time << 56 << QString();
        QTest::newRow("time tabbed 1") << timeMeasuresTabbed() << 1 << QStringLiteral("Стародавки времени:");

        const PageLines coins = money();
        QTest::newRow("money 1 guillemets")
            << coins << 1 << QStringLiteral("В Древней Руси была т.н. «кунная система мер, весов и денег»:");
        QTest::newRow("money 7 hyphen")
            << coins << 7 << QStringLiteral("Со временем куна уменьшилась вдвое и составляла 1/50 гривны-куны.");
        QTest::newRow("money 20") << coins << 20 << QStringLiteral("1 полушка = 1/4 копейки");

        const PageLines length = otherLength();
        QTest::newRow("length 1") << length << 1 << QStringLiteral("Старые российскiе меры длины.");
        QTest::newRow("length 3 trailing space")
            << length << 3
            << QStringLiteral("Въ добавокъ къ древнерусскимъ пядевымъ мерамъ въ Российской Империи изпользовали: ");
        QTest::newRow("length 22 approx")
            << length << 22
            << QStringLiteral("    * 1 осьминникъ = 1/8 десятины = 300 кв. сажени ≈ 0,137 га = 1365,675 кв. м.");
        QTest::newRow("length 24 double space")
            << length << 24 << QStringLiteral("    * 1 кв. сажень =  7056 кв. дюймов = 4,552 кв. м.");
        QTest::newRow("length 48 continuation")
            << length << 48 << QStringLiteral("Одновременно существовала верста въ 500 саженей «царскихъ».");
        QTest::newRow("length 50 en dashes")
            << length << 50 << QStringLiteral("Аналог версты – «поприще» – чуть более километра.");
        QTest::newRow("length 52 roman") << length << 52 << QStringLiteral("г) Поприще = 700 саженей съ половиною (XV в.)");
        // The expected text is one page line. Its two adjacent literals are joined by the
        // compiler, and the break between them is no line end on the page.
        QTest::newRow("length 60 split")
            << length << 60
            << QStringLiteral("а) Сажень – Маховая сажень – Перехватъ – расстояние между указательными пальцами "
                              "разведенных рук = 2,13 – 2,36 ");
        QTest::newRow("length 61 continuation") << length << 61 << QStringLiteral("см.");
        QTest::newRow("length 77 continuation") << length << 77 << QStringLiteral("плотниковъ.");
        QTest::newRow("length 87 missing space")
            << length << 87 << QStringLiteral("а) Вершокъ = 4,4см. = 1/16 аршина (по «Торговой книге»)");
        QTest::newRow("length 91") << length << 91 << QStringLiteral("в) Вершокъ = 1+3/4 английского дюйма");

        const PageLines liquids = otherLiquids();
        QTest::newRow("liquids 18 double space")
            << liquids << 18 << QStringLiteral("    * Горшокъ  = 1/3 ведра = 3,279 л.");
        QTest::newRow("liquids 36 double space")
            << liquids << 36
            << QStringLiteral("4) Штофъ -  1/10 ведра. А также бутыль подобной меры (посамерная бутылица). "
                              "1 штофъ = 2 бутылкамъ = 1,2 литра = ");
        QTest::newRow("liquids 37 continuation")
            << liquids << 37
            << QStringLiteral("10 чарок. Штофъ русский = 1,5 литра. «Штофъ орленый» - бутыль казенаго размеру.");

        const PageLines dry = otherDryGoods();
        QTest::newRow("dry 6 missing space")
            << dry << 6
            << QStringLiteral("    * 1 кадка (кадь, оковъ)= 2 половникамъ = 4 четвертямъ = 8 осьминамъ = 839,69 л "
                              "(= 14 пудамъ ржи = 229,32 кг).");
        QTest::newRow("dry 9 split in three")
            << dry << 9
            << QStringLiteral("    * 1 четверть, четь (для сыпучих тел) = 2 осьминамъ (получетвертямъ) = 4 полуосьминамъ "
                              "= 8 четверикамъ = 64 ");
        QTest::newRow("dry 10 continuation") << dry << 10 << QStringLiteral("гарнцамъ ");
        QTest::newRow("dry 11 continuation") << dry << 11 << QStringLiteral("(= 209,912 л (дм³) 1902 г.). (= 209,66 л 1835 г.).");
        QTest::newRow("dry 12 missing space")
            << dry << 12 << QStringLiteral("    * 1 осьмина = 4 четверикамъ = 104,95 л (=1¾ пуда ржи = 28,665 кг).");
        QTest::newRow("dry 14 fraction slash")
            << dry << 14
            << QStringLiteral("    * 1 четверикъ = 1 мере = 1⁄8 четверти = 8 гарнцамъ = 26,2387 л. (= 26,239 дм³ (л) "
                              "(1902 г.)). (= 64 фунтам воды = ");
        QTest::newRow("dry 15 continuation") << dry << 15 << QStringLiteral("26,208 л (1835 г)).");
        QTest::newRow("dry 18 ends without space")
            << dry << 18
            << QStringLiteral("    * 1 гарнецъ, малый четверикъ = ¼ ведра = 1⁄8 четверика = 12 стаканамъ = 3,2798 л. "
                              "(= 3,28 дм³ (л) (1902 г.)). (=");
        QTest::newRow("dry 19 continuation") << dry << 19 << QStringLiteral("3,276 л (1835 г.)).");

        QTest::newRow("cubic 8") << otherCubic() << 8
                                 << QStringLiteral("    * 1 куб. линия = 1/1000 куб. дюйма = 16,3871 куб. мм.");
        QTest::newRow("apothecary 7 ordinary slash")
            << otherApothecary() << 7
            << QStringLiteral("    * 1 драхма = 1/96 фунта = 1/8 унцiи = 3 скрупула = 60 грановъ = 3,732535 г.");
    }

    void exactLine()
    {
        QFETCH(PageLines, page);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(lineAt(page, number), expected);
    }

    // Lines whose wording is free but whose opening or closing is fixed.
    void lineBounds_data()
    {
        QTest::addColumn<PageLines>("page");
        QTest::addColumn<int>("number");
        // An empty start or end leaves that side open, since every string starts and ends with the
        // empty string. In row "span 1 split" only the closing space is checked.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");

        const PageLines span = spanMeasures();
        QTest::newRow("span 1 split") << span << 1 << QString() << QStringLiteral(" ");
        QTest::newRow("span 2 sentence end") << span << 2 << QString() << QStringLiteral("народа.");
        QTest::newRow("span 4 saying, space") << span << 4 << QStringLiteral("«") << QStringLiteral("», ");
        QTest::newRow("span 5 saying") << span << 5 << QStringLiteral("«") << QStringLiteral("»,");
        QTest::newRow("span 8 saying") << span << 8 << QStringLiteral("«") << QStringLiteral("»,");
        QTest::newRow("span 9 saying, space") << span << 9 << QStringLiteral("«") << QStringLiteral("», ");
        QTest::newRow("span 12 saying, space") << span << 12 << QStringLiteral("«") << QStringLiteral("», ");
        QTest::newRow("span 13 saying") << span << 13 << QStringLiteral("«") << QStringLiteral("»,");
        QTest::newRow("span 14 saying") << span << 14 << QStringLiteral("«") << QStringLiteral("»,");
        QTest::newRow("span 15 verse") << span << 15 << QStringLiteral("«") << QStringLiteral("Тютчевъ. ");

        const PageLines volume = volumeMeasures();
        QTest::newRow("volume 10 saying") << volume << 10 << QStringLiteral("«") << QStringLiteral(".");
        QTest::newRow("volume 16") << volume << 16 << QStringLiteral("11.Вёдро/ведро (12 л). ") << QStringLiteral(" ");
        QTest::newRow("volume 40") << volume << 40 << QString() << QStringLiteral(" ");
        QTest::newRow("volume 41") << volume << 41 << QString() << QStringLiteral(" ");
        QTest::newRow("volume 42") << volume << 42 << QString() << QStringLiteral(".");

        const PageLines notes = weightNotes();
        // The numbered notes from here on fix only their opening words, so the explanation that
        // follows can be reworded freely.
        QTest::newRow("notes 21") << notes << 21 << QStringLiteral("1) Русский пудъ = 16,38 кг.") << QString();
        QTest::newRow("notes 26")
            << notes << 26 << QStringLiteral("2) Золотникъ – малая мера веса = 4,266 г.") << QStringLiteral(" ");
        QTest::newRow("notes 29") << notes << 29 << QStringLiteral("3) Капь = 65,52 кг.") << QString();
        QTest::newRow("notes 31") << notes << 31 << QStringLiteral("4) Кадь – древняя мера сыпучихъ телъ.") << QString();
        QTest::newRow("notes 35")
            << notes << 35
            << QStringLiteral("5) Куль (ранее Мехъ) – мера сыпучих телъ различного весу (Москва XVII век).")
            << QString();
        QTest::newRow("notes 37") << notes << 37 << QStringLiteral("6) Гарнецъ (горшок по-древнерусски).") << QString();
        QTest::newRow("notes 41") << notes << 41 << QStringLiteral("7) Четверикъ = 26,25 литра.") << QString();
        QTest::newRow("notes 43") << notes << 43 << QStringLiteral("8) Осьмина (осьминка).") << QString();
        QTest::newRow("notes 45") << notes << 45 << QStringLiteral("9) Половникъ.") << QString();
        QTest::newRow("notes 48") << notes << 48 << QStringLiteral("10) Корецъ.") << QString();
        QTest::newRow("notes 51") << notes << 51 << QStringLiteral("11) Уборокъ.") << QString();
        QTest::newRow("notes 53") << notes << 53 << QStringLiteral("12) Зобница.") << QString();
        QTest::newRow("notes 55 last") << notes << 55 << QString() << QStringLiteral(".");

        const PageLines time = timeMeasures();
        QTest::newRow("time 52") << time << 52 << QString() << QStringLiteral(" ");
        QTest::newRow("time 54") << time << 54 << QString() << QStringLiteral(" ");
        QTest::newRow("time 55") << time << 55 << QString() << QStringLiteral(".");

        QTest::newRow("money 6") << money() << 6 << QStringLiteral("1 куна = монета в 2 грамма серебра,")
                                 << QStringLiteral(".");

        const PageLines length = otherLength();
        QTest::newRow("length 36 saying") << length << 36 << QStringLiteral("«") << QStringLiteral("(поговорка).");
        QTest::newRow("length 56 saying") << length << 56 << QStringLiteral("«За семь верстъ") << QString();
        QTest::newRow("length 74 saying") << length << 74 << QStringLiteral("«") << QString();
        QTest::newRow("length 79 saying") << length << 79 << QStringLiteral("«") << QString();
        QTest::newRow("length 83 note") << length << 83 << QStringLiteral("Аглицкая пядь = 22,86 см. (")
                                        << QStringLiteral(").");
        QTest::newRow("liquids 28 sayings") << otherLiquids() << 28 << QStringLiteral("«") << QString();
    }

    void lineBounds()
    {
        QFETCH(PageLines, page);
        QFETCH(int, number);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QString line = lineAt(page, number);
        // The line is passed as the message because QVERIFY2, unlike QCOMPARE, does not print the
        // values it tested.
        QVERIFY2(line.startsWith(start), qPrintable(line));
        QVERIFY2(line.endsWith(end), qPrintable(line));
        // Together with a row whose end is one space this demands exactly one trailing space. It
        // also applies to rows that leave the end open.
        QVERIFY2(!line.endsWith(QStringLiteral("  ")), qPrintable(line));
    }

    void timePagesDifferOnlyInHeadingAndLastLine()
    {
        const PageLines dialog = timeMeasures();
        const PageLines tabbed = timeMeasuresTabbed();
        // Has to come before the loop, which indexes both pages up to the tabbed size. With 56 and
        // 55 lines, every index used exists in both.
        QCOMPARE(dialog.size(), tabbed.size() + 1);
        QVERIFY(dialog[0] != tabbed[0]);
        // Starts at 1 to pass over the differing headings and runs to index 54, the last line the
        // two pages share.
        for (std::size_t i = 1; i < tabbed.size(); ++i)
            QCOMPARE(text(dialog[i]), text(tabbed[i]));
        // The surplus line of the longer page must be empty, and the next check makes sure that
        // the shorter page ends in real text.
        QVERIFY(dialog.back().empty());
        QVERIFY(!tabbed.back().empty());
    }

    void weightPagesShareTheirMeasures()
    {
        const PageLines notes = weightNotes();
        const PageLines list = weightList();
        const std::size_t kadEntry = 16;
        // The notes begin with the measures at once, while the list has a heading and an empty
        // line first, hence the offset of 2. Entry 0 pairs notes[0] with list[2], and entry 17
        // pairs notes[17] with list[19], the last line of that page.
        for (std::size_t entry = 0; entry < 18; ++entry) {
            const QString inNotes = text(notes[entry]);
            const QString inList = text(list[entry + 2]);
            // The character after the tab must not be white space, otherwise mid(1) below would
            // carry stray blanks into the comparison.
            QVERIFY2(inNotes.startsWith(u'\t') && !inNotes.at(1).isSpace(), qPrintable(inNotes));
            // The same check for the list: index 12, the first position after the bullet, must
            // already belong to the entry. This holds for the excluded entry as well.
            QVERIFY2(inList.startsWith(kBullet) && !inList.at(kBullet.size()).isSpace(), qPrintable(inList));
            if (entry != kadEntry)
                QCOMPARE(inNotes.mid(1), inList.mid(kBullet.size()));
        }
        // Guards the literal itself, because a lost or added space is hard to see in the source: 9
        // spaces + 1 asterisk + 2 spaces = 12, with the asterisk at index 9.
        QCOMPARE(kBullet.size(), 12);
        QCOMPARE(kBullet.indexOf(u'*'), 9);
    }

    void introductionsOfLiquidAndDryTabsAgree()
    {
        QCOMPARE(lineAt(otherLiquids(), 3), lineAt(otherDryGoods(), 3));
    }

    // Two rows expect the fraction slash and two the ordinary one, so replacing either kind
    // throughout the pages makes rows fail.
    void fractionSlash_data()
    {
        QTest::addColumn<PageLines>("page");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("fractionSlash");
        QTest::newRow("dry goods 14") << otherDryGoods() << 14 << true;
        QTest::newRow("dry goods 18") << otherDryGoods() << 18 << true;
        QTest::newRow("length 22") << otherLength() << 22 << false;
        QTest::newRow("apothecary 7") << otherApothecary() << 7 << false;
    }

    void fractionSlash()
    {
        QFETCH(PageLines, page);
        QFETCH(int, number);
        QFETCH(bool, fractionSlash);
        const QString line = lineAt(page, number);
        const QString withFractionSlash = QStringLiteral("1⁄8");
        // Proves that the literal above really holds U+2044. The two slashes look nearly alike,
        // and if an editor had swapped it, the checks below would search for the wrong text.
        QCOMPARE(withFractionSlash.at(1), QChar(kFractionSlash));
        QCOMPARE(line.contains(withFractionSlash), fractionSlash);
        // The negated twin of the check before it: a line must have one spelling of the fraction
        // and not the other. For dry goods 14 this means 1⁄8 is found and 1/8 is not.
        QCOMPARE(line.contains(QStringLiteral("1/8")), !fractionSlash);
    }
};

// The moc file is included after the class because a class with Q_OBJECT that is defined in a
// source file needs its generated code in the same translation unit.
QTEST_MAIN(PageTextsTest)
#include "test_pagetexts.moc"
