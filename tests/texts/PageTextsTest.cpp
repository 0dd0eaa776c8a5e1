/*
 * Checks the wording and layout of the reference pages against fixed expectations, down to single
 * spaces and look-alike characters. Each page is a function returning its lines. The parameterised
 * suites run over tables of rows, where a row holds a name, a page function and what is expected;
 * the test body calls the function, picks or counts lines and compares. The plain tests at the end
 * compare two pages with each other instead of with a table. A wording change in a page may
 * therefore need a change in several places here: the counts, the exact lines, the bounds and the
 * page that shares the line.
 */
#include "reference/texts/PageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

using namespace starodavki::pages;

namespace {

// Nine spaces, an asterisk and two spaces: 12 characters, which WeightPagesShareTheirMeasures
// asserts before it cuts the prefix off. It must stay above kExactLines, whose rows are built from
// it when the program starts; objects in one source file are initialised in order of definition,
// so a later definition would be read before it is constructed.
const std::u16string kBullet = u"         *  ";
constexpr char16_t kFractionSlash = u'\u2044';

// Lines are numbered from 1, as a reader of the page counts them.
std::u16string_view lineAt(PageLines page, int number) { return page[std::size_t(number - 1)]; }

// Adds up the occurrences over all lines of the page. It compares single UTF-16 units, so it suits
// only characters within the BMP, as the ones counted here are.
std::size_t countOf(PageLines page, char16_t character)
{
    // std::count returns a signed difference, so each line's count is cast before it joins the
    // unsigned total.
    std::size_t count = 0;
    for (std::u16string_view line : page)
        count += std::size_t(std::count(line.begin(), line.end(), character));
    return count;
}

bool contains(std::u16string_view line, std::u16string_view part) { return line.find(part) != line.npos; }

// Unicode white space within the BMP, as a text box treats it.
bool isSpace(char16_t c)
{
    // The first range takes in tab, line feed, vertical tab, form feed and carriage return.
    // Zero-width characters such as U+200B are not counted as space.
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' ||
           c == u'\u205F' || c == u'\u3000';
}

// Row names read like "span 4 saying, space"; test names take letters, digits and underscores.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    // "span 4 saying, space" becomes "span_4_saying__space": the comma and the blank after it give
    // one underscore each. Two row names that differ only in punctuation would end up the same,
    // and googletest refuses duplicate names within a suite.
    std::string name = info.param.name;
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char may hold for bytes beyond ASCII.
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// Failures name the row rather than dumping its bytes.
template <typename Row>
    requires requires(const Row& row) { row.name; }
// googletest finds this overload through the row type's namespace, so it has to stay in the same
// namespace as the row structs. The constraint limits it to types with a name member and also
// makes it win over googletest's own generic PrintTo, which has the same parameters; without it
// the call would be ambiguous.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// ---- every page ----

struct PageShape {
    const char* name;
    // A pointer to the page function, not its lines, so the page is asked for only when the test
    // runs.
    PageLines (*page)();
    std::size_t lineCount;
    std::size_t tabCount;
    std::size_t fractionSlashCount;
};

class EachPage : public testing::TestWithParam<PageShape> {};

// Uses EXPECT throughout, so one run reports all three counts even when the first is wrong. The
// line count matters to the other suites as well: they address lines by number, and a line added
// or removed shifts everything below it.
TEST_P(EachPage, HasItsLinesTabsAndFractionSlashes)
{
    const PageShape& c = GetParam();
    const PageLines page = c.page();
    EXPECT_EQ(page.size(), c.lineCount);
    EXPECT_EQ(countOf(page, u'\t'), c.tabCount);
    EXPECT_EQ(countOf(page, kFractionSlash), c.fractionSlashCount);
}

// Looks for the Cyrillic letter in both cases, U+0456 and U+0406, since it looks just like the
// Latin i that the pages are expected to use. The straight double quote is barred, while
// guillemets pass. No-break spaces are barred too, as they would look like ordinary blanks yet
// break the exact comparisons.
TEST_P(EachPage, WritesThePreReformLetterAsLatinIAndQuotesNoLine)
{
    const PageLines page = GetParam().page();
    EXPECT_EQ(countOf(page, u'\u0456'), 0u);
    EXPECT_EQ(countOf(page, u'\u0406'), 0u);
    EXPECT_EQ(countOf(page, u'"'), 0u);
    EXPECT_EQ(countOf(page, u'\u00A0'), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pages, EachPage,
                         testing::Values(PageShape{"span", spanMeasures, 51, 0, 0},
                                         PageShape{"volume", volumeMeasures, 42, 0, 0},
                                         PageShape{"weight notes", weightNotes, 55, 18, 0},
                                         PageShape{"weight list", weightList, 20, 1, 0},
                                         PageShape{"time", timeMeasures, 56, 0, 0},
                                         PageShape{"time tabbed", timeMeasuresTabbed, 55, 0, 0},
                                         PageShape{"money", money, 20, 0, 0},
                                         PageShape{"other length", otherLength, 91, 0, 0},
                                         PageShape{"other liquids", otherLiquids, 47, 0, 0},
                                         PageShape{"other dry goods", otherDryGoods, 25, 0, 2},
                                         PageShape{"other cubic", otherCubic, 8, 0, 0},
                                         PageShape{"other apothecary", otherApothecary, 9, 0, 0}),
                         rowName<PageShape>);

// ---- lines written exactly ----

struct ExactLine {
    const char* name;
    PageLines (*page)();
    // Counted from 1 and at most the page's line count. Zero would turn into the largest
    // std::size_t in lineAt.
    int number;
    // Owns its text, because the bulleted rows are made by joining kBullet to a literal; a view
    // would outlive that temporary string.
    std::u16string expected;
};

class PageLine : public testing::TestWithParam<ExactLine> {};

// Compares the whole line, so trailing blanks, double spaces and the choice of dash or slash all
// count.
TEST_P(PageLine, IsWrittenExactly)
{
    const ExactLine& c = GetParam();
    EXPECT_EQ(lineAt(c.page(), c.number), c.expected);
}

const ExactLine kExactLines[] = {
    {"span 3", spanMeasures, 3, u"Напримеръ:"},
    {"span 16 empty", spanMeasures, 16, u""},
    {"span 21 quarter", spanMeasures, 21, u"Вершокъ = ¼ пяди (4,445 см.)"},
    {"span 22 half", spanMeasures, 22, u"Пясть (полпяди) = ½ пяди (8,89 см.)"},
    {"span 26 mixed fraction", spanMeasures, 26, u"Крина = 1 ¾ пяди (31,115 см.)"},
    {"span 31 yat", spanMeasures, 31, u"Мѣра = 6 пядей (полсажени) (106,68 см.)"},
    {"span 45 yo", spanMeasures, 45, u"Даль = 150 столбовых вёрст (227,6 км.)"},
    {"span 46 double space", spanMeasures, 46, u"Большая лунная даль = 1670 далей  (380 112,78816 км.)"},
    {"span 49 split", spanMeasures, 49, u"Дальняя даль = 3500 светлых далей (518 074 264 845,5 "},
    {"span 50 continuation", spanMeasures, 50, u"км.)"},
    {"volume 1 split", volumeMeasures, 1, u"Меры объема делились на солнечныя (деленiе на 4) и круговыя (на "},
    {"volume 2 continuation", volumeMeasures, 2, u"16)."},
    {"volume 6 continuation", volumeMeasures, 6, u"рук в руки."},
    {"volume 9 trailing space", volumeMeasures, 9, u"5.Ступа (1/2 чарки - 220 мл). Ныне это соответствуетъ стакану. "},
    {"volume 11 comma", volumeMeasures, 11, u"6.Чарка (1,4 ковша - 440 мл)."},
    {"volume 25 mixed number", volumeMeasures, 25, u"19.Ложка (1.2/3 лъжицы - 11.451 мл). "},
    {"volume 38", volumeMeasures, 38, u"32.Прудъ (16 сред. прудов)."},
    {"notes 1 tab", weightNotes, 1, u"\tПирогъ = 1/4 почки = 43 мг."},
    {"notes 17 kad", weightNotes, 17, u"\tКадь (или Оковъ) = 12 пудовъ = 196,56 кг."},
    {"notes 18", weightNotes, 18, u"\tЛастъ = 72 пудамъ = 1179,36 кг."},
    {"notes 20 empty", weightNotes, 20, u""},
    {"notes 27", weightNotes, 27, u"Золотникъ = 1/9216 фунта или 96 долямъ."},
    {"list 1 ends with tab", weightList, 1, u"Меры веса въ Российской Империи:\t"},
    {"list 2 empty", weightList, 2, u""},
    {"list 3 bullet", weightList, 3, kBullet + u"Пирогъ = 1/4 почки = 43 мг."},
    {"list 19 kad", weightList, 19, kBullet + u"Кадь (оковъ) = 12 пудовъ = 196,56 кг."},
    {"list 20", weightList, 20, kBullet + u"Ластъ = 72 пудамъ = 1179,36 кг."},
    {"time 1", timeMeasures, 1, u"Меры времени:"},
    {"time 3 grouped digits", timeMeasures, 3, u"Сигъ - 1/275 778 953 100 часть секунды."},
    {"time 11 trailing space", timeMeasures, 11, u"Осьмица - 8 сутокъ. "},
    {"time 13 first day part", timeMeasures, 13, u"Паобедъ (Начало сутокъ), "},
    {"time 28 last day part", timeMeasures, 28, u"Поудани (Завершенный путь дня)."},
    {"time 31", timeMeasures, 31, u"Старославянское время буднихъ дней: "},
    {"time 38", timeMeasures, 38, u"Седьмица, "},
    {"time 39 no space", timeMeasures, 39, u"Осьмица,"},
    {"time 48", timeMeasures, 48, u"Вранъ - 10 000 000 летъ."},
    {"time 56 empty", timeMeasures, 56, u""},
    {"time tabbed 1", timeMeasuresTabbed, 1, u"Стародавки времени:"},
    {"money 1 guillemets", money, 1, u"В Древней Руси была т.н. «кунная система мер, весов и денег»:"},
    {"money 7 hyphen", money, 7, u"Со временем куна уменьшилась вдвое и составляла 1/50 гривны-куны."},
    {"money 20", money, 20, u"1 полушка = 1/4 копейки"},
    {"length 1", otherLength, 1, u"Старые российскiе меры длины."},
    {"length 3 trailing space", otherLength, 3, u"Въ добавокъ къ древнерусскимъ пядевымъ мерамъ въ Российской Империи изпользовали: "},
    {"length 22 approx", otherLength, 22, u"    * 1 осьминникъ = 1/8 десятины = 300 кв. сажени ≈ 0,137 га = 1365,675 кв. м."},
    {"length 24 double space", otherLength, 24, u"    * 1 кв. сажень =  7056 кв. дюймов = 4,552 кв. м."},
    {"length 48 continuation", otherLength, 48, u"Одновременно существовала верста въ 500 саженей «царскихъ»."},
    {"length 50 en dashes", otherLength, 50, u"Аналог версты – «поприще» – чуть более километра."},
    {"length 52 roman", otherLength, 52, u"г) Поприще = 700 саженей съ половиною (XV в.)"},
    {"length 60 split", otherLength, 60, u"а) Сажень – Маховая сажень – Перехватъ – расстояние между указательными пальцами разведенных рук = 2,13 – 2,36 "},
    {"length 61 continuation", otherLength, 61, u"см."},
    {"length 77 continuation", otherLength, 77, u"плотниковъ."},
    {"length 87 missing space", otherLength, 87, u"а) Вершокъ = 4,4см. = 1/16 аршина (по «Торговой книге»)"},
    {"length 91", otherLength, 91, u"в) Вершокъ = 1+3/4 английского дюйма"},
    {"liquids 18 double space", otherLiquids, 18, u"    * Горшокъ  = 1/3 ведра = 3,279 л."},
    {"liquids 36 double space", otherLiquids, 36, u"4) Штофъ -  1/10 ведра. А также бутыль подобной меры (посамерная бутылица). 1 штофъ = 2 бутылкамъ = 1,2 литра = "},
    {"liquids 37 continuation", otherLiquids, 37, u"10 чарок. Штофъ русский = 1,5 литра. «Штофъ орленый» - бутыль казенаго размеру."},
    {"dry 6 missing space", otherDryGoods, 6, u"    * 1 кадка (кадь, оковъ)= 2 половникамъ = 4 четвертямъ = 8 осьминамъ = 839,69 л (= 14 пудамъ ржи = 229,32 кг)."},
    {"dry 9 split in three", otherDryGoods, 9, u"    * 1 четверть, четь (для сыпучих тел) = 2 осьминамъ (получетвертямъ) = 4 полуосьминамъ = 8 четверикамъ = 64 "},
    {"dry 10 continuation", otherDryGoods, 10, u"гарнцамъ "},
    {"dry 11 continuation", otherDryGoods, 11, u"(= 209,912 л (дм³) 1902 г.). (= 209,66 л 1835 г.)."},
    {"dry 12 missing space", otherDryGoods, 12, u"    * 1 осьмина = 4 четверикамъ = 104,95 л (=1¾ пуда ржи = 28,665 кг)."},
    {"dry 14 fraction slash", otherDryGoods, 14, u"    * 1 четверикъ = 1 мере = 1⁄8 четверти = 8 гарнцамъ = 26,2387 л. (= 26,239 дм³ (л) (1902 г.)). (= 64 фунтам воды = "},
    {"dry 15 continuation", otherDryGoods, 15, u"26,208 л (1835 г))."},
    {"dry 18 ends without space", otherDryGoods, 18, u"    * 1 гарнецъ, малый четверикъ = ¼ ведра = 1⁄8 четверика = 12 стаканамъ = 3,2798 л. (= 3,28 дм³ (л) (1902 г.)). (="},
    {"dry 19 continuation", otherDryGoods, 19, u"3,276 л (1835 г.))."},
    {"cubic 8", otherCubic, 8, u"    * 1 куб. линия = 1/1000 куб. дюйма = 16,3871 куб. мм."},
    {"apothecary 7 ordinary slash", otherApothecary, 7, u"    * 1 драхма = 1/96 фунта = 1/8 унцiи = 3 скрупула = 60 грановъ = 3,732535 г."},
};

// The full test name joins prefix, suite, test and row, as in
// Examples/PageLine.IsWrittenExactly/span_3, which is what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Examples, PageLine, testing::ValuesIn(kExactLines), rowName<ExactLine>);

// ---- lines whose wording is free but whose opening or closing is fixed ----

struct BoundedLine {
    const char* name;
    PageLines (*page)();
    int number;
    // Views suffice here, unlike in ExactLine, because the rows are given plain literals, which
    // last as long as the program. An empty bound is met by any line, so a row can fix just one
    // side.
    std::u16string_view start;
    std::u16string_view end;
};

class LineBounds : public testing::TestWithParam<BoundedLine> {};

// The two ends are checked separately and may overlap: for "volume 16" the blank that closes the
// given opening could also serve as the closing blank.
TEST_P(LineBounds, OpenAndCloseAsGivenWithoutTwoTrailingSpaces)
{
    const BoundedLine& c = GetParam();
    const std::u16string_view line = lineAt(c.page(), c.number);
    // The line is added to the message because a failed starts_with or ends_with would otherwise
    // report only true or false.
    EXPECT_TRUE(line.starts_with(c.start)) << testing::PrintToString(std::u16string(line));
    EXPECT_TRUE(line.ends_with(c.end)) << testing::PrintToString(std::u16string(line));
    // An end bound of one blank would also accept two, so this check is what limits the line to a
    // single trailing space.
    EXPECT_FALSE(line.ends_with(u"  ")) << testing::PrintToString(std::u16string(line));
}

const BoundedLine kBoundedLines[] = {
    {"span 1 split", spanMeasures, 1, u"", u" "},
    {"span 2 sentence end", spanMeasures, 2, u"", u"народа."},
    {"span 4 saying, space", spanMeasures, 4, u"«", u"», "},
    {"span 5 saying", spanMeasures, 5, u"«", u"»,"},
    {"span 8 saying", spanMeasures, 8, u"«", u"»,"},
    {"span 9 saying, space", spanMeasures, 9, u"«", u"», "},
    {"span 12 saying, space", spanMeasures, 12, u"«", u"», "},
    {"span 13 saying", spanMeasures, 13, u"«", u"»,"},
    {"span 14 saying", spanMeasures, 14, u"«", u"»,"},
    {"span 15 verse", spanMeasures, 15, u"«", u"Тютчевъ. "},
    {"volume 10 saying", volumeMeasures, 10, u"«", u"."},
    {"volume 16", volumeMeasures, 16, u"11.Вёдро/ведро (12 л). ", u" "},
    {"volume 40", volumeMeasures, 40, u"", u" "},
    {"volume 41", volumeMeasures, 41, u"", u" "},
    {"volume 42", volumeMeasures, 42, u"", u"."},
    {"notes 21", weightNotes, 21, u"1) Русский пудъ = 16,38 кг.", u""},
    {"notes 26", weightNotes, 26, u"2) Золотникъ – малая мера веса = 4,266 г.", u" "},
    {"notes 29", weightNotes, 29, u"3) Капь = 65,52 кг.", u""},
    {"notes 31", weightNotes, 31, u"4) Кадь – древняя мера сыпучихъ телъ.", u""},
    {"notes 35", weightNotes, 35, u"5) Куль (ранее Мехъ) – мера сыпучих телъ различного весу (Москва XVII век).", u""},
    {"notes 37", weightNotes, 37, u"6) Гарнецъ (горшок по-древнерусски).", u""},
    {"notes 41", weightNotes, 41, u"7) Четверикъ = 26,25 литра.", u""},
    {"notes 43", weightNotes, 43, u"8) Осьмина (осьминка).", u""},
    {"notes 45", weightNotes, 45, u"9) Половникъ.", u""},
    {"notes 48", weightNotes, 48, u"10) Корецъ.", u""},
    {"notes 51", weightNotes, 51, u"11) Уборокъ.", u""},
    {"notes 53", weightNotes, 53, u"12) Зобница.", u""},
    {"notes 55 last", weightNotes, 55, u"", u"."},
    {"time 52", timeMeasures, 52, u"", u" "},
    {"time 54", timeMeasures, 54, u"", u" "},
    {"time 55", timeMeasures, 55, u"", u"."},
    {"money 6", money, 6, u"1 куна = монета в 2 грамма серебра,", u"."},
    {"length 36 saying", otherLength, 36, u"«", u"(поговорка)."},
    {"length 56 saying", otherLength, 56, u"«За семь верстъ", u""},
    {"length 74 saying", otherLength, 74, u"«", u""},
    {"length 79 saying", otherLength, 79, u"«", u""},
    {"length 83 note", otherLength, 83, u"Аглицкая пядь = 22,86 см. (", u")."},
    {"liquids 28 sayings", otherLiquids, 28, u"«", u""},
};

INSTANTIATE_TEST_SUITE_P(Examples, LineBounds, testing::ValuesIn(kBoundedLines), rowName<BoundedLine>);

// ---- pages that share their lines ----

TEST(PageTexts, TimePagesDifferOnlyInHeadingAndLastLine)
{
    const PageLines dialog = timeMeasures();
    const PageLines tabbed = timeMeasuresTabbed();
    // Has to be an ASSERT: the loop below indexes both pages by the shorter one's size, which is
    // sound only once the sizes are known to differ by exactly one.
    ASSERT_EQ(dialog.size(), tabbed.size() + 1);
    EXPECT_NE(dialog[0], tabbed[0]);
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        EXPECT_EQ(dialog[i], tabbed[i]) << "line " << i + 1;
    EXPECT_TRUE(dialog.back().empty());
    EXPECT_FALSE(tabbed.back().empty());
}

TEST(PageTexts, WeightPagesShareTheirMeasures)
{
    // Guards the prefix's shape, since a lost or added blank in the literal is hard to see and
    // would shift every cut made below.
    ASSERT_EQ(kBullet.size(), 12u);
    EXPECT_EQ(kBullet.find(u'*'), 9u);
    const PageLines notes = weightNotes();
    const PageLines list = weightList();
    const std::size_t kadEntry = 16;
    for (std::size_t entry = 0; entry < 18; ++entry) {
        const std::u16string_view inNotes = notes[entry];
        const std::u16string_view inList = list[entry + 2];
        SCOPED_TRACE(testing::Message() << "entry " << entry);
        // The size is tested first so that indexing stays within the line. Requiring a non-space
        // after the prefix means exactly one tab here, and exactly two blanks after the asterisk
        // in the list.
        ASSERT_TRUE(inNotes.size() > 1 && inNotes[0] == u'\t' && !isSpace(inNotes[1]));
        ASSERT_TRUE(inList.size() > kBullet.size() && inList.starts_with(kBullet) && !isSpace(inList[kBullet.size()]));
        if (entry != kadEntry) {
            // Drops the tab on one side and the 12 characters of the bullet on the other, then
            // compares the remaining wording.
            EXPECT_EQ(inNotes.substr(1), inList.substr(kBullet.size()));
        }
    }
}

TEST(PageTexts, IntroductionsOfLiquidAndDryTabsAgree)
{
    // Fixes only that the two lines are the same, not what they say, so the wording may change as
    // long as both pages change together.
    EXPECT_EQ(lineAt(otherLiquids(), 3), lineAt(otherDryGoods(), 3));
}

// ---- the fraction slash, where a sign of its own is wanted ----

struct FractionLine {
    const char* name;
    PageLines (*page)();
    int number;
    // True when the line writes one eighth with U+2044, false when it uses the ordinary slash.
    bool fractionSlash;
};

class FractionSlash : public testing::TestWithParam<FractionLine> {};

TEST_P(FractionSlash, WritesOneEighthWithTheSignItsPageUses)
{
    const FractionLine& c = GetParam();
    const std::u16string_view line = lineAt(c.page(), c.number);
    const std::u16string_view withFractionSlash = u"1⁄8";
    // The two slashes look nearly alike in an editor, so this makes sure the literal above really
    // holds U+2044; with an ordinary slash in it, both searches below would look for the same
    // text.
    ASSERT_EQ(withFractionSlash[1], kFractionSlash);
    // The two checks together demand exactly one of the spellings: a line with both, or with
    // neither, fails whichever way the row is set.
    EXPECT_EQ(contains(line, withFractionSlash), c.fractionSlash);
    EXPECT_EQ(contains(line, u"1/8"), !c.fractionSlash);
}

INSTANTIATE_TEST_SUITE_P(Examples, FractionSlash,
                         testing::Values(
                             FractionLine{"dry goods 14", otherDryGoods, 14, true},
                             FractionLine{"dry goods 18", otherDryGoods, 18, true},
                             FractionLine{"length 22", otherLength, 22, false},
                             FractionLine{"apothecary 7", otherApothecary, 7, false}),
                         rowName<FractionLine>);

} // namespace
