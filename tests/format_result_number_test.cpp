// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "separator_fixture.h"

#include "extended_bits.h"

#include "solver/format_result_number.h"

#include <clocale>
#include <string>

using namespace solver;

namespace {

// One case: a value and the exact text expected for it. Most values are given as bits: the first
// word holds the sign and the exponent biased by 0x3FFF, the second the significand with its
// leading 1 explicit. So 0x4002, 0xC8... is 1.5625 * 2^3 = 12.5, and the top bit of 0xC000 makes
// -2.5 negative.
struct FormatCase
{
    Extended value;
    const char *text;
};

} // namespace

using FormatResultNumberWithComma = CommaSeparator;

// Rounding happens in two steps, first to 18 significant digits and then to four decimals, half
// away from zero. 123456789012345.6789 first becomes 123456789012345.679, so its fourth decimal is
// a padded 0 and not a 9. The sign is settled last, from the rounded digits, so a result of zero
// carries none.
TEST_F(FormatResultNumberWithComma, FixedFormWithFourDecimals)
{
    // clang-format off
    const FormatCase cases[] = {
        { Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB),  "0,6667"                    }, // 2 / 3
        { Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB),  "0,3333"                    }, // 1 / 3
        { Bits(0x4002, 0xC800000000000000),  "12,5000"                   }, // 12.5
        { Bits(0xC000, 0xA000000000000000),  "-2,5000"                   }, // -2.5
        { Integer(1),                        "1,0000"                    },
        { Integer(0),                        "0,0000"                    },
        { Extended::Zero(true),              "0,0000"                    }, // no sign on zero
        { Bits(0xBFF0, 0xD1B71758E219652C),  "-0,0001"                   }, // -1 / 20000: 18 digits 500..., rounded half away from zero
        { Bits(0xBFEE, 0xA7C5AC471B478423),  "0,0000"                    }, // -1 / 100000: rounds to zero: the sign goes too
        { Bits(0x3FF0, 0xD1B71758E219652C),  "0,0001"                    }, // 0.00005
        { Bits(0x3FF0, 0xD1B6FBDC023F8D6E),  "0,0000"                    }, // 0.0000499999
        { Bits(0x3FF0, 0xD1B71758E219652C),  "0,0001"                    }, // 0.000049999999999999999999: 18 digits already read 5000...
        { Bits(0x3FFE, 0xFFFCB923A29C779A),  "1,0000"                    }, // 0.99995: carry into the integer part
        { Bits(0x400C, 0x9C3FFFF2E48E8A72),  "10000,0000"                }, // 9999.99995: carry out of the first digit
        { Bits(0x3FF1, 0xD1B71758E219652C),  "0,0001"                    }, // 0.0001
        { Bits(0x3FEE, 0xA7C5AC471B478423),  "0,0000"                    }, // 0.00001: the cut lies before the first digit
        { Bits(0x0C17, 0x9C3D73864F3805C0),  "0,0000"                    }, // 1e-4000
        { Bits(0x0000, 0x0000000000000001),  "0,0000"                    }, // denorm_min
        { Bits(0x402D, 0xE0910C1BBEF35B99),  "123456789012345,6790"      }, // 123456789012345.6789: 18 digits, then padded
        { Bits(0x4037, 0xB1A2BC2EC5000000),  "100000000000000000,0000"   }, // 1e17: integer part padded with zeros
        { Bits(0x403A, 0xDE0B6B3A763FFFF0),  "999999999999999999,0000"   }, // 999999999999999999
        { Bits(0xC03A, 0xDE0B6B3A763FFFF0),  "-999999999999999999,0000"  }, // -999999999999999999
        { Bits(0x3FFF, 0xCF1BBCDCBFA53E0B),  "1,6180"                    }, // 1.6180339887498948482
    };
    // clang-format on
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatResultNumber(c.value), c.text);
}

// The form is chosen after the rounding to 18 digits: 999999999999999999 still fits the fixed
// form, while 999999999999999999.6 rounds up to 10^18 and turns scientific. Here trailing zeros of
// the mantissa are dropped and the exponent has at least four digits, without a plus sign.
TEST_F(FormatResultNumberWithComma, ShortScientificFromTenToTheEighteenth)
{
    // clang-format off
    const FormatCase cases[] = {
        { Bits(0x403A, 0xDE0B6B3A76400000),  "1E0018"                    }, // 1e18
        { Bits(0x403B, 0xA688906BD8B00000),  "1,5E0018"                  }, // 1.5e18
        { Bits(0xC03B, 0xA688906BD8B00000),  "-1,5E0018"                 }, // -1.5e18
        { Bits(0x4041, 0xAD78EBC5AC620000),  "1E0020"                    }, // 1e20
        { Bits(0x403A, 0xDE0B6B3A763FFFFA),  "1E0018"                    }, // 999999999999999999.6: the 18-digit rounding carries past 10^18
        { Bits(0x404B, 0xD124D8F8850364B5),  "1,23456789012345679E0023"  }, // 1.23456789012345678901234e23
        { Bits(0x73E6, 0xD1BA8323FE558C61),  "1E4000"                    }, // 1e4000
        { Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF),  "1,18973149535723177E4932"  }, // max
    };
    // clang-format on
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatResultNumber(c.value), c.text);
}

// Both the locale and the separator are process-wide, so the test puts back "C" and "." before it
// can leave through the skip.
TEST(FormatResultNumberSeparator, UsesTheSettingWhateverTheProcessLocale)
{
    // A process locale with a comma must not leak into the digits.
    bool haveRussian = false;
    // setlocale returns null for a name the system does not know and leaves the locale as it was,
    // so the names can be tried in turn.
    for (const char *name : { "ru_RU.UTF-8", "ru-RU", "Russian_Russia.1251" }) // glibc's, Windows' names
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            // An accepted name is not enough: only a locale that really uses a comma makes the
            // expectations below meaningful.
            haveRussian = std::localeconv()->decimal_point[0] == ',';
            break;
        }

    solver::SetDecimalSeparator(".");
    EXPECT_EQ(FormatResultNumber(Bits(0x4002, 0xC800000000000000)), "12.5000");
    EXPECT_EQ(FormatResultNumber(Bits(0x403B, 0xA688906BD8B00000)), "1.5E0018");
    // U+066B takes two bytes in UTF-8, so the separator has to be inserted as a string, not as one
    // char.
    solver::SetDecimalSeparator("\xD9\xAB");
    const std::string arabic = "\xD9\xAB";
    // The text is joined from pieces because a hex escape takes in every hex digit after it:
    // "\xAB2500" would be one escape.
    EXPECT_EQ(FormatResultNumber(Bits(0xC000, 0x9000000000000000)), "-2" + arabic + "2500");

    std::setlocale(LC_NUMERIC, "C");
    solver::SetDecimalSeparator(".");
    // The expectations above have run by now even without the locale; the skip only reports that
    // no comma locale was in force.
    if (!haveRussian)
        GTEST_SKIP() << "no Russian locale on this machine";
}

// The words contain no separator, so no setting is needed. The formatter itself raises no error
// for these values.
TEST(FormatResultNumberSeparator, NonFiniteValuesShowAsWords)
{
    EXPECT_EQ(FormatResultNumber(Extended::Infinity()), "INF");
    EXPECT_EQ(FormatResultNumber(Extended::Infinity(true)), "-INF");
    EXPECT_EQ(FormatResultNumber(Extended::QuietNaN()), "NAN");
}
