// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "separator_fixture.h"

#include "extended_bits.h"

#include "solver/errors.h"
#include "solver/parse_coefficient.h"

#include <string>

using namespace solver;

namespace {

struct ValidCase
{
    const char *text;
    Extended value;
};

void expectParses(const ValidCase &c)
{
    Extended value;
    ASSERT_NO_THROW(value = ParseCoefficient(c.text)) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"'; // bits: the sign of a zero too
}

std::string convertErrorMessage(const std::string &text)
{
    try {
        ParseCoefficient(text);
    } catch (const EConvertError &error) {
        return error.Message();
    }
    return "(parsed)";
}

} // namespace

using ParseCoefficientWithComma = CommaSeparator;

TEST_F(ParseCoefficientWithComma, ValidTexts)
{
    // clang-format off
    const ValidCase cases[] = {
        { " 12,5 ",              Bits(0x4002, 0xC800000000000000)   },
        { "12,5",                Bits(0x4002, 0xC800000000000000)   },
        { "+1",                  Integer(1)                         },
        { "-0,5",                Bits(0xBFFE, 0x8000000000000000)   },
        { ",",                   Integer(0)                         }, // the separator alone is zero
        { "-,",                  Extended::Zero(true)               }, // and negative zero with a minus
        { "-0",                  Extended::Zero(true)               },
        { "3,",                  Integer(3)                         },
        { ",25",                 Bits(0x3FFD, 0x8000000000000000)   },
        { "7e",                  Integer(7)                         }, // "E" without digits is exponent zero
        { "7E+",                 Integer(7)                         },
        { "1E3",                 Integer(1000)                      },
        { "1e+3",                Integer(1000)                      },
        { "1e-3",                Bits(0x3FF5, 0x83126E978D4FDF3B)   },
        { "25e-1",               Bits(0x4000, 0xA000000000000000)   },
        { "0001,2000",           Bits(0x3FFF, 0x999999999999999A)   },
        { ",1",                  Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)   }, // correctly rounded: ...CD, not ...CC
        { "0,2",                 Bits(0x3FFC, 0xCCCCCCCCCCCCCCCD)   },
        { "0,01",                Bits(0x3FF8, 0xA3D70A3D70A3D70A)   },
        { "1e500",               Bits(0x467B, 0xF9B2FF649B8695D7)   }, // the exponent reading stops at 500, all read
        { "1e-400",              Bits(0x3ACE, 0x95FE7E07C91EFAFA)   },
        { "1e4932",              Bits(0x7FFE, 0xD72CB2A95C7EF6CD)   },
        { "1e-4940",             Bits(0x0000, 0x0000000663278E62)   }, // subnormal
        { "1e-4951",             Integer(0)                         }, // below half the smallest subnormal: zero, silently
        { "-1e-4951",            Extended::Zero(true)               },
        { "1234567890123456789", Bits(0x403B, 0x891087A3EF4C08A8) },
        { "18446744073709551617", Bits(0x403F, 0x8000000000000000) }, // 2^64 + 1: a tie, to even
        { "18446744073709551619", Bits(0x403F, 0x8000000000000002) }, // 2^64 + 3: a tie, to even
        { "18446744073709551617,0000000000000000000000000001", Bits(0x403F, 0x8000000000000001) },
        { "0,000000000000000000000000000000000000000000000000000000000000000000000001e72", Integer(1) },
    };
    // clang-format on
    for (const ValidCase &c : cases)
        expectParses(c);
}

TEST_F(ParseCoefficientWithComma, InvalidTextsQuoteTheWholeFieldText)
{
    // clang-format off
    const char *texts[] = {
        "12.5",       // the point is not this locale's separator
        "-", "+", "--1", "+-1", "", " ", "e5", "E",
        "1 2", "1,2,3", "1e--1", "1e1,5", "1e5000", "1e-5000", // "1e500" read, "0" left over
        "\t1", "1\t", "1\n", "\xC2\xA0" "1",                  // only the plain blank is skipped
        "inf", "nan", "0x1p3", "1_000", "1'000", "١", "1,5e4932",
        "1e4933",                                             // overflows the format
    };
    // clang-format on
    for (const char *text : texts)
        EXPECT_EQ(convertErrorMessage(text),
                  "'" + std::string(text) + "' is not a valid floating point value");

    // A pasted NUL neither ends the text nor the message.
    using namespace std::string_literals;
    for (const std::string &text : { "12\0" "3"s, "\0" "12"s, "1\0"s })
        EXPECT_EQ(convertErrorMessage(text), "'" + text + "' is not a valid floating point value");
}

TEST_F(ParseCoefficientWithComma, LongTexts)
{
    // Five thousand digits overflow the format: a convert error, not a value.
    const std::string fiveThousandNines(5000, '9');
    EXPECT_THROW(ParseCoefficient(fiveThousandNines), EConvertError);

    // 2,500 digits are a value (whose square will overflow).
    EXPECT_EQ(ParseCoefficient("1" + std::string(2499, '0')), Bits(0x606C, 0xB4CEAB44AFEED7E9));

    // A long run of fraction digits, rounded once.
    EXPECT_EQ(ParseCoefficient("0," + std::string(3000, '0') + "1e3001"), Integer(1));
    EXPECT_EQ(ParseCoefficient("0," + std::string(6000, '3') + "e1"), Bits(0x4000, 0xD555555555555555)); // 10 / 3
}

TEST(ParseCoefficientSeparator, FollowsTheSeparatorSetting)
{
    solver::SetDecimalSeparator(".");
    EXPECT_EQ(ParseCoefficient("12.5"), Bits(0x4002, 0xC800000000000000));
    EXPECT_THROW(ParseCoefficient("12,5"), EConvertError);

    solver::SetDecimalSeparator("\xD9\xAB"); // U+066B, two bytes
    const std::string arabic = "\xD9\xAB";
    EXPECT_EQ(ParseCoefficient("1" + arabic + "5"), Bits(0x3FFF, 0xC000000000000000));
    EXPECT_EQ(ParseCoefficient(arabic), Integer(0));
    EXPECT_THROW(ParseCoefficient("1" + arabic.substr(0, 1) + "5"), EConvertError); // half of it
    EXPECT_THROW(ParseCoefficient("1.5"), EConvertError);

    solver::SetDecimalSeparator("");
    EXPECT_EQ(DecimalSeparator(), ".");
    solver::SetDecimalSeparator(",x"); // only the first character counts
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST(ParseCoefficientSeparator, MalformedUtf8GivesThePoint)
{
    // clang-format off
    const char *malformed[] = {
        "\xD9",                 // a lead byte alone
        "\x80",                 // a continuation byte alone
        "\xC0\xAC",             // "," in two bytes: overlong
        "\xE0\x80\x80",         // overlong three bytes
        "\xED\xA0\x80",         // U+D800, a surrogate
        "\xF0\x80\x80\x80",     // overlong four bytes
        "\xF4\x90\x80\x80",     // U+110000, beyond Unicode
        "\xF5\x80\x80\x80",     // no such lead byte
    };
    // clang-format on
    for (const char *setting : malformed) {
        solver::SetDecimalSeparator(",");
        solver::SetDecimalSeparator(setting);
        EXPECT_EQ(DecimalSeparator(), ".") << setting;
    }
    // The edges that are well formed.
    // clang-format off
    const char *wellFormed[] = {
        "\xC2\x80",             // U+0080
        "\xE0\xA0\x80",         // U+0800
        "\xED\x9F\xBF",         // U+D7FF, just below the surrogates
        "\xEE\x80\x80",         // U+E000, just above them
        "\xF0\x90\x80\x80",     // U+10000
        "\xF4\x8F\xBF\xBF",     // U+10FFFF
    };
    // clang-format on
    for (const char *setting : wellFormed) {
        solver::SetDecimalSeparator(setting);
        EXPECT_EQ(DecimalSeparator(), setting);
    }
}
