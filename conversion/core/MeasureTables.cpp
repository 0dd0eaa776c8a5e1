/*
 * Holds three tables of old measures, each factor kept as decimal text, and turns that text into
 * numbers when a factor is first asked for. The first call to either factor method on a table
 * converts all of its entries in one go, and later calls read the stored results. Each decimal is
 * parsed twice, once per format, so neither result inherits the other's rounding. A position means
 * the same entry in the names, the factor texts and the rounded factors.
 */
#include "conversion/core/MeasureTables.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace starodavki {
namespace {

// Entries whose list and radio names are the same text.
constexpr MeasureEntry entry(std::u16string_view name, std::string_view factor)
{
    return {name, name, factor};
}

// The array size is deduced from the list, so adding or removing an entry changes size() and moves
// the positions of those after it.
constexpr std::array smallSpanEntries{
    entry(u"Волосокъ", "0.00027"),
    entry(u"Волосъ", "0.00434"),
    entry(u"Линiя", "0.069453"),
    entry(u"Нокоть", "1.11125"),
    entry(u"Вершокъ", "4.445"),
    MeasureEntry{u"Пясть (полпяди)", u"Пясть", "8.89"},
    entry(u"Допядь", "13.335"),
    entry(u"Пядь", "17.78"),
    entry(u"Полторы пяди", "26.67"),
    entry(u"Крина", "31.115"),
    entry(u"Стопа", "35.56"),
    entry(u"Локоть", "53.34"),
    entry(u"Аршинъ", "71.12"),
    entry(u"Шагъ", "88.9"),
    entry(u"Мѣра", "106.68"),
    entry(u"Лобъ", "124.46"),
    entry(u"Столбецъ", "142.24"),
    entry(u"Посохъ", "160.02"),
    entry(u"Витой посохъ", "177.8"),
    entry(u"Мѣрный посохъ", "195.58"),
    entry(u"Сажень", "213.36"),
    entry(u"Кругъ", "284.48"),
    entry(u"Косая сажень", "302.26"),
    entry(u"Мѣрная сажень", "426.72"),
};

constexpr std::array largeSpanEntries{
    entry(u"Верста", "1.0668"),
    entry(u"Столбовая верста", "1.51741632"),
    entry(u"Мѣрная верста", "2.1336"),
    entry(u"Даль", "227.6"),
    entry(u"Большая лунная даль", "380112.78816"),
    entry(u"Темная даль", "2276124.48"),
    entry(u"Светлая даль", "148021218.5273"),
    entry(u"Дальняя даль", "518074264845.5"),
};

// Factors may repeat, as 110, 880 and 12000 do here, so only the position identifies an entry.
constexpr std::array volumeEntries{
    entry(u"Капля", "0.43"),
    entry(u"Ложица", "6.875"),
    entry(u"Ложка", "11.451"),
    entry(u"Ступка", "13.75"),
    entry(u"Большая ложка", "14.5"),
    entry(u"Малая чарочка", "27.5"),
    entry(u"Половникъ", "30.937"),
    entry(u"Средняя чарочка", "55"),
    entry(u"Овникъ", "61.875"),
    entry(u"Чарочка", "110"),
    entry(u"Миска", "110"),
    entry(u"Ступа", "220"),
    entry(u"Чашечка", "247.5"),
    entry(u"Чарка", "440"),
    entry(u"Чашка", "495"),
    entry(u"Чара", "880"),
    entry(u"Черпакъ", "880"),
    entry(u"Чаша", "990"),
    entry(u"Ковшъ", "1760"),
    entry(u"Крынка", "2640"),
    entry(u"Братина", "7040"),
    entry(u"Затопъ", "7208.96"),
    entry(u"Ведро", "12000"),
    entry(u"Большая чара", "12000"),
    entry(u"Ушатъ", "14080"),
    entry(u"Ута", "28160"),
    entry(u"Кадушка", "56320"),
    entry(u"Кадь", "112640"),
    entry(u"Большой затопъ", "115343.35"),
    entry(u"Кадья", "450560"),
    entry(u"Малый прудъ", "1845493.6"),
    entry(u"Среднiй прудъ", "29527897.6"),
    entry(u"Прудъ", "472446361.6"),
};

// The extended value straight from the decimal's digits, so that it is
// correctly rounded once.
Extended extendedFrom(std::string_view decimal)
{
    std::string digits;
    // Counts down once per digit after the point: "4.445" gives digits "4445" and exponent -3, and
    // "0.00027" gives "000027" and -5.
    std::int64_t exponent = 0;
    bool afterPoint = false;
    for (char c : decimal) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits += c;
        if (afterPoint)
            --exponent;
    }
    // value() throws std::bad_optional_access if a factor lies beyond the extended range.
    return Extended::fromDecimal(false, digits, exponent).value();
}

// The double straight from the decimal, not via the extended value: rounding
// twice could land on a different double.
double doubleFrom(std::string_view decimal)
{
#ifdef __EMSCRIPTEN__
    // Emscripten's libc++ reads no floating-point numbers with from_chars; its C library
    // (musl) reads them exactly, to nearest, and its locale is always the C one.
    const std::string text(decimal);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops quietly at the first character it can't use, so the end must be checked. Empty
    // text needs its own test, because there the end pointer already equals the end of the text.
    if (text.empty() || end != text.c_str() + text.size())
        throw std::logic_error("bad factor in a measure table");
    return value;
#else
    double value = 0;
    const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    // from_chars also succeeds on a mere valid prefix, hence the check that all the text was
    // consumed.
    if (error != std::errc() || end != decimal.data() + decimal.size())
        throw std::logic_error("bad factor in a measure table");
    return value;
#endif
}

} // namespace

const MeasureTable::Factor* MeasureTable::factors() const
{
    // Concurrent first callers wait here until one has finished. If a conversion throws, the flag
    // stays unset and the next call tries again.
    std::call_once(factorsRounded_, [this] {
        auto rounded = std::make_unique<Factor[]>(entries_.size());
        for (std::size_t position = 0; position < entries_.size(); ++position)
            rounded[position] = {extendedFrom(entries_[position].factor), doubleFrom(entries_[position].factor)};
        // Stored only once every entry is converted, so a throw midway leaves factors_ null rather
        // than half filled.
        factors_ = std::move(rounded);
    });
    return factors_.get();
}

Extended MeasureTable::extendedFactor(std::size_t position) const
{
    // Checked only in builds with assertions on; callers test a position with contains() first.
    assert(position < size());
    return factors()[position].extended;
}

double MeasureTable::doubleFactor(std::size_t position) const
{
    assert(position < size());
    return factors()[position].binary;
}

// constinit makes the build fail if a table would need run-time initialisation. The tables only
// view the arrays above, which have static storage and so outlive every use.
constinit const MeasureTable SmallSpanMeasures{u" см.", smallSpanEntries};
constinit const MeasureTable LargeSpanMeasures{u" км.", largeSpanEntries};
constinit const MeasureTable VolumeMeasures{u" мл.", volumeEntries};

} // namespace starodavki
