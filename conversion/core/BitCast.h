#pragma once

#include <bit>

namespace starodavki {

// std::bit_cast where the standard library has it. Emscripten's libc++ does not yet; the
// compilers' builtin is what std::bit_cast is made of.
template <typename To, typename From>
constexpr To bitCast(const From& from) noexcept
{
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

} // namespace starodavki
