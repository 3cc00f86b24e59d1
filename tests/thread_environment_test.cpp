// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// No thread has to prepare itself: a new thread in the state it starts in
// (on Windows the x87 at 53-bit precision; with MPFR its default exponent
// range, which knows neither subnormals nor the format's overflow) computes
// the same bits and the same errors as the main thread, with no call made.
#include "extended_bits.h"
#include "separator_fixture.h"

#include "solver/rounding_choice.h"
#include "solver/solve.h"

#if !QUADRATIC_X87_ROUNDING
#include <cstdint>
#include <mpfr.h>
#endif

#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace solver;

namespace {

struct Outcome
{
    Progress progress;
    Extended D, X1, X2;
    std::string shown; // D and the roots as the window shows them
    std::string message; // the error box's, if any

    friend bool operator==(const Outcome &, const Outcome &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
    {
        return out << '"' << outcome.shown << "\" \"" << outcome.message.substr(0, 60) << '"';
    }
};

Outcome solved(const std::string &a, const std::string &b, const std::string &c)
{
    const Solution s = Solve(a, b, c);
    return { s.progress, s.D, s.X1, s.X2,
             s.discriminantText + " | " + s.firstRootText + " | " + s.secondRootText,
             s.fault ? s.fault->message : "" };
}

// The state a thread may be found in, made on purpose.
void degradeTheThreadsEnvironment()
{
#if QUADRATIC_X87_ROUNDING
    const std::uint16_t newWindowsThread = 0x027F; // 53-bit precision
    asm volatile("fldcw %0" : : "m"(newWindowsThread) : "memory");
#else
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
#endif
}

struct Case
{
    std::string a, b, c, shown, message;
};

const std::vector<Case> &cases()
{
    // clang-format off
    static const std::vector<Case> table = {
        // b·b overflows the format; a wider range would give D = -4
        { "1", "1e3000", "1",               " |  | ",  "Floating point overflow" },
        // 4,936 digits: too large for the format, refused as a text
        { "1", "1" + std::string(4935, '0'), "1", " |  | ",
          "'1" + std::string(4935, '0') + "' is not a valid floating point value" },
        // 53-bit precision would show ...680
        { "1", "123456789012345678", "1",   "1,52415787532388365E0034 | x1 = -123456789012345678,0000 | x2 = 0,0000", "" },
        { "1", "0,2", "0,01",               "0,0000 | x1 = -0,1000 | x2 = -0,1000", "" },
        { "1e-4940", "1", "0",              "1,0000 |  | ",  "Floating point overflow" },
    };
    // clang-format on
    return table;
}

} // namespace

using ThreadEnvironment = CommaSeparator;

TEST_F(ThreadEnvironment, ANewThreadComputesTheMainThreadsBitsWithNoCall)
{
    std::vector<Outcome> inMainThread;
    for (const Case &c : cases())
        inMainThread.push_back(solved(c.a, c.b, c.c));

    std::vector<Outcome> inNewThread;
    bool environmentGivenBack = false;
    std::thread([&] {
        degradeTheThreadsEnvironment();
        for (const Case &c : cases())
            inNewThread.push_back(solved(c.a, c.b, c.c));
#if QUADRATIC_X87_ROUNDING
        std::uint16_t controlWord = 0;
        asm volatile("fnstcw %0" : "=m"(controlWord));
        environmentGivenBack = controlWord == 0x027F;
#else
        environmentGivenBack = mpfr_get_emin() == mpfr_get_emin_min() && mpfr_get_emax() == mpfr_get_emax_max();
#endif
    }).join();

    ASSERT_EQ(inNewThread.size(), cases().size());
    for (std::size_t i = 0; i < cases().size(); ++i) {
        const Case &c = cases()[i];
        EXPECT_EQ(inNewThread[i], inMainThread[i]) << c.b;
        EXPECT_EQ(inMainThread[i].shown, c.shown) << c.b;
        EXPECT_EQ(inMainThread[i].message, c.message) << c.b.substr(0, 20);
    }
    EXPECT_TRUE(environmentGivenBack) << "the caller's environment is given back";
}

// The main thread itself, degraded after start-up, is no different.
TEST_F(ThreadEnvironment, ADegradedMainThreadIsSetRightForEachCall)
{
    const Outcome before = solved("1", "123456789012345678", "1");
    degradeTheThreadsEnvironment();
    const Outcome degraded = solved("1", "123456789012345678", "1");
    SetArithmeticEnvironment();
    EXPECT_EQ(degraded, before);
}
