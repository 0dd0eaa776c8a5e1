/*
 * Pins down the three measure tables: their sizes, suffixes, names and order, and the exact value
 * of chosen factors. One fixture runs general checks over a whole table described by a TableFacts
 * row; two others look at single positions, by name and decimal factor or by bit pattern. The
 * plain tests hold what is special to certain positions, such as the one place where list and
 * radio names differ. The tests only read the shared tables, so they can run in any order.
 */
#include "conversion/core/BitCast.h"
#include "conversion/core/MeasureTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace starodavki;

namespace {

struct TableFacts {
    // Ends the generated test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    const MeasureTable* table;
    std::size_t size;
    std::u16string_view suffix;
    std::u16string_view first;
    std::u16string_view last;
};

class MeasureTableShape : public testing::TestWithParam<TableFacts> {};

TEST_P(MeasureTableShape, HasItsSizeSuffixAndEnds)
{
    const TableFacts& facts = GetParam();
    const MeasureTable& table = *facts.table;
    EXPECT_EQ(table.size(), facts.size);
    EXPECT_EQ(table.resultSuffix(), facts.suffix);
    EXPECT_EQ(table.resultSuffix().size(), 4u);
    EXPECT_EQ(table.listName(0), facts.first);
    EXPECT_EQ(table.listName(table.size() - 1), facts.last);
}

TEST_P(MeasureTableShape, PositionsOutsideTheTableNameNoMeasure)
{
    const MeasureTable& table = *GetParam().table;
    // Signed like the positions asked about, which run from -1 to one past the last entry.
    const int size = static_cast<int>(table.size());
    EXPECT_FALSE(table.contains(-1));
    EXPECT_FALSE(table.contains(size));
    EXPECT_TRUE(table.contains(0));
    EXPECT_TRUE(table.contains(size - 1));
}

TEST_P(MeasureTableShape, NamesAreUniqueAndFactorsNeverDecrease)
{
    const MeasureTable& table = *GetParam().table;
    std::set<std::u16string_view> listNames, radioNames;
    for (std::size_t p = 0; p < table.size(); ++p) {
        EXPECT_TRUE(listNames.insert(table.listName(p)).second) << "position " << p;
        EXPECT_TRUE(radioNames.insert(table.radioName(p)).second) << "position " << p;
        EXPECT_GT(table.doubleFactor(p), 0.0);
        if (p > 0) {
            // Neighbours may be equal, as volume positions 9 and 10 are, so the order is not
            // strict. Position 0 is left out because p - 1 would wrap round.
            EXPECT_LE(table.doubleFactor(p - 1), table.doubleFactor(p)) << "position " << p;
        }
    }
}

// Both formats come from the same decimal, so they must agree to double precision.
TEST_P(MeasureTableShape, ExtendedAndDoubleFactorsAgree)
{
    const MeasureTable& table = *GetParam().table;
    for (std::size_t p = 0; p < table.size(); ++p)
        EXPECT_EQ(table.extendedFactor(p).toDouble(), table.doubleFactor(p)) << "position " << p;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MeasureTableShape,
    testing::Values(TableFacts{"Small", &SmallSpanMeasures, 24, u" см.", u"Волосокъ", u"Мѣрная сажень"},
                    TableFacts{"Large", &LargeSpanMeasures, 8, u" км.", u"Верста", u"Дальняя даль"},
                    TableFacts{"Volume", &VolumeMeasures, 33, u" мл.", u"Капля", u"Прудъ"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MeasureTables, ListAndRadioNamesDifferOnlyForPyast)
{
    for (const MeasureTable* table : {&SmallSpanMeasures, &LargeSpanMeasures, &VolumeMeasures})
        for (std::size_t p = 0; p < table->size(); ++p)
            if (table != &SmallSpanMeasures || p != 5) {
                EXPECT_EQ(table->listName(p), table->radioName(p));
            }
    // The list name adds in brackets that this is half a пядь, and the factor agrees: 8.89 is half
    // of the 17.78 at position 7.
    EXPECT_EQ(SmallSpanMeasures.listName(5), u"Пясть (полпяди)");
    EXPECT_EQ(SmallSpanMeasures.radioName(5), u"Пясть");
    EXPECT_EQ(SmallSpanMeasures.doubleFactor(5), 8.89);
}

// Pre-reform letters must be the exact code points, not look-alikes.
TEST(MeasureTables, PreReformLettersAreExactCodePoints)
{
    EXPECT_EQ(SmallSpanMeasures.listName(2), u"Лин\u0069я");
    EXPECT_EQ(SmallSpanMeasures.listName(14), u"М\u0463ра");
    EXPECT_EQ(SmallSpanMeasures.listName(19), u"М\u0463рный посохъ");
    EXPECT_EQ(SmallSpanMeasures.listName(23), u"М\u0463рная сажень");
    EXPECT_EQ(LargeSpanMeasures.listName(2), u"М\u0463рная верста");
    EXPECT_EQ(VolumeMeasures.listName(31), u"Средн\u0069й прудъ");
}

struct NamedFactor {
    const MeasureTable* table;
    std::size_t position;
    std::u16string_view name;
    double factor;
};

class FactorAtPosition : public testing::TestWithParam<NamedFactor> {};

TEST_P(FactorAtPosition, NameAndFactorAsListed)
{
    const NamedFactor& c = GetParam();
    EXPECT_EQ(c.table->listName(c.position), c.name);
    // Exact equality is meant: the table's factor must be the very double that the decimal literal
    // gives, and a tolerance could hide a wrong last digit.
    EXPECT_EQ(c.table->doubleFactor(c.position), c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPositions, FactorAtPosition,
    testing::Values(NamedFactor{&SmallSpanMeasures, 1, u"Волосъ", 0.00434},
                    NamedFactor{&SmallSpanMeasures, 2, u"Линiя", 0.069453},
                    NamedFactor{&SmallSpanMeasures, 7, u"Пядь", 17.78},
                    NamedFactor{&SmallSpanMeasures, 12, u"Аршинъ", 71.12},
                    NamedFactor{&SmallSpanMeasures, 18, u"Витой посохъ", 177.8},
                    NamedFactor{&LargeSpanMeasures, 1, u"Столбовая верста", 1.51741632},
                    NamedFactor{&LargeSpanMeasures, 3, u"Даль", 227.6},
                    NamedFactor{&LargeSpanMeasures, 4, u"Большая лунная даль", 380112.78816},
                    NamedFactor{&LargeSpanMeasures, 5, u"Темная даль", 2276124.48},
                    NamedFactor{&LargeSpanMeasures, 6, u"Светлая даль", 148021218.5273},
                    NamedFactor{&VolumeMeasures, 2, u"Ложка", 11.451},
                    NamedFactor{&VolumeMeasures, 21, u"Затопъ", 7208.96},
                    NamedFactor{&VolumeMeasures, 28, u"Большой затопъ", 115343.35},
                    NamedFactor{&VolumeMeasures, 32, u"Прудъ", 472446361.6}));

TEST(MeasureTables, VolumeNeighboursWithEqualFactors)
{
    // Each p is the first of a pair: 9 and 10, 15 and 16, 22 and 23. The differing names show two
    // measures of one size, not an entry listed twice.
    for (std::size_t p : {9u, 15u, 22u}) {
        EXPECT_EQ(VolumeMeasures.doubleFactor(p), VolumeMeasures.doubleFactor(p + 1)) << p;
        EXPECT_EQ(VolumeMeasures.extendedFactor(p), VolumeMeasures.extendedFactor(p + 1)) << p;
        EXPECT_NE(VolumeMeasures.listName(p), VolumeMeasures.listName(p + 1)) << p;
    }
}

// The extended value is the significand over 2^63, times 2 to the exponent less 16383. For 450560,
// 0x4011 gives 2^18 and 0xdc00000000000000 gives 1.71875; 262144 times 1.71875 is 450560. The
// double holds the same number with its own exponent offset of 1023.
struct Bits {
    const MeasureTable* table;
    std::size_t position;
    std::uint16_t biasedExponent;
    std::uint64_t significand;
    std::uint64_t doubleBits;
};

class FactorBits : public testing::TestWithParam<Bits> {};

// Bit patterns worked out independently with exact rational arithmetic.
TEST_P(FactorBits, FactorsAreTheListedDecimalsCorrectlyRounded)
{
    const Bits& b = GetParam();
    EXPECT_EQ(b.table->extendedFactor(b.position), Extended::fromParts(false, b.biasedExponent, b.significand));
    EXPECT_EQ(starodavki::bitCast<std::uint64_t>(b.table->doubleFactor(b.position)), b.doubleBits);
}

// The last two factors fit both formats exactly, hence their trailing zero bits; the first three
// have no finite binary form and show the rounding of the last bit.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FactorBits,
    testing::Values(Bits{&SmallSpanMeasures, 0, 0x3ff3, 0x8d8ec95bff04577e, 0x3f31b1d92b7fe08b},  // 0.00027
                    Bits{&SmallSpanMeasures, 2, 0x3ffb, 0x8e3d5fdcdf698783, 0x3fb1c7abfb9bed31},  // 0.069453
                    Bits{&SmallSpanMeasures, 5, 0x4002, 0x8e3d70a3d70a3d71, 0x4021c7ae147ae148},  // 8.89
                    Bits{&LargeSpanMeasures, 7, 0x4025, 0xf13f43da1b000000, 0x425e27e87b436000},  // 518074264845.5
                    Bits{&VolumeMeasures, 29, 0x4011, 0xdc00000000000000, 0x411b800000000000})); // 450560

} // namespace
