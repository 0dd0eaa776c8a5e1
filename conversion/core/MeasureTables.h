#pragma once

#include "conversion/core/Extended.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

namespace starodavki {

struct MeasureEntry {
    std::u16string_view listName;  // in the drop-down measure list
    std::u16string_view radioName; // in the two radio groups
    std::string_view factor;       // the decimal as listed; the value itself
};

class MeasureTable {
public:
    // constexpr so that the tables below are constant-initialised and usable
    // from any other static initialiser.
    constexpr MeasureTable(std::u16string_view resultSuffix, std::span<const MeasureEntry> entries)
        : resultSuffix_(resultSuffix), entries_(entries)
    {
    }
    MeasureTable(const MeasureTable&) = delete;
    MeasureTable& operator=(const MeasureTable&) = delete;

    std::size_t size() const { return entries_.size(); }
    bool contains(int position) const { return position >= 0 && static_cast<std::size_t>(position) < size(); }
    std::u16string_view listName(std::size_t position) const { return entries_[position].listName; }
    std::u16string_view radioName(std::size_t position) const { return entries_[position].radioName; }
    std::u16string_view resultSuffix() const { return resultSuffix_; }

    // The listed decimal rounded to nearest in each format; position must be contained.
    Extended extendedFactor(std::size_t position) const;
    double doubleFactor(std::size_t position) const;

private:
    struct Factor {
        Extended extended;
        double binary;
    };
    // Rounded once, on first use, from the listed decimals, one for each entry.
    const Factor* factors() const;

    std::u16string_view resultSuffix_;
    std::span<const MeasureEntry> entries_;
    mutable std::once_flag factorsRounded_;
    // Not a vector: libc++'s (emscripten's) cannot be constant-initialised.
    mutable std::unique_ptr<Factor[]> factors_;
};

extern const MeasureTable SmallSpanMeasures; // centimetres, 24 entries
extern const MeasureTable LargeSpanMeasures; // kilometres, 8 entries
extern const MeasureTable VolumeMeasures;    // millilitres, 33 entries

} // namespace starodavki
