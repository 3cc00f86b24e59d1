// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/software_rounding.h"

#include <cstdint> // before mpfr.h, for its uintmax_t functions
#include <mpfr.h>

#include <stdexcept>
#include <type_traits>

namespace solver {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as 0.1b... * 2^e: the smallest subnormal 2^-16445 has
// e = -16444, and every finite value is below 2^16384.
constexpr mpfr_exp_t kLeastExponent = -16444;
constexpr mpfr_exp_t kGreatestExponent = 16384;
// A regular MPFR value with exponent e is normal in the format with biased
// exponent e + 16382; at or below zero it is subnormal.
constexpr mpfr_exp_t kBiasFromMpfrExponent = Extended::kExponentBias - 1;
static_assert(std::is_same_v<mpfr_exp_t, long>, "SoftwareEnvironmentScope keeps the range as long");

// Preallocated numbers of the calling thread: no allocation per operation.
class Workspace
{
public:
    Workspace()
    {
        for (mpfr_t &number : m_numbers)
            mpfr_init2(number, kPrecision);
    }
    ~Workspace()
    {
        for (mpfr_t &number : m_numbers)
            mpfr_clear(number);
    }
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    mpfr_ptr left() { return m_numbers[0]; }
    mpfr_ptr right() { return m_numbers[1]; }
    mpfr_ptr result() { return m_numbers[2]; }
    mpfr_ptr scratch() { return m_numbers[3]; }

private:
    mpfr_t m_numbers[4];
};

Workspace &workspace()
{
    thread_local Workspace numbers;
    return numbers;
}

// Exact: every extended value has 64 bits and lies in the exponent range.
void toMpfr(Extended value, mpfr_ptr number)
{
    const bool negative = value.IsNegative();
    if (value.IsNaN()) {
        mpfr_set_nan(number);
        return;
    }
    if (value.IsInfinite()) {
        mpfr_set_inf(number, negative ? -1 : 1);
        return;
    }
    if (value.IsZero()) {
        mpfr_set_zero(number, negative ? -1 : 1);
        return;
    }
    const long biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
    mpfr_set_uj(number, value.Significand(), MPFR_RNDN);
    mpfr_mul_2si(number, number, biased - Extended::kExponentBias - 63, MPFR_RNDN);
    if (negative)
        mpfr_neg(number, number, MPFR_RNDN);
}

// Exact for a number already rounded to the format.
Extended fromMpfr(mpfr_srcptr number)
{
    const bool negative = mpfr_signbit(number) != 0;
    if (mpfr_nan_p(number))
        return Extended::QuietNaN();
    if (mpfr_inf_p(number))
        return Extended::Infinity(negative);
    if (mpfr_zero_p(number))
        return Extended::Zero(negative);
    const mpfr_exp_t exponent = mpfr_get_exp(number);
    mpfr_ptr scaled = workspace().scratch();
    mpfr_abs(scaled, number, MPFR_RNDN);
    mpfr_set_exp(scaled, 64); // the significand as an integer
    std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_exp_t biased = exponent + kBiasFromMpfrExponent;
    // Only a number outside the format's range gets here, which the
    // environment scope of every entry point rules out: it must never
    // become a wrapped exponent or sign.
    if (biased >= Extended::kExponentAllOnes || biased <= -63)
        throw std::logic_error("internal error: an MPFR result outside the extended format's range");
    if (biased <= 0) { // subnormal: the bits below its precision are already zero
        significand >>= 1 - biased;
        biased = 0;
    }
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

// Rounds a result computed with the format's precision and exponent range
// once more where it is subnormal, and reads it back.
Extended rounded(mpfr_ptr number, int ternary)
{
    ternary = mpfr_check_range(number, ternary, MPFR_RNDN);
    mpfr_subnormalize(number, ternary, MPFR_RNDN);
    return fromMpfr(number);
}

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Extended binary(BinaryOperation operation, Extended left, Extended right)
{
    Workspace &numbers = workspace();
    toMpfr(left, numbers.left());
    toMpfr(right, numbers.right());
    const int ternary = operation(numbers.result(), numbers.left(), numbers.right(), MPFR_RNDN);
    return rounded(numbers.result(), ternary);
}

} // namespace

Extended SoftwareRounding::Product(Extended left, Extended right)
{
    return binary(mpfr_mul, left, right);
}

Extended SoftwareRounding::Sum(Extended left, Extended right)
{
    return binary(mpfr_add, left, right);
}

Extended SoftwareRounding::Difference(Extended left, Extended right)
{
    return binary(mpfr_sub, left, right);
}

Extended SoftwareRounding::Quotient(Extended dividend, Extended divisor)
{
    return binary(mpfr_div, dividend, divisor);
}

Extended SoftwareRounding::SquareRoot(Extended value)
{
    Workspace &numbers = workspace();
    toMpfr(value, numbers.right());
    const int ternary = mpfr_sqrt(numbers.result(), numbers.right(), MPFR_RNDN);
    return rounded(numbers.result(), ternary);
}

Extended SoftwareRounding::FromDecimalText(const char *text)
{
    mpfr_ptr number = workspace().result();
    const int ternary = mpfr_strtofr(number, text, nullptr, 10, MPFR_RNDN);
    return rounded(number, ternary);
}

EighteenDigits SoftwareRounding::NearestDigits(Extended value)
{
    mpfr_ptr number = workspace().right();
    toMpfr(value.Magnitude(), number);
    char text[18 + 2] {};
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, 18, number, MPFR_RNDN);
    EighteenDigits result;
    for (std::size_t i = 0; i < result.digits.size(); ++i)
        result.digits[i] = text[i];
    result.exponent = static_cast<int>(exponent);
    return result;
}

SoftwareEnvironmentScope::SoftwareEnvironmentScope()
    : m_callerLeast(mpfr_get_emin()), m_callerGreatest(mpfr_get_emax()),
      m_changed(m_callerLeast != kLeastExponent || m_callerGreatest != kGreatestExponent)
{
    if (m_changed)
        SoftwareRounding::SetEnvironment();
}

SoftwareEnvironmentScope::~SoftwareEnvironmentScope()
{
    if (!m_changed)
        return;
    // The caller's own range held its values before: setting it back cannot fail.
    mpfr_set_emin(m_callerLeast);
    mpfr_set_emax(m_callerGreatest);
}

void SoftwareRounding::SetEnvironment()
{
    mpfr_set_emin(kLeastExponent);
    mpfr_set_emax(kGreatestExponent);
}

} // namespace solver
