// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The lesson reads what the solver reads. Each text is built from its parts
// (sign, digits, separator, exponent), so its value is known without reading
// it back: GMP makes it exact from the digits in base ten, MPFR rounds it to
// the extended format. The solver's bits and the lesson's exact value are
// both held against that, and both must agree on which texts fail.
#include "separator_fixture.h"

#include "lesson/exact.h"
#include "solver/errors.h"
#include "solver/parse_coefficient.h"

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace {

// The one seed behind every random text: TextBuilder makes all its choices from this generator, so
// a failing case can be run again.
constexpr std::uint64_t kSeed = 20270102;
constexpr int kCases = 30000;

// A coefficient text and what its parts say it is.
struct BuiltText
{
    std::string text;
    bool valid = true; // of the grammar
    bool negative = false;
    std::string digits; // integer and fraction digits, leading zeros kept
    // Count of digits after the separator. The value is digits · 10^(exponent − fractionDigits):
    // "007,0900" keeps digits 0070900 and 4 here, which is 70900 · 10^−4 = 7.09.
    long fractionDigits = 0;
    long exponent = 0;
};

class TextBuilder
{
public:
    explicit TextBuilder(std::uint64_t seed) : m_random(seed) { }

    // Each choice draws from the generator in turn, so adding, dropping or moving a draw changes
    // every text after it.
    BuiltText Next()
    {
        BuiltText built;
        built.text.append(below(3), ' ');
        const unsigned sign = below(4);
        if (sign == 1)
            built.text += '+';
        if (sign == 2) {
            built.text += '-';
            built.negative = true;
        }
        const std::string integer = digitString();
        const bool separator = below(4) != 0;
        const std::string fraction = separator ? digitString() : "";
        built.text += integer;
        if (separator)
            built.text += ',' + fraction;
        // A lone separator counts as a number: "," is valid with no digits at all, and its value
        // is zero. Without digits and without a separator, as in "+" or "e5", the text is invalid.
        built.valid = !integer.empty() || separator;
        built.digits = integer + fraction;
        built.fractionDigits = static_cast<long>(fraction.size());
        if (below(3) == 0)
            appendExponent(built);
        built.text.append(below(3), ' ');
        if (below(40) == 0) { // a stray character the grammar refuses
            // The position runs from 0 to size() inclusive, so the character can also land at
            // either end, and an empty text still has one place for it. The "." is refused because
            // the separator here is the comma.
            built.text.insert(below(static_cast<unsigned>(built.text.size()) + 1), 1, ".x;"[below(3)]);
            built.valid = false;
        }
        return built;
    }

private:
    // A plain remainder rather than a standard distribution, whose algorithm is left to each
    // library. n must not be zero.
    unsigned below(unsigned n) { return static_cast<unsigned>(m_random() % n); }

    // Leading zeros often, every digit in every place, now and then 4,000 long.
    std::string digitString()
    {
        std::string digits;
        // Shape 0 gives one to three zeros and then 3,000 to 4,000 digits, shapes 1 to 3 the zeros
        // and up to six digits, the others up to six digits alone. That last kind can be empty,
        // which is how ",5" and "5," arise.
        const unsigned shape = below(25);
        const unsigned length = shape == 0 ? 3000 + below(1001) : below(7);
        if (shape < 4)
            digits.append(1 + below(3), '0');
        for (unsigned i = 0; i < length; ++i)
            digits += static_cast<char>('0' + below(10));
        return digits;
    }

    void appendExponent(BuiltText &built)
    {
        built.text += below(2) ? 'e' : 'E';
        const unsigned sign = below(3);
        if (sign)
            built.text += sign == 1 ? '+' : '-';
        // Kind 0 leaves the digits empty, so the text ends its number with a bare "e" or "e-".
        // That stays valid and means an exponent of zero.
        const unsigned kind = below(4);
        std::string digits;
        if (kind == 1) {
            digits = std::to_string(below(5000)); // past the limits too
        } else if (kind == 2) {
            digits = std::string(below(3), '0') + std::to_string(495 + below(10)); // about the read limit
        } else if (kind == 3) {
            digits = std::to_string(below(60));
        }
        built.text += digits;
        // The exponent's digits are read while the value so far is below 500.
        long value = 0;
        // The limit is tested before a digit is taken, not after. "4995" reaches 499, still takes
        // the 5 and is valid; "5000" reaches 500 with a digit left and is invalid; "504" is valid
        // because nothing follows it. Leading zeros do not count towards the limit.
        for (char digit : digits) {
            if (value >= solver::kExponentReadLimit) {
                built.valid = false;
                break;
            }
            value = value * 10 + (digit - '0');
        }
        built.exponent = sign == 2 ? -value : value;
    }

    std::mt19937_64 m_random;
};

class ExactValue
{
public:
    explicit ExactValue(const BuiltText &built)
    {
        mpq_init(m_value);
        mpz_t numerator, power;
        mpz_inits(numerator, power, nullptr);
        // mpz_inits has already made the numerator zero, which is the value of a text without
        // digits; GMP refuses an empty string. With base 0 instead of 10, GMP would take "010" as
        // octal 8.
        if (!built.digits.empty())
            mpz_set_str(numerator, built.digits.c_str(), 10); // base ten, said explicitly
        // GMP's power function takes an unsigned exponent, so the power is raised to the scale's
        // magnitude and the scale's sign chooses between dividing and multiplying below.
        const long scale = built.exponent - built.fractionDigits;
        mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
        mpq_set_z(m_value, numerator);
        mpq_t factor;
        mpq_init(factor);
        mpq_set_z(factor, power);
        if (scale < 0)
            mpq_div(m_value, m_value, factor);
        else
            mpq_mul(m_value, m_value, factor);
        // Zero stays plain zero here, since a rational has no negative zero. The sign of "-0"
        // therefore has to reach rounded() separately.
        if (built.negative)
            mpq_neg(m_value, m_value);
        mpq_clear(factor);
        mpz_clears(numerator, power, nullptr);
    }
    ~ExactValue() { mpq_clear(m_value); }
    // A member-wise copy would share GMP's storage, and both destructors would free it.
    ExactValue(const ExactValue &) = delete;
    ExactValue &operator=(const ExactValue &) = delete;

    const mpq_t &get() const { return m_value; }

    // Goes through decimal text to get from the lesson's type to GMP's. mpq_equal compares
    // numerators and denominators as they stand and mpq_set_str does not reduce, so the lesson's
    // value must also be in lowest terms: 2/8 would not equal 1/4.
    bool Equals(const lesson::Rational &rational) const
    {
        mpq_t other;
        mpq_init(other);
        const std::string text = numerator(rational).str() + "/" + denominator(rational).str();
        mpq_set_str(other, text.c_str(), 10);
        const bool equal = mpq_equal(other, m_value) != 0;
        mpq_clear(other);
        return equal;
    }

    // The significant digits and the leading digit's power of ten.
    void Significance(std::size_t &digits, long &leadingPower, const BuiltText &built) const
    {
        const std::size_t first = built.digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits = 0;
            leadingPower = 0;
            return;
        }
        const std::size_t last = built.digits.find_last_not_of('0');
        digits = last - first + 1;
        // For "007,0900" there are 7 digits and the first nonzero one is at index 2, so the power
        // is 7 − 2 − 1 − 4 + 0 = 0: the 7 stands in the units. Trailing zeros count here, though
        // not among the significant digits.
        leadingPower = static_cast<long>(built.digits.size() - first) - 1 - built.fractionDigits + built.exponent;
    }

private:
    mpq_t m_value;
};

class CoefficientReading : public CommaSeparator
{
protected:
    void SetUp() override
    {
        CommaSeparator::SetUp();
        // MPFR's exponent range is shared state outside the fixture, so the old one is kept for
        // TearDown to put back; otherwise later tests would compute in the narrowed range.
        m_emin = mpfr_get_emin();
        m_emax = mpfr_get_emax();
        // The extended format, whatever this CPU's long double is: MPFR
        // writes values as 0.1b… · 2^e, the smallest subnormal is 2^−16445
        // and the largest value is below 2^16384.
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        mpfr_inits2(64, m_reference, m_parsed, nullptr);
    }
    void TearDown() override
    {
        mpfr_clears(m_reference, m_parsed, nullptr);
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
        CommaSeparator::TearDown();
    }

    // The exact value rounded to the extended format; false on overflow.
    // The sign applies last, so "-0" is negative zero.
    bool rounded(const ExactValue &exact, bool negative)
    {
        if (mpq_sgn(exact.get()) == 0) {
            mpfr_set_zero(m_reference, negative ? -1 : 1);
            return true;
        }
        const int ternary = mpfr_set_q(m_reference, exact.get(), MPFR_RNDN);
        // Subnormals have fewer bits, so a value may be rounded twice. The ternary result carries
        // the direction of the first rounding; without it, a value just below a tie that was
        // rounded up to the tie would be rounded wrongly the second time.
        mpfr_subnormalize(m_reference, mpfr_check_range(m_reference, ternary, MPFR_RNDN), MPFR_RNDN);
        // Only overflow fails. A value too small for the format becomes zero with its sign kept,
        // and that counts as fitting.
        return !mpfr_inf_p(m_reference);
    }

    bool sameAsReference(solver::Extended value)
    {
        if (value.IsZero()) {
            mpfr_set_zero(m_parsed, value.IsNegative() ? -1 : 1);
        } else {
            // The significand is taken as a 64-bit integer, hence the extra −63: 1 is 2^63 ·
            // 2^(16383 − 16383 − 63). Subnormals, stored with exponent 0, have the scale of
            // exponent 1.
            const int exponent = value.BiasedExponent() == 0 ? 1 - 16383 - 63 : value.BiasedExponent() - 16383 - 63;
            mpfr_set_uj_2exp(m_parsed, value.Significand(), exponent, MPFR_RNDN);
            if (value.IsNegative())
                mpfr_neg(m_parsed, m_parsed, MPFR_RNDN);
        }
        // mpfr_equal_p holds −0 and +0 equal, so the signs are compared as well.
        return mpfr_equal_p(m_parsed, m_reference) && mpfr_signbit(m_parsed) == mpfr_signbit(m_reference);
    }

    void check(const BuiltText &built)
    {
        SCOPED_TRACE("text «" + built.text.substr(0, 80) + (built.text.size() > 80 ? "…" : "") + "»");
        // Stays empty when the solver refuses the text, whether for its grammar or for overflow.
        // Any other exception escapes and fails the test.
        std::optional<solver::Extended> parsed;
        try {
            parsed = solver::ParseCoefficient(built.text);
        } catch (const solver::EConvertError &) {
        }
        const lesson::ExactReading reading = lesson::ReadExactly(built.text, ",");
        if (!built.valid) {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_EQ(reading.reading, lesson::Reading::kInvalid);
            return;
        }
        // The lesson may call only ungrammatical texts invalid; one that overflows the solver's
        // format is still a number to it.
        ASSERT_NE(reading.reading, lesson::Reading::kInvalid);
        const ExactValue exact(built);
        const bool fits = rounded(exact, built.negative);
        // Must be fatal, because the value is dereferenced next.
        ASSERT_EQ(parsed.has_value(), fits);
        if (fits) {
            EXPECT_TRUE(sameAsReference(*parsed)) << "the solver's bits differ from the exact value rounded";
        }
        std::size_t digits = 0;
        long leadingPower = 0;
        exact.Significance(digits, leadingPower, built);
        const bool withinLimits = digits <= static_cast<std::size_t>(lesson::kExactDigits)
                && leadingPower <= lesson::kExactPowerOfTen && leadingPower >= -lesson::kExactPowerOfTen;
        EXPECT_EQ(reading.reading, withinLimits ? lesson::Reading::kExact : lesson::Reading::kBeyondLimits);
        if (reading.reading == lesson::Reading::kExact) {
            EXPECT_TRUE(exact.Equals(reading.value)) << "the lesson's exact value differs";
        }
        const std::optional<solver::DecimalNumber> number = solver::ReadDecimalNumber(built.text, ",");
        ASSERT_TRUE(number.has_value());
        // Bounds the size of the numbers built here: 4,000 significant digits with "e4999" would
        // have a leading power of 3999 + 4999 = 8998. Unlike the check above, this one does not
        // depend on the lesson's own limits.
        if (digits <= 4000 && leadingPower < 6000 && leadingPower > -6000) {
            EXPECT_TRUE(exact.Equals(lesson::ExactDecimal(*number))) << "the exact decimal differs";
        }
    }

private:
    mpfr_exp_t m_emin = 0;
    mpfr_exp_t m_emax = 0;
    // Set by rounded() and read by sameAsReference(), so the two must be called in that order for
    // each text.
    mpfr_t m_reference;
    mpfr_t m_parsed;
};

BuiltText fromParts(const std::string &text, bool negative, const std::string &digits, long fractionDigits,
                    long exponent)
{
    return { text, true, negative, digits, fractionDigits, exponent };
}

} // namespace

// The texts people type, each with its value said by hand.
TEST_F(CoefficientReading, TypedTexts)
{
    // The two extremes both fit: 1e4932 is just under 2^16384, about 1.19e4932, while 1e-4951 is
    // less than half the smallest subnormal, about 3.65e-4951, and so rounds to zero.
    const BuiltText cases[] = {
        fromParts("0,25", false, "025", 2, 0),       fromParts("0,75", false, "075", 2, 0),
        fromParts("0,08", false, "008", 2, 0),       fromParts("0,18", false, "018", 2, 0),
        fromParts("-0,9", true, "09", 1, 0),         fromParts("010", false, "010", 0, 0),
        fromParts(",5", false, "5", 1, 0),           fromParts("-,5", true, "5", 1, 0),
        fromParts("5,", false, "5", 0, 0),           fromParts("007,0900", false, "0070900", 4, 0),
        fromParts("0,0000000000000000000000000000000000000001", false,
                  "00000000000000000000000000000000000000001", 40, 0),
        fromParts("1e4932", false, "1", 0, 4932),    fromParts("1e-4951", false, "1", 0, -4951),
        fromParts("08e-09", false, "08", 0, -9),
    };
    for (const BuiltText &c : cases)
        check(c);
    // Compared with fractions written by hand, independently of GMP: −8/100 reduces to −2/25.
    EXPECT_EQ(lesson::ReadExactly("0,25", ",").value, lesson::Rational(1, 4));
    EXPECT_EQ(lesson::ReadExactly("010", ",").value, lesson::Rational(10));
    EXPECT_EQ(lesson::ReadExactly("-0,08", ",").value, lesson::Rational(-2, 25));
}

TEST_F(CoefficientReading, RandomTextsAgreeWithTheExactValue)
{
    TextBuilder builder(kSeed);
    // A failed ASSERT leaves only check(), so the loop itself has to stop on it. Failed EXPECTs
    // let the remaining texts run.
    for (int i = 0; i < kCases && !HasFatalFailure(); ++i)
        check(builder.Next());
}

// No leading digit is read in another base, whatever follows it.
TEST(IntegerFromDigits, EveryDigitInEveryPlace)
{
    for (int place = 0; place < 20; ++place)
        for (char digit = '0'; digit <= '9'; ++digit) {
            std::string text(20, '0');
            text[static_cast<std::size_t>(place)] = digit;
            lesson::Integer expected = digit - '0';
            // Multiplies by ten once for each place to the right, giving digit · 10^(19 − place):
            // a 7 at place 18 is 70.
            for (int i = place + 1; i < 20; ++i)
                expected *= 10;
            EXPECT_EQ(lesson::IntegerFromDigits(text), expected) << text;
        }
    EXPECT_EQ(lesson::IntegerFromDigits(""), 0);
    EXPECT_EQ(lesson::IntegerFromDigits(std::string(4000, '0') + "7"), 7);
}
