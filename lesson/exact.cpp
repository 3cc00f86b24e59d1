// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/exact.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lesson {

namespace {

constexpr std::string_view kMinus = "−";

Integer powerOfTen(unsigned power)
{
    return boost::multiprecision::pow(Integer(10), power);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal digits of a non-negative integer.
std::string digitsOf(const Integer &n)
{
    return n.str();
}

// Plain decimal text of digits × 10^-scale (digits without sign).
std::string placePoint(const std::string &digits, long long scale, std::string_view separator)
{
    if (scale <= 0)
        return digits + std::string(static_cast<std::size_t>(-scale), '0');
    std::string padded = digits;
    if (padded.size() <= static_cast<std::size_t>(scale))
        padded.insert(0, static_cast<std::size_t>(scale) - padded.size() + 1, '0');
    const std::size_t point = padded.size() - static_cast<std::size_t>(scale);
    std::string result = padded.substr(0, point);
    std::string fraction = padded.substr(point);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        result += std::string(separator) + fraction;
    return result;
}

Rational scaledByTen(const Rational &x, long long power)
{
    return power >= 0 ? x * Rational(powerOfTen(static_cast<unsigned>(power)))
                      : x / Rational(powerOfTen(static_cast<unsigned>(-power)));
}

// A quotient n/d left unreduced: a Rational would reduce it, a greatest
// common divisor of numbers of thousands of digits for values near the
// format's ends, where only the quotient is wanted.
struct Scaled
{
    Integer n, d;
};

// A value's magnitude as p/q·2^twos with p and q cut to their leading bits:
// a relative change below 2⁻²⁵⁰, which no shown digit sees but at a tie,
// and products and quotients of small numbers where the value's own parts
// may have thousands of digits.
struct Cut
{
    Integer p, q;
    long long twos = 0;
};
Cut cutToLeadingBits(const Rational &nonZero) // of its magnitude
{
    constexpr long long kBits = 256;
    Cut cut { abs(numerator(nonZero)), denominator(nonZero), 0 };
    if (const long long extra = static_cast<long long>(msb(cut.p)) - kBits; extra > 0) {
        cut.p >>= static_cast<unsigned>(extra);
        cut.twos += extra;
    }
    if (const long long extra = static_cast<long long>(msb(cut.q)) - kBits; extra > 0) {
        cut.q >>= static_cast<unsigned>(extra);
        cut.twos -= extra;
    }
    return cut;
}

// The cut value times 10^power, as n/d.
Scaled scaledCut(const Cut &cut, long long power)
{
    Scaled scaled { cut.p, cut.q };
    if (power >= 0)
        scaled.n *= powerOfTen(static_cast<unsigned>(power));
    else
        scaled.d *= powerOfTen(static_cast<unsigned>(-power));
    if (cut.twos >= 0)
        scaled.n <<= static_cast<unsigned>(cut.twos);
    else
        scaled.d <<= static_cast<unsigned>(-cut.twos);
    return scaled;
}

// The power of ten of the leading digit of a cut value (exact when nothing
// was cut): 0,05 -> −2. From the bits within a digit or two, then made sure
// of; no decimal text of a huge number.
long long leadingPower(const Cut &cut)
{
    long long power = static_cast<long long>(std::floor(
            (static_cast<double>(msb(cut.p)) - static_cast<double>(msb(cut.q)) + static_cast<double>(cut.twos))
            * 0.30102999566398120));
    const auto atLeast = [&cut](long long k) { // the value >= 10^k
        const Scaled s = scaledCut(cut, -k);
        return s.n >= s.d;
    };
    while (!atLeast(power))
        --power;
    while (atLeast(power + 1))
        ++power;
    return power;
}

bool onlyTwosAndFives(Integer n, unsigned &twos, unsigned &fives)
{
    twos = fives = 0;
    while (n % 2 == 0) {
        n /= 2;
        ++twos;
    }
    while (n % 5 == 0) {
        n /= 5;
        ++fives;
    }
    return n == 1;
}

std::size_t digitCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isDigit));
}

} // namespace

std::string Superscript(long long power)
{
    std::string result = power < 0 ? "⁻" : "";
    for (char digit : std::to_string(power < 0 ? -power : power))
        result += kSuperscriptDigits[digit - '0'];
    return result;
}

Integer IntegerFromDigits(std::string_view digits)
{
    // Eighteen digits at a time: never a string constructor, which takes a
    // leading 0 for octal and 0x for hexadecimal.
    constexpr std::size_t kChunk = 18;
    Integer result = 0;
    for (std::size_t at = 0; at < digits.size(); at += kChunk) {
        const std::string_view chunk = digits.substr(at, kChunk);
        std::uint64_t part = 0;
        for (char digit : chunk)
            part = part * 10 + static_cast<std::uint64_t>(digit - '0');
        result = result * powerOfTen(static_cast<unsigned>(chunk.size())) + part;
    }
    return result;
}

Rational ExactDecimal(const solver::DecimalNumber &number)
{
    const Rational magnitude = scaledByTen(Rational(IntegerFromDigits(number.digits)), number.exponent10);
    return number.negative ? Rational(-magnitude) : magnitude;
}

ExactReading ReadExactly(std::string_view text, std::string_view separator)
{
    const std::optional<solver::DecimalNumber> number = solver::ReadDecimalNumber(text, separator);
    if (!number)
        return {};
    if (number->digits.size() > static_cast<std::size_t>(kExactDigits)
        || number->LeadingPower() > kExactPowerOfTen || number->LeadingPower() < -kExactPowerOfTen)
        return { Reading::kBeyondLimits, Rational(0) };
    return { Reading::kExact, ExactDecimal(*number) };
}

Rational ExactValue(solver::Extended value)
{
    if (value.IsZero())
        return Rational(0);
    const int exponent = value.BiasedExponent() == 0 ? 1 - 16383 - 63 : value.BiasedExponent() - 16383 - 63;
    Integer significand(value.Significand());
    Rational result = exponent >= 0 ? Rational(significand << exponent)
                                    : Rational(significand, Integer(1) << -exponent);
    return value.IsNegative() ? Rational(-result) : result;
}

std::string NumberText(const Rational &value, std::string_view separator)
{
    const std::string sign = value < 0 ? std::string(kMinus) : "";
    // The parts themselves: a negated Rational would be reduced anew.
    const Integer p = abs(numerator(value));
    const Integer &q = denominator(value);
    // Surely longer than 30 digits (a part of 10³⁰ or more): shortened
    // without writing it out first.
    static const Integer kLong = powerOfTen(30);
    if (p >= kLong || q >= kLong)
        return "≈ " + ApproximateText(value, 12, separator);
    std::string text;
    unsigned twos = 0, fives = 0;
    if (q == 1) {
        text = digitsOf(p);
    } else if (onlyTwosAndFives(q, twos, fives)) {
        const unsigned scale = std::max(twos, fives);
        text = placePoint(digitsOf(p * (powerOfTen(scale) / q)), scale, separator);
    } else {
        text = digitsOf(p) + "/" + digitsOf(q);
    }
    if (digitCount(text) > 30)
        return "≈ " + ApproximateText(value, 12, separator);
    return sign + text;
}

LeadingDigits Leading(const Rational &value, int significant)
{
    if (value == 0)
        return {};
    const Cut cut = cutToLeadingBits(value);
    long long power = leadingPower(cut);
    const Scaled scaled = scaledCut(cut, significant - 1 - power);
    Integer digits = (2 * scaled.n + scaled.d) / (2 * scaled.d); // ties away from zero
    if (digits >= powerOfTen(static_cast<unsigned>(significant))) { // 9,99… rounded up to 10
        digits /= 10;
        ++power;
    }
    return { digits, power };
}

std::string ApproximateText(const Rational &value, int significant, std::string_view separator)
{
    if (value == 0)
        return "0";
    const std::string sign = value < 0 ? std::string(kMinus) : "";
    const LeadingDigits leading = Leading(value, significant);
    const std::string shown = digitsOf(leading.digits);
    const long long power = leading.power;
    // A whole number longer than the digits known is not padded with
    // invented zeros: 1008888,19 to 6 digits is 1,00889·10⁶, not 1008890.
    const bool padded = power >= significant
            && Rational(leading.digits) * Rational(powerOfTen(static_cast<unsigned>(power - significant + 1)))
                    != abs(value);
    if (power >= -6 && power <= 14 && !padded)
        return sign + placePoint(shown, significant - 1 - power, separator);
    return sign + placePoint(shown, significant - 1, separator) + "·10" + Superscript(power);
}

std::string StoredValueText(solver::Extended value, std::string_view separator)
{
    const Rational exact = ExactValue(value);
    if (exact == 0)
        return value.IsNegative() ? std::string(kMinus) + "0" : "0";
    constexpr int kShown = 25;
    const std::string sign = exact < 0 ? std::string(kMinus) : "";
    const Cut magnitude { abs(numerator(exact)), denominator(exact) }; // nothing cut: the exact digits
    const long long power = leadingPower(magnitude);
    // Cut, not rounded: the digits shown are the value's own.
    const Scaled scaled = scaledCut(magnitude, kShown - 1 - power);
    const Integer cut = scaled.n / scaled.d;
    const bool whole = cut * scaled.d == scaled.n;
    std::string text;
    if (power >= -7 && power <= 24)
        text = placePoint(digitsOf(cut), kShown - 1 - power, separator);
    else
        text = placePoint(digitsOf(cut), kShown - 1, separator);
    if (!whole)
        text += "…";
    if (power < -7 || power > 24)
        text += "·10" + Superscript(power);
    return sign + text;
}

namespace {

// False for most numbers that are no square, from their remainders by a
// few small numbers (no square is 2 modulo 4, ...): the square root of a
// number of thousands of digits is then never taken for nothing.
bool mayBeSquare(const Integer &n)
{
    const auto residueOf = [&n](unsigned modulus) {
        return static_cast<unsigned>(static_cast<unsigned long long>(n % modulus));
    };
    for (const unsigned modulus : { 64u, 63u, 65u, 11u }) {
        const unsigned r = residueOf(modulus);
        bool square = false;
        for (unsigned x = 0; x < modulus && !square; ++x)
            square = x * x % modulus == r;
        if (!square)
            return false;
    }
    return true;
}

} // namespace

bool IsSquare(const Rational &value, Rational &root)
{
    if (value < 0)
        return false;
    const Integer p = numerator(value), q = denominator(value);
    if (!mayBeSquare(p) || !mayBeSquare(q))
        return false;
    const Integer rp = sqrt(p), rq = sqrt(q);
    if (rp * rp != p || rq * rq != q)
        return false;
    root = Rational(rp, rq);
    return true;
}

// The primes below 10⁶, found once.
const std::vector<std::uint32_t> &smallPrimes()
{
    static const std::vector<std::uint32_t> primes = [] {
        constexpr std::uint32_t kLimit = 1000000;
        std::vector<bool> composite(kLimit + 1);
        std::vector<std::uint32_t> found;
        for (std::uint32_t n = 2; n <= kLimit; ++n) {
            if (composite[n])
                continue;
            found.push_back(n);
            for (std::uint64_t multiple = std::uint64_t { n } * n; multiple <= kLimit; multiple += n)
                composite[static_cast<std::size_t>(multiple)] = true;
        }
        return found;
    }();
    return primes;
}

RootForm SimplestRoot(const Integer &n)
{
    if (n <= 1)
        return { 1, n };
    Integer rest = n, outside = 1, freePart = 1;
    // The powers of two at once: exact values of stored numbers carry many.
    const unsigned twos = static_cast<unsigned>(lsb(rest));
    rest >>= twos;
    outside <<= twos / 2;
    if (twos % 2)
        freePart = 2;
    std::uint64_t limit = 1000000;
    if (rest < powerOfTen(18)) { // the cube root suffices: what is left has at most two prime factors
        const auto small = static_cast<std::uint64_t>(rest);
        limit = 1;
        while ((limit + 1) * (limit + 1) * (limit + 1) <= small)
            ++limit;
    }
    for (std::uint32_t prime : smallPrimes()) {
        if (prime == 2)
            continue;
        if (prime > limit || Integer(prime) * prime > rest)
            break;
        if (rest % prime != 0)
            continue;
        unsigned count = 0;
        while (rest % prime == 0) {
            rest /= prime;
            ++count;
        }
        outside *= boost::multiprecision::pow(Integer(prime), count / 2);
        if (count % 2)
            freePart *= prime;
    }
    const Integer root = sqrt(rest);
    if (root * root == rest)
        outside *= root;
    else
        freePart *= rest;
    return { outside, freePart };
}

Rational LeadingBits(const Rational &value)
{
    if (value == 0)
        return value;
    const Cut cut = cutToLeadingBits(value);
    Rational result = cut.twos >= 0 ? Rational(cut.p << static_cast<unsigned>(cut.twos), cut.q)
                                    : Rational(cut.p, cut.q << static_cast<unsigned>(-cut.twos));
    return value < 0 ? Rational(-result) : result;
}

Rational ApproximateSquareRoot(const Rational &value, int digits)
{
    if (value <= 0)
        return Rational(0);
    // The root of value·4^k, an integer of about digits·log₂10 bits, over
    // 2^k. Scaled by powers of two, not ten: the other values are mostly
    // binary fractions, and with them the greatest common divisors each
    // rational operation takes stay quick, even at exponents of thousands.
    const Integer &p = numerator(value), &q = denominator(value);
    const long long bits = static_cast<long long>(digits * 3.33) + 8;
    const long long k = bits - (static_cast<long long>(msb(p)) - static_cast<long long>(msb(q))) / 2;
    const Integer scaled = k >= 0 ? Integer((p << static_cast<unsigned>(2 * k)) / q)
                                  : Integer(p / (q << static_cast<unsigned>(-2 * k)));
    const Integer root = sqrt(scaled);
    return k >= 0 ? Rational(root, Integer(1) << static_cast<unsigned>(k))
                  : Rational(root << static_cast<unsigned>(-k));
}

} // namespace lesson
