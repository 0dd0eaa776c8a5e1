// Long differential run of Extended against the x87 long double: millions of
// random cases per operation. Usage: extended_differential [cases] [seed]
#include "conversion/core/testing/ExtendedDifferential.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#if !(defined(__x86_64__) || defined(__i386__))
// Exit code 0 here means that nothing was compared, not that the results agreed.
int main()
{
    std::puts("needs the x87 long double as reference; nothing to compare on this machine");
    return 0;
}
#else

using namespace starodavki;
using namespace starodavki::differential;

namespace {

// Runs one operation over `cases` generated inputs; returns the number of mismatches.
std::uint64_t run(const char* name, std::uint64_t cases, const std::function<std::string()>& oneCase)
{
    // Caps the printed details only; the count goes on, so a sixth mismatch is counted but not
    // described.
    constexpr int kShownMismatches = 5;
    const auto start = std::chrono::steady_clock::now();
    // Processor time beside elapsed time shows how much of a slow run was spent waiting.
    const std::clock_t cpuStart = std::clock();
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < cases; ++i) {
        // An empty string means that both sides agreed; otherwise it describes the case.
        const std::string failure = oneCase();
        if (!failure.empty() && ++mismatches <= kShownMismatches)
            std::printf("  mismatch in %s: %s\n", name, failure.c_str());
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-12s %10llu cases %6llu mismatches %8.1f s (%.1f s processor)\n", name,
                static_cast<unsigned long long>(cases), static_cast<unsigned long long>(mismatches), seconds.count(),
                cpuSeconds);
    // Shows each finished row at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
    return mismatches;
}

} // namespace

int main(int argc, char** argv)
{
    // Text that does not begin with a number is read as 0, which runs no cases.
    const std::uint64_t cases = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240601;
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    // The five runs draw from this one generator in turn, so later inputs depend on how many cases
    // went before. Repeating a mismatch takes the same case count as well as the same seed.
    Generator g(seed);
    std::uint64_t mismatches = 0;
    // C++ leaves open which argument is drawn first, so another compiler may swap the two operands
    // for the same seed.
    mismatches += run("multiply", cases, [&] { return checkProduct(g.operand(), g.operand()); });
    mismatches += run("divide", cases, [&] { return checkQuotient(g.operand(), g.operand()); });
    mismatches += run("toDouble", cases, [&] { return checkToDouble(g.operand()); });
    mismatches += run("fromDouble", cases, [&] { return checkFromDouble(g.doubleValue()); });
    // Decimal cases cost far more (long digit strings, exact midpoints), so fewer of them.
    mismatches += run("fromDecimal", cases / 4, [&] {
        const Generator::Decimal d = g.decimal();
        return checkFromDecimal(d.negative, d.digits, d.exponent10);
    });
    std::printf("%s\n", mismatches == 0 ? "all agree" : "MISMATCHES FOUND");
    // Lets a script tell a failed run by its exit code.
    return mismatches == 0 ? 0 : 1;
}
#endif
