/*
 * Checks the page operations ConvertToBase, ConvertBetween and ClearPage against a fake page that
 * records messages and counts writes. The tests separate two ways of not converting: a missing
 * entry gives one message on the page, while an unreadable or overflowing number throws
 * ConversionFailure. Both must leave the results as they were. Most cases are rows of a table,
 * written with a point and run with both decimal separators on a fresh page.
 */
#include "conversion/core/ConversionPage.h"
#include "conversion/core/testing/RecordingPage.h"
#include "tests/core/CaseText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace starodavki;

namespace {

// The results hold an earlier text, so that a write that must not happen shows.
struct FakePage : RecordingPage {
    FakePage(const MeasureTable& table, char16_t decimalSeparator) : RecordingPage(table, decimalSeparator)
    {
        // Assigned straight to the fields, so the write count stays at zero and the tests can
        // expect exactly 0 or 1 afterwards.
        baseResult = betweenResult = u"прежнiй";
    }
};

const std::u16string numberMissing = u"Надо ввести число";
const std::u16string measureMissing = u"Надо ввести меру";

// Looks a measure up by its list name or its radio name, since the two can differ: the cases use
// "Пясть (полпяди)" for one and "Пясть" for the other. The first match wins. An unknown name marks
// the test as failed but does not stop it, and the returned -1 then means no selection.
int positionOf(const MeasureTable& table, std::u16string_view name)
{
    for (std::size_t p = 0; p < table.size(); ++p)
        if (table.listName(p) == name || table.radioName(p) == name)
            return static_cast<int>(p);
    ADD_FAILURE() << "no such measure";
    return -1;
}

const char16_t separators[] = {u'.', u','};

// The message quotes the text exactly as typed, blanks included: a single blank gives "' ' is not
// a valid floating point value".
std::u16string invalidNumber(const std::u16string& text) { return u"'" + text + u"' is not a valid floating point value"; }

// Runs an operation that must fail, returning the failure's text; the page must stay untouched.
template <typename Operation>
std::u16string failureOf(Operation operation, FakePage& page)
{
    try {
        operation(page);
    } catch (const ConversionFailure& failure) {
        // These checks run while the failure is handled, so they see the page just as the
        // operation left it.
        EXPECT_EQ(page.writes, 0);
        EXPECT_TRUE(page.messages.empty());
        return failure.text();
    }
    // Reached only when the operation returns normally. The empty text returned next also differs
    // from the expected message, so the caller's comparison fails as well.
    ADD_FAILURE() << "no failure";
    return {};
}

// ---- ConvertToBase ----

struct ToBaseCase {
    const MeasureTable* table;
    std::u16string_view quantity;
    std::u16string_view measure;
    std::u16string_view result;
};

// Pairs a row with a separator, so that Combine below runs each row once with a point and once
// with a comma.
class ConvertToBaseWrites : public testing::TestWithParam<std::tuple<ToBaseCase, char16_t>> {};

TEST_P(ConvertToBaseWrites, ResultWithTheTableSuffix)
{
    const auto& [c, separator] = GetParam();
    FakePage page(*c.table, separator);
    page.quantity = withSeparator(c.quantity, separator);
    // Sets both the measure text and its index; ConvertToBase needs the two of them to go through.
    page.chooseMeasure(positionOf(*c.table, c.measure));
    ConvertToBase(page);
    // the suffix keeps its full stop whatever the separator
    const std::size_t numberLength = c.result.size() - 4;
    // The suffixes in these rows are four characters long: a blank, two letters and a full stop.
    // For "17.78 см." the number is the first five characters, so with a comma the expected text
    // is "17,78 см.".
    EXPECT_EQ(page.baseResult, withSeparator(c.result.substr(0, numberLength), separator) +
                                   std::u16string(c.result.substr(numberLength)));
    EXPECT_TRUE(page.messages.empty());
    // One write in total, and the other result still holds its old text: the operation touched its
    // own box and nothing else.
    EXPECT_EQ(page.writes, 1);
    EXPECT_EQ(page.betweenResult, u"прежнiй");
}

// The rows cover what the reader accepts and how results are written. "." counts as 0, "5e" as 5
// (5 × 17.78 = 88.9), outer blanks are ignored, and -0 loses its sign. 1e-320 × 0.00027 is about
// 2.7E-324, more than half the smallest double, so it rounds up to 4.94065645841247E-324; with
// 1e-321 the product is ten times smaller and becomes 0. Ten thousand times 518074264845.5 needs
// sixteen digits before the point and is written with an exponent.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertToBaseWrites,
    testing::Combine(testing::Values(ToBaseCase{&SmallSpanMeasures, u"1", u"Пядь", u"17.78 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"2.5", u"Аршинъ", u"177.8 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"-2", u"Пядь", u"-35.56 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"-0", u"Пядь", u"0 см."},
                                     ToBaseCase{&SmallSpanMeasures, u".", u"Пядь", u"0 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"5e", u"Пядь", u"88.9 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"+.5", u"Шагъ", u"44.45 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"1E2", u"Пясть (полпяди)", u"889 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"3", u"Линiя", u"0.208359 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"1", u"Волосокъ", u"0.00027 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"0.1", u"Волосокъ", u"2.7E-5 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"1e-320", u"Волосокъ", u"4.94065645841247E-324 см."},
                                     ToBaseCase{&SmallSpanMeasures, u"1e-321", u"Волосокъ", u"0 см."},
                                     ToBaseCase{&LargeSpanMeasures, u"1", u"Дальняя даль", u"518074264845.5 км."},
                                     ToBaseCase{&LargeSpanMeasures, u"10000", u"Дальняя даль", u"5.180742648455E15 км."},
                                     ToBaseCase{&LargeSpanMeasures, u"1e290", u"Дальняя даль", u"5.180742648455E301 км."},
                                     ToBaseCase{&VolumeMeasures, u" 12 ", u"Ведро", u"144000 мл."},
                                     ToBaseCase{&VolumeMeasures, u"1.5", u"Ведро", u"18000 мл."}),
                     testing::ValuesIn(separators)));

TEST(ConvertToBase, MeasureTextDoesNotChooseTheMeasure)
{
    FakePage page(SmallSpanMeasures, u'.');
    page.quantity = u"1";
    page.measure = u"Аршинъ";
    // Text and index disagree on purpose. The index wins: the result is 17.78, while one Аршинъ
    // would give 71.12.
    page.measureIndex = positionOf(SmallSpanMeasures, u"Пядь");
    ConvertToBase(page);
    EXPECT_EQ(page.baseResult, u"17.78 см.");
}

// Text and position are separate fields, so a row can describe a page where one is present and the
// other is not.
struct RefusedToBase {
    const char* name;
    std::u16string_view quantity;
    std::u16string_view measure;
    int position;
    std::u16string_view message;
};

class ConvertToBaseRefuses : public testing::TestWithParam<RefusedToBase> {};

TEST_P(ConvertToBaseRefuses, WithOneMessageAndNothingWritten)
{
    const RefusedToBase& c = GetParam();
    FakePage page(SmallSpanMeasures, u'.');
    page.quantity = c.quantity;
    page.measure = c.measure;
    page.measureIndex = c.position;
    ConvertToBase(page);
    // Comparing the whole list proves that there was exactly one message, not just that the right
    // one is among them.
    EXPECT_EQ(page.messages, std::vector<std::u16string>{std::u16string(c.message)});
    EXPECT_EQ(page.writes, 0);
    EXPECT_EQ(page.baseResult, u"прежнiй");
}

// Together the rows fix the order of the checks: an empty quantity comes first, then an empty
// measure text, then the position. With both texts empty the number message wins. Position 24 is
// refused with the same message as -1.
INSTANTIATE_TEST_SUITE_P(
    Order, ConvertToBaseRefuses,
    testing::Values(RefusedToBase{"NothingTyped", u"", u"", -1, numberMissing},
                    RefusedToBase{"NoQuantity", u"", u"Пядь", 7, numberMissing},
                    // the measure text is tested before the quantity is read
                    RefusedToBase{"NoMeasureText", u"abc", u"", 7, measureMissing},
                    RefusedToBase{"NoMeasureTextButSelection", u"1", u"", 7, measureMissing},
                    RefusedToBase{"TypedMeasureSelectsNothing", u"1", u"Пядъ", -1, measureMissing},
                    RefusedToBase{"PositionPastTheEnd", u"1", u"Пядь", 24, measureMissing}),
    [](const auto& row) { return std::string(row.param.name); });

// One row type serves the failure tests of both operations; the ConvertToBase rows leave target at
// 0, which their test does not read.
struct FailedPress {
    const char* name;
    const MeasureTable* table;
    std::u16string_view quantity;
    int position; // for ConvertToBase; source and target for ConvertBetween
    int target;
    std::u16string_view failure; // empty: the conversion failure for the quantity text
};

class ConvertToBaseFails : public testing::TestWithParam<std::tuple<FailedPress, char16_t>> {};

TEST_P(ConvertToBaseFails, ReportsAndWritesNothing)
{
    const auto& [c, separator] = GetParam();
    FakePage page(*c.table, separator);
    page.quantity = withSeparator(c.quantity, separator);
    // Some text must stand here, or the page would answer with the missing measure message before
    // it reads the quantity. What it says does not matter.
    page.measure = u"что-то";
    page.measureIndex = c.position;
    // Built from the quantity after the separator was put in, because the message has to quote
    // what the page holds.
    const std::u16string expected = c.failure.empty() ? invalidNumber(page.quantity) : std::u16string(c.failure);
    EXPECT_EQ(failureOf(ConvertToBase, page), expected);
    EXPECT_EQ(page.baseResult, u"прежнiй");
}

// 1e309 is beyond the largest double, about 1.8E308, so reading it already overflows. 1e308 still
// fits, and there the overflow comes from multiplying by the measure. 1e5000 is refused as not a
// number instead of as an overflow. A blank inside a number is refused, although blanks around it
// are accepted.
const FailedPress toBaseFailures[] = {
    {"Blank", &SmallSpanMeasures, u" ", 7, 0, {}},
    {"Letters", &SmallSpanMeasures, u"abc", 7, 0, {}},
    {"ThousandsSeparator", &SmallSpanMeasures, u"1 000", 7, 0, {}},
    {"ExponentTooLong", &SmallSpanMeasures, u"1e5000", 7, 0, {}},
    // the quantity is read before the selection is looked at
    {"LettersWithoutMeasure", &SmallSpanMeasures, u"abc", -1, 0, {}},
    {"QuantityOverflow", &SmallSpanMeasures, u"1e309", 0, 0, u"Floating point overflow"},
    {"QuantityOverflowWithoutMeasure", &SmallSpanMeasures, u"1e309", -1, 0, u"Floating point overflow"},
    {"ProductOverflow", &LargeSpanMeasures, u"1e308", 7, 0, u"Floating point overflow"},
    {"NegativeProductOverflow", &LargeSpanMeasures, u"-1e308", 7, 0, u"Floating point overflow"},
};

// GoogleTest needs unique names within a suite, so the separator becomes part of the name: "Blank"
// gives "BlankPoint" and "BlankComma".
INSTANTIATE_TEST_SUITE_P(Failures, ConvertToBaseFails,
                         testing::Combine(testing::ValuesIn(toBaseFailures), testing::ValuesIn(separators)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) == u'.' ? "Point" : "Comma");
                         });

// The decimal separator is strict in both directions: a page set to a point refuses "1,5", and a
// page set to a comma refuses "1.5". Accepting both would break this test.
TEST(ConvertToBase, TheOtherSeparatorIsRefused)
{
    FakePage point(SmallSpanMeasures, u'.');
    point.quantity = u"1,5";
    point.chooseMeasure(7);
    EXPECT_EQ(failureOf(ConvertToBase, point), invalidNumber(u"1,5"));

    FakePage comma(SmallSpanMeasures, u',');
    comma.quantity = u"1.5";
    comma.chooseMeasure(7);
    EXPECT_EQ(failureOf(ConvertToBase, comma), invalidNumber(u"1.5"));
}

// ---- ConvertBetween ----

struct BetweenCase {
    // Source and target are given by name and turned into positions by the test, so the rows do
    // not depend on the order of the table.
    const MeasureTable* table;
    std::u16string_view quantity;
    std::u16string_view source;
    std::u16string_view target;
    std::u16string_view result;
};

class ConvertBetweenWrites : public testing::TestWithParam<std::tuple<BetweenCase, char16_t>> {};

TEST_P(ConvertBetweenWrites, ResultWithoutSuffix)
{
    const auto& [c, separator] = GetParam();
    FakePage page(*c.table, separator);
    page.betweenQuantity = withSeparator(c.quantity, separator);
    page.source = positionOf(*c.table, c.source);
    page.target = positionOf(*c.table, c.target);
    ConvertBetween(page);
    // The result has no suffix with a full stop of its own, so the separator can be replaced
    // throughout the text.
    EXPECT_EQ(page.betweenResult, withSeparator(c.result, separator));
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(page.writes, 1);
    EXPECT_EQ(page.baseResult, u"прежнiй");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertBetweenWrites,
    testing::Combine(
        testing::Values(BetweenCase{&SmallSpanMeasures, u"1", u"Аршинъ", u"Вершокъ", u"16"},
                        BetweenCase{&LargeSpanMeasures, u"1", u"Верста", u"Мѣрная верста", u"0.5"},
                        BetweenCase{&LargeSpanMeasures, u"1", u"Столбовая верста", u"Верста", u"1.4224"},
                        BetweenCase{&VolumeMeasures, u"1", u"Ведро", u"Чарка", u"27.2727272727273"},
                        BetweenCase{&SmallSpanMeasures, u"1", u"Волосокъ", u"Мѣрная сажень", u"6.32733408323959E-7"},
                        BetweenCase{&SmallSpanMeasures, u"3", u"Пядь", u"Пядь", u"3"},
                        BetweenCase{&SmallSpanMeasures, u"2", u"Пясть", u"Пядь", u"1"},
                        BetweenCase{&VolumeMeasures, u"1", u"Чарочка", u"Миска", u"1"},
                        BetweenCase{&VolumeMeasures, u"1", u"Чара", u"Черпакъ", u"1"},
                        BetweenCase{&VolumeMeasures, u"1", u"Ведро", u"Большая чара", u"1"},
                        BetweenCase{&VolumeMeasures, u"-.5", u"Ведро", u"Большая чара", u"-0.5"},
                        BetweenCase{&LargeSpanMeasures, u" 1e3 ", u"Дальняя даль", u"Верста", u"485633919052775"}),
        testing::ValuesIn(separators)));

struct RefusedBetween {
    const char* name;
    std::u16string_view quantity;
    int source;
    int target;
};

class ConvertBetweenRefuses : public testing::TestWithParam<RefusedBetween> {};

// An exception would fail this test, so it also shows that a missing selection is reported by
// message and not by throwing.
TEST_P(ConvertBetweenRefuses, WithOneMessageAndNothingWritten)
{
    const RefusedBetween& c = GetParam();
    FakePage page(SmallSpanMeasures, u'.');
    page.betweenQuantity = c.quantity;
    page.source = c.source;
    page.target = c.target;
    ConvertBetween(page);
    // The quantity alone decides the message: if it is empty, the number is asked for even when
    // both selections are missing too.
    const std::u16string& expected = c.quantity.empty() ? numberMissing : measureMissing;
    EXPECT_EQ(page.messages, std::vector<std::u16string>{expected});
    EXPECT_EQ(page.writes, 0);
    EXPECT_EQ(page.betweenResult, u"прежнiй");
}

// A missing source, a missing target and a position past the end share one message, which does not
// tell which group is at fault.
INSTANTIATE_TEST_SUITE_P(Order, ConvertBetweenRefuses,
                         testing::Values(RefusedBetween{"NoQuantity", u"", 0, 0},
                                         RefusedBetween{"NoQuantityNoSelection", u"", -1, -1},
                                         RefusedBetween{"NeitherGroup", u"1", -1, -1},
                                         RefusedBetween{"NoSource", u"1", -1, 3},
                                         RefusedBetween{"NoTarget", u"1", 3, -1},
                                         RefusedBetween{"SourcePastTheEnd", u"1", 24, 3},
                                         RefusedBetween{"TargetPastTheEnd", u"1", 3, 24}),
                         [](const auto& row) { return std::string(row.param.name); });

class ConvertBetweenFails : public testing::TestWithParam<std::tuple<FailedPress, char16_t>> {};

TEST_P(ConvertBetweenFails, ReportsAndWritesNothing)
{
    const auto& [c, separator] = GetParam();
    FakePage page(*c.table, separator);
    page.betweenQuantity = withSeparator(c.quantity, separator);
    // No measure text is set here; ConvertBetween goes by the two positions.
    page.source = c.position;
    page.target = c.target;
    const std::u16string expected = c.failure.empty() ? invalidNumber(page.betweenQuantity) : std::u16string(c.failure);
    EXPECT_EQ(failureOf(ConvertBetween, page), expected);
    EXPECT_EQ(page.betweenResult, u"прежнiй");
}

// The rows with -1 for both positions still expect the number's failure, not the message about the
// measure. In the last row 1e308 can be read, and the overflow comes from the conversion.
const FailedPress betweenFailures[] = {
    {"Blank", &SmallSpanMeasures, u" ", 7, 7, {}},
    // the quantity is read before the groups are looked at
    {"LettersWithoutSelection", &SmallSpanMeasures, u"abc", -1, -1, {}},
    {"ExponentTooLong", &SmallSpanMeasures, u"1e5000", 0, 1, {}},
    {"QuantityOverflowWithoutSelection", &SmallSpanMeasures, u"1e309", -1, -1, u"Floating point overflow"},
    {"ProductOverflow", &LargeSpanMeasures, u"1e308", 7, 0, u"Floating point overflow"},
};

// The suffix keeps the two runs of a row apart, as in "ProductOverflowPoint" and
// "ProductOverflowComma".
INSTANTIATE_TEST_SUITE_P(Failures, ConvertBetweenFails,
                         testing::Combine(testing::ValuesIn(betweenFailures), testing::ValuesIn(separators)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) == u'.' ? "Point" : "Comma");
                         });

// ---- ClearPage ----

TEST(ClearPage, EmptiesTheFourBoxesAndKeepsTheSelections)
{
    FakePage page(SmallSpanMeasures, u'.');
    page.quantity = u"2.5";
    page.chooseMeasure(12);
    // The starting texts are true results of the choices above: 2.5 × 71.12 is 177.8.
    page.baseResult = u"177.8 см.";
    page.betweenQuantity = u"1";
    page.source = 12;
    page.target = 4;
    page.betweenResult = u"16";

    ClearPage(page);

    EXPECT_EQ(page.quantity, u"");
    EXPECT_EQ(page.baseResult, u"");
    EXPECT_EQ(page.betweenQuantity, u"");
    EXPECT_EQ(page.betweenResult, u"");
    // The measure box keeps its text as well as its index; without the text the next ConvertToBase
    // would ask for a measure.
    EXPECT_EQ(page.measure, u"Аршинъ");
    EXPECT_EQ(page.measureIndex, 12);
    EXPECT_EQ(page.source, 12);
    EXPECT_EQ(page.target, 4);
    EXPECT_TRUE(page.messages.empty());

    // the kept choices convert at once
    page.quantity = u"1";
    page.betweenQuantity = u"1";
    ConvertToBase(page);
    ConvertBetween(page);
    // One Аршинъ gives 71.12, not the earlier 177.8, so the new quantity was used with the kept
    // measure. The second result likewise rests on the source and target chosen before clearing.
    EXPECT_EQ(page.baseResult, u"71.12 см.");
    EXPECT_EQ(page.betweenResult, u"16");
}

} // namespace
