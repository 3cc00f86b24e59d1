// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/practice.h"

#include "lesson/lesson.h"
#include "lesson/spoken.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace lesson::practice {

namespace {

// Reads a student's typed answers to a quadratic equation, checks them exactly and draws new
// practice equations. ReadAnswer parses text into a value p + q·√r, where a negative r stands for
// an imaginary root. Check builds a Checker, which solves the equation once, reads the four text
// fields and turns each into marked lines. A wrong value is compared with the results of typical
// mistakes, so that the line can name the step that went wrong. Separately, TaskGenerator draws
// coefficients from its random source until they suit the asked level and have not been given
// before.
constexpr std::string_view kMinus = "−";
// Digits the approximations keep: far beyond any shown or typed.
constexpr int kApproximationDigits = 60;
// A typed number longer than this is refused, not computed with.
constexpr std::size_t kMostTypedDigits = 30;

Rational absolute(const Rational &x)
{
    return x < 0 ? Rational(-x) : x;
}

Integer absolute(const Integer &x)
{
    return x < 0 ? Integer(-x) : x;
}

int sign(const Rational &x)
{
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

// √n as s·√r: the simplest form below 10¹⁸, where SimplestRoot is quick;
// above, only the squares of primes below 1000 taken out, so that a check
// of coefficients of forty digits stays within its 50 ms. The same n always
// gives the same form, and no typed answer reaches that size.
RootForm rootOf(const Integer &n)
{
    // 10¹⁸, the bound below which SimplestRoot is used; static, so the product is worked out on
    // the first call only.
    static const Integer kQuickBelow = Integer(1000000000) * Integer(1000000000);
    // School sizes by plain trial division: SimplestRoot's first call
    // prepares for numbers of any size and costs more than a check may.
    if (n < 1000000000000) {
        // Invariant: outside²·rest = n. For n = 72, d = 2 leaves 18 with 2 outside, then d = 3
        // leaves 2 with 6 outside: √72 = 6√2. The bound of 10¹² lets n fit 64 bits and keeps d
        // within a million.
        std::uint64_t rest = static_cast<std::uint64_t>(n), outside = 1;
        // Composite d need no test of their own: the squares of their prime factors are already
        // gone by the time d reaches them.
        for (std::uint64_t d = 2; d * d <= rest; ++d)
            while (rest % (d * d) == 0) {
                rest /= d * d;
                outside *= d;
            }
        return { Integer(outside), Integer(rest) };
    }
    if (n < kQuickBelow)
        return SimplestRoot(n);
    RootForm form { 1, n };
    for (unsigned prime = 2; prime < 1000; ++prime) {
        // A composite candidate is skipped by the while condition below; its prime factors have
        // had their turn by then.
        bool isPrime = true;
        for (unsigned d = 2; d * d <= prime && isPrime; ++d)
            isPrime = prime % d != 0;
        const Integer square = Integer(prime) * prime;
        while (isPrime && form.inside % square == 0) {
            // One prime² leaves inside and one prime joins outside, so outside²·inside remains n
            // after each step.
            form.inside /= square;
            form.outside *= prime;
        }
    }
    return form;
}

// p + q·√n for any integer n, brought to the canonical form.
Surd canonical(Rational p, Rational q, const Integer &n)
{
    // A rational is written with q = 0 and r = 0. Both must be cleared, because values are later
    // compared with == and 2 + 0·√5 has to equal plain 2.
    if (q == 0 || n == 0)
        return { p, 0, 0 };
    // The magnitude alone is simplified; the sign of n is put back on r at the end. So 1 + 3√8
    // becomes {1, 6, 2}.
    const RootForm simplest = rootOf(absolute(n));
    q *= Rational(simplest.outside);
    // A perfect square leaves no root: 1 + 3√4 is the rational 7. The test of n > 0 is needed
    // because √−4 also leaves 1 inside, yet it is 2i and must stay {0, 2, −1}.
    if (simplest.inside == 1 && n > 0)
        return { p + q, 0, 0 };
    return { p, q, n > 0 ? simplest.inside : Integer(-simplest.inside) };
}

// A rational comes back exact; otherwise the result is as good as the 60-digit root. For 3 − √5
// the parts have opposite signs, so it is computed as (9 − 5)/(3 + √5) = 4/5.236… = 0.7639…
Rational approximately(const Surd &x)
{
    if (x.IsRational())
        return x.p;
    const Rational root = ApproximateSquareRoot(Rational(x.r < 0 ? Integer(-x.r) : x.r), kApproximationDigits);
    if (x.r < 0 || (x.p < 0) == (x.q < 0))
        return x.p + x.q * root;
    // p + q√r with the two nearly cancelling: (p² − q²r)/(p − q√r), whose
    // denominator adds magnitudes, so that no digit is lost.
    return (x.p * x.p - x.q * x.q * Rational(x.r)) / (x.p - x.q * root);
}

// The sign of a real p + q√r, exact: its parts compared by their squares.
int signOf(const Surd &x)
{
    // With no root, p decides; with p = 0 or both parts of one sign, q decides. Only parts of
    // opposite sign are left for the comparison below.
    if (x.IsRational() || sign(x.p) == sign(x.q) || x.p == 0)
        return x.IsRational() ? sign(x.p) : sign(x.q);
    // The part with the larger square wins: 3 − √5 is positive as 9 > 5, and 1 − √2 is negative as
    // 1 < 2. No decimals are involved, so values however close are told apart.
    return x.p * x.p > x.q * x.q * Rational(x.r) ? sign(x.p) : sign(x.q);
}

// Numbers as the steps write them into formulas.
class Writer
{
public:
    // Keeps its own copy of the separator, so the view passed in need not outlive the Writer.
    explicit Writer(std::string_view separator) : m_separator(separator) { }
    std::string Number(const Rational &x) const { return NumberText(x, m_separator); }
    std::string Number(const Surd &x) const { return SurdText(x, m_separator); }
    // Bracketed when negative or a fraction: 4·(−1)·(1/2).
    std::string Substituted(const Rational &x) const
    {
        // The written text is examined, not just the value: a slash or a leading ≈ appears only
        // once the number has been formatted, and either would be misread next to a · or ² without
        // brackets.
        const std::string text = Number(x);
        const bool bracket = x < 0 || text.find('/') != std::string::npos || text.rfind("≈", 0) == 0;
        return bracket ? "(" + text + ")" : text;
    }
    std::string Separator() const { return m_separator; }

private:
    std::string m_separator;
};

} // namespace

// ------------------------------------------------------------- exact values

Surd FromRational(const Rational &value)
{
    // q and r are both zero, the same form canonical gives a rational, so that == works between
    // the two.
    return { value, 0, 0 };
}

// A negative value is allowed and gives an imaginary result, which is how Solve gets complex roots
// from the ordinary formula. The result's q is positive, since the factor taken outside is.
Surd SquareRootOf(const Rational &value)
{
    if (value == 0)
        return {};
    const Integer &p = numerator(value), &q = denominator(value);
    // Moving the denominator under the root keeps the radicand whole: √(8/9) = √72/9 = 6√2/9,
    // stored as {0, 2/3, 2}.
    const Integer under = absolute(p) * q; // √(p/q) = √(p·q)/q
    // The sign goes onto the radicand: √(−3/4) is √−12/4, which canonical brings to (1/2)·√−3.
    return canonical(0, Rational(1, q), value < 0 ? Integer(-under) : under);
}

// Gives no value for roots of different numbers, as √2 + √3 cannot be written p + q·√r. Both
// arguments are expected in canonical form; otherwise √8 and √2 would look like different roots.
std::optional<Surd> Sum(const Surd &x, const Surd &y)
{
    if (x.IsRational() || y.IsRational() || x.r == y.r) {
        // A rational has r = 0, so the radicand comes from the other operand. If the root parts
        // cancel, as in (1 + √2) + (1 − √2), canonical drops the radicand and leaves 2.
        const Integer r = x.IsRational() ? y.r : x.r;
        return canonical(x.p + y.p, x.q + y.q, r);
    }
    return std::nullopt;
}

std::optional<Surd> Difference(const Surd &x, const Surd &y)
{
    // Negating p and q and leaving r alone negates the value; negating r would turn a real root
    // into an imaginary one.
    return Sum(x, { -y.p, -y.q, y.r });
}

// Tries the cases whose product still fits p + q·√r: one rational factor, equal radicands, or two
// bare roots. Anything else, such as (1 + √2)·√3, gives no value.
std::optional<Surd> Product(const Surd &x, const Surd &y)
{
    if (x.IsRational())
        return canonical(x.p * y.p, x.p * y.q, y.r);
    if (y.IsRational())
        return canonical(y.p * x.p, y.p * x.q, x.r);
    // √r·√r = r also holds for a negative r, so the same line serves complex numbers: i·i gives p
    // = −1, and (1 + √2)(1 − √2) gives 1 − 2 = −1.
    if (x.r == y.r)
        return canonical(x.p * y.p + x.q * y.q * Rational(x.r), x.p * y.q + x.q * y.p, x.r);
    if (x.p == 0 && y.p == 0) { // i·√3 = √−3, and i√2·i√3 = −√6
        const bool bothImaginary = x.r < 0 && y.r < 0;
        // Only the magnitudes are multiplied. The product of two negative radicands would be
        // positive and hide the −1 that i·i contributes.
        const Integer n = absolute(x.r) * absolute(y.r);
        // Two imaginary factors flip the sign of q; exactly one makes the new radicand negative.
        // So √−2·√−3 = −√6, while √−2·√3 = √−6. Canonical then simplifies, for instance √2·√6 =
        // √12 = 2√3.
        return canonical(0, bothImaginary ? Rational(-x.q * y.q) : Rational(x.q * y.q),
                         (x.r < 0) != (y.r < 0) ? Integer(-n) : n);
    }
    return std::nullopt;
}

// No value means either division by zero or roots that do not combine, so a caller that needs to
// tell them apart must test the divisor first, as the Reader does.
std::optional<Surd> Quotient(const Surd &x, const Surd &y)
{
    // x/y = x·ȳ/(p² − q²r), ȳ = p − q√r; the norm is 0 only for y = 0.
    const Rational norm = y.p * y.p - y.q * y.q * Rational(y.r);
    if (norm == 0)
        return std::nullopt;
    // Multiplying by the conjugate makes the divisor rational. For √2/√3 the norm is −3 and the
    // top is √2·(−√3) = −√6, which gives √6/3.
    const std::optional<Surd> top = Product(x, { y.p, -y.q, y.r });
    if (!top)
        return std::nullopt;
    return canonical(top->p / norm, top->q / norm, top->r);
}

// Negative, zero or positive, as x is below, equal to or above y. Order has a meaning for real
// values only: Solve calls it for D > 0, and Agree after it has tested that the exact value is
// real.
int Compare(const Surd &x, const Surd &y)
{
    // A difference that can be written is judged exactly, without rounding; decimals are used only
    // where the two radicands differ.
    if (const std::optional<Surd> difference = Difference(x, y))
        return signOf(*difference);
    // Different roots are never equal: their decimals tell the order.
    return sign(approximately(x) - approximately(y));
}

std::string SurdText(const Surd &value, std::string_view separator)
{
    if (value.IsRational())
        return NumberText(value.p, separator);
    // The radicand is given as a magnitude plus a flag. RootText ignores the sign of q, so the
    // sign is passed to it separately at the end: {3/2, −1/2, 5} is written (3 − √5)/2.
    const RootExpression form { value.p, value.q, absolute(value.r), value.r < 0 };
    // Integers too long to show are replaced by decimals, marked with ≈ so that the text does not
    // pass for an exact value.
    if (!Writable(form)) {
        if (value.IsReal())
            return "≈ " + ApproximateText(approximately(value), 12, separator);
        // The magnitude only, because the sign between the real and the imaginary part is written
        // out below; a signed number there would show two signs.
        const Rational imaginary = absolute(value.q) * ApproximateSquareRoot(Rational(-value.r), kApproximationDigits);
        return "≈ " + ApproximateText(value.p, 12, separator) + (value.q < 0 ? " − " : " + ")
                + ApproximateText(imaginary, 12, separator) + "i";
    }
    return RootText(form, value.q < 0 ? "−" : "+");
}

std::string SurdApproximately(const Surd &value, int digits, std::string_view separator)
{
    return ApproximateText(approximately(value), digits, separator);
}

// Writes exactly the asked number of decimals, trailing zeros included, by rounding to a whole
// number of last-place units and then placing the separator among its digits.
std::string FixedText(const Surd &value, int decimals, std::string_view separator)
{
    const Rational x = approximately(value);
    Integer scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Works on the magnitude, since adding 1/2 and cutting off the fraction rounds away from zero
    // only for values that are not negative. 2.345 to two decimals: 234.5 + 0.5 = 235 units,
    // written 2,35.
    const Rational scaled = absolute(x) * Rational(scale) + Rational(1, 2);
    const Integer units = numerator(scaled) / denominator(scaled); // half away from zero
    std::string digits = units.str();
    // Pads with zeros until one digit stands before the separator: 0.05 to one decimal is 1 unit,
    // "1" becomes "01" and then "0,1". Without it the substr below would start before the text.
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = digits;
    if (decimals > 0)
        text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals)) + std::string(separator)
                + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    // A value that rounds to zero loses its minus: −0.04 to one decimal is 0,0 and not −0,0.
    return (x < 0 && units != 0 ? std::string(kMinus) : "") + text;
}

// ------------------------------------------------------------------ reading

namespace {

constexpr std::string_view kExpected
        = "ожидается число: целое (3), десятичная дробь (1,5), дробь (7/2) или с корнем ((3 + √5)/2, "
          "1 − 2i).";

// Thrown by Reader::fail and caught in Reader::Read, so it does not leave the reader; why is the
// finished sentence shown to the student.
struct Unreadable
{
    std::string why;
};

// Recursive descent over the typed text, exact all the way:
//   sum     = product {(+ | −) product}
//   product = signed {(· | * | × | / | :) signed | root-or-bracket-or-i}
//   signed  = {+ | −} primary
//   primary = number | ( sum ) | root signed | i
class Reader
{
public:
    // The text is only viewed, so it must stay alive until Read returns; the separator is copied.
    Reader(std::string_view text, std::string_view separator) : m_text(text), m_separator(separator) { }

    // Parses the whole text or reports one problem. A blank text returns the Answer as
    // constructed, and a parse failure arrives as an Unreadable and is stored in the answer, so
    // callers look at typed instead of catching anything.
    Answer Read()
    {
        Answer answer;
        skipBlanks();
        if (m_position == m_text.size())
            return answer;
        skipName();
        try {
            // Tested before parsing, since the grammar has no ± and the general message about an
            // unknown sign would not say that each field takes one root.
            if (m_text.find("±") != std::string_view::npos)
                fail("в поле пишется один корень: в x₁ со знаком −, в x₂ со знаком +");
            answer.value = sum();
            skipBlanks();
            // sum() stops at the first thing it cannot use, so whatever remains has to be refused
            // here; otherwise "2 3" would be read as 2.
            if (m_position != m_text.size())
                fail("не понятно, что значит «" + std::string(m_text.substr(m_position)) + "»");
            answer.typed = Typed::kValue;
            // Only a single plain decimal earns the right to be judged as rounded: "1,62" and
            // "−1,62" record 2 places, while "3,24/2" or "(1,62)" record none and must be exact.
            // It also ensures that an answer with decimals is rational, which Agree relies on.
            if (m_numbers == 1 && m_operations == 0 && m_lastFractionDigits > 0)
                answer.decimals = m_lastFractionDigits;
        } catch (const Unreadable &unreadable) {
            answer.typed = Typed::kUnreadable;
            answer.problem = unreadable.why;
        }
        return answer;
    }

private:
    // Leaves by exception, so the parsing methods return nothing but valid values. Being noreturn
    // lets primary() end in a call to it without a return.
    [[noreturn]] void fail(const std::string &why) const
    {
        std::string text = why + "; " + std::string(kExpected);
        if (m_separator != ",") {
            const std::size_t at = text.find("1,5");
            text.replace(at, 3, "1" + m_separator + "5");
        }
        throw Unreadable { text };
    }

    void skipBlanks()
    {
        // The no-break space is two bytes in UTF-8, so it goes through take() rather than a test
        // of one char. takeAny() must not be used here, because it calls skipBlanks() itself and
        // would recurse without end.
        while (true) {
            if (m_position < m_text.size() && (m_text[m_position] == ' ' || m_text[m_position] == '\t'))
                ++m_position;
            else if (!take("\u00A0"))
                return;
        }
    }

    // "x₁ = 2", "x = 2", "D = 5" as a student copies the field's label:
    // the label is no part of the answer.
    void skipName()
    {
        const std::size_t start = m_position;
        // The longer labels come first: takeAny keeps its first match and does not try another, so
        // "x" ahead of "x1" would leave the 1 in front of the = and the label would not be
        // recognised. Latin and Cyrillic letters are both listed, as they look alike.
        if (takeAny({ "x₁", "x₂", "x1", "x2", "х₁", "х₂", "х1", "х2", "d₁", "d1", "x", "х", "d" }) && takeAny({ "=" }))
            return;
        // Without an = the letters were no label, and parsing has to see them again.
        m_position = start;
    }

    // Takes one of the spellings, blanks before it skipped; the ASCII
    // letters in either case.
    bool take(std::string_view word)
    {
        // m_position never passes the end of the text, so the subtraction cannot wrap around.
        if (m_text.size() - m_position < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Only the typed side is folded to lower case, so a word with ASCII letters must be
            // given in lower case to match. Other letters are compared byte by byte in UTF-8.
            char typed = m_text[m_position + i];
            if (typed >= 'A' && typed <= 'Z')
                typed = static_cast<char>(typed - 'A' + 'a');
            if (typed != word[i])
                return false;
        }
        // Reached only on a full match; a partial one leaves the position untouched, so the next
        // spelling can be tried from the same place.
        m_position += word.size();
        return true;
    }
    // The order of the words matters where one begins another, since the first match is taken.
    // Blanks stay skipped even when nothing matches.
    bool takeAny(std::initializer_list<std::string_view> words)
    {
        skipBlanks();
        for (std::string_view word : words)
            if (take(word))
                return true;
        return false;
    }
    bool takePlus() { return takeAny({ "+" }); }
    bool takeMinus() { return takeAny({ "−", "-", "–" }); }
    bool takeTimes() { return takeAny({ "·", "*", "×", "⋅" }); }
    bool takeDivide() { return takeAny({ "/", ":", "÷" }); }
    // Three spellings of корень are listed because take() folds the case of ASCII letters only.
    bool takeRoot() { return takeAny({ "√", "sqrt", "корень", "Корень", "КОРЕНЬ", "v" }); }
    bool takeI() { return takeAny({ "i" }); }
    bool atDigit() const { return m_position < m_text.size() && m_text[m_position] >= '0' && m_text[m_position] <= '9'; }
    bool atSeparator() const { return m_text.substr(m_position, m_separator.size()) == m_separator; }
    // Spots the decimal mark of the other convention, so that "1.62" typed where a comma is
    // expected gets advice about the mark instead of a general complaint.
    bool atOtherMark() const
    {
        const char other = m_separator == "," ? '.' : ',';
        return m_position < m_text.size() && m_text[m_position] == other;
    }
    // Whether a factor follows without a sign between: 2√5, 2(1 + i), √3i.
    bool atImplicitFactor()
    {
        skipBlanks();
        // The take calls are used here just to look ahead; the position is restored so that
        // signedFactor() reads the factor itself. Digits are not on the list, so "2 3" is not a
        // product.
        const std::size_t here = m_position;
        const bool factor = take("(") || takeRoot() || takeI();
        m_position = here;
        return factor;
    }

    // Turns an operation without a representable result into a message for the student, which ends
    // the parsing.
    Surd checked(const std::optional<Surd> &value, std::string_view why) const
    {
        if (!value)
            fail(std::string(why));
        return *value;
    }

    // Applies + and − from left to right, so 5 − 2 − 1 is 2. Each term is a whole product, which
    // gives · and / the higher precedence.
    Surd sum()
    {
        Surd value = product();
        while (true) {
            if (takePlus()) {
                ++m_operations;
                value = checked(Sum(value, product()), "здесь корни из разных чисел, а ждётся одно число вида (p ± q√n)/m");
            } else if (takeMinus()) {
                ++m_operations;
                value = checked(Difference(value, product()),
                                "здесь корни из разных чисел, а ждётся одно число вида (p ± q√n)/m");
            } else {
                return value;
            }
        }
    }

    // All kinds of multiplication and division share one level and go from left to right, the
    // unwritten · included: 1/2√5 is (1/2)·√5, not 1/(2√5).
    Surd product()
    {
        Surd value = signedFactor();
        while (true) {
            if (takeDivide()) {
                ++m_operations;
                const Surd divisor = signedFactor();
                // Tested ahead of Quotient, which gives no value for a zero divisor as well as for
                // unlike roots; the student should learn which of the two it was.
                if (divisor == Surd {})
                    fail("деление на ноль");
                value = checked(Quotient(value, divisor), "здесь корни из разных чисел");
            } else if (takeTimes() || atImplicitFactor()) {
                ++m_operations;
                value = checked(Product(value, signedFactor()), "здесь корни из разных чисел");
            } else {
                return value;
            }
        }
    }

    // Signs may be repeated, and they are not counted as operations, so that "−1,62" still
    // qualifies as one rounded decimal.
    Surd signedFactor()
    {
        if (takePlus())
            return signedFactor();
        if (takeMinus()) {
            const Surd value = signedFactor();
            return { -value.p, -value.q, value.r };
        }
        return primary();
    }

    // Reads the smallest unit of an expression. Each branch but the plain number counts as an
    // operation, which withdraws the tolerance for rounding from the answer.
    Surd primary()
    {
        skipBlanks();
        if (take("(")) {
            ++m_operations;
            const Surd value = sum();
            skipBlanks();
            if (!take(")"))
                fail("не хватает закрывающей скобки");
            return value;
        }
        if (takeRoot()) {
            ++m_operations;
            // The root takes one signed factor and no more: √5/2 is (√5)/2, √−4 is 2i, and a
            // longer radicand needs brackets.
            const Surd under = signedFactor();
            // It is the value that counts, not the spelling: √√16 passes because √16 is already
            // the rational 4, while √(1 + √2) is refused.
            if (!under.IsRational())
                fail("под корнем ждётся число без корня");
            return SquareRootOf(under.p);
        }
        if (takeI()) {
            ++m_operations;
            // i is stored as 0 + 1·√−1, so the arithmetic for roots handles it with no case of its
            // own.
            return { 0, 1, -1 };
        }
        // A number may begin with the separator: ",5" is read as 0,5.
        if (atDigit() || atSeparator())
            return number();
        if (atOtherMark())
            fail(separatorAdvice());
        if (m_position == m_text.size())
            fail("после знака не хватает числа");

        // Reached when no kind of operand starts here; the unread rest is quoted so that the
        // student sees where reading stopped.
        fail("не понятно, что значит «" + std::string(m_text.substr(m_position)) + "»");
    }

    std::string separatorAdvice() const
    {
        return m_separator == "," ? "десятичная дробь пишется через запятую, например 1,62"
                                  : "десятичная дробь пишется через точку, например 1.62";
    }

    // Digits and the separator, accumulated in base ten whatever the first
    // digit: "010" is ten.
    Surd number()
    {
        ++m_numbers;
        Integer digits = 0;
        std::size_t count = 0;
        int fraction = 0;
        // Appends digits to one integer on both sides of the separator and counts the decimals on
        // the way. The limit of 30 applies to the two sides together, leading zeros included.
        auto digitRun = [&](bool afterSeparator) {
            while (atDigit()) {
                digits = digits * 10 + (m_text[m_position] - '0');
                ++m_position;
                if (++count > kMostTypedDigits)
                    fail("число длиннее " + std::to_string(kMostTypedDigits) + " цифр");
                if (afterSeparator)
                    ++fraction;
            }
        };
        digitRun(false);
        if (atSeparator()) {
            m_position += m_separator.size();
            digitRun(true);
            // A separator with no digit on either side is no number; "3," and ",5" both pass.
            if (count == 0)
                fail("после запятой не хватает цифр");
        }
        if (atOtherMark())
            fail(separatorAdvice());
        // Overwritten by each number, so it describes the answer only when exactly one was read;
        // Read() tests m_numbers for that reason.
        m_lastFractionDigits = fraction;
        Integer scale = 1;
        for (int i = 0; i < fraction; ++i)
            scale *= 10;
        // "1,62" gives digits = 162 and scale = 100, hence exactly 81/50 with no binary rounding.
        const Rational value(digits, scale);
        // Only a number without decimals can begin a mixed one: "1 1/2" is 1 + 1/2 = 3/2. A minus
        // is applied outside, by signedFactor, so "−1 1/2" is −3/2 and not −1/2.
        if (fraction == 0 && count > 0)
            if (const std::optional<Rational> part = properFraction())
                return FromRational(value + *part);
        return FromRational(value);
    }

    // The fraction of a mixed number, "1 1/2": after blanks, digits, "/"
    // and digits; anything else leaves the position where it was.
    std::optional<Rational> properFraction()
    {
        const std::size_t start = m_position;
        // Gives no value when there is no digit, or when digits remain after the thirtieth; the
        // caller then restores the position.
        auto digitsHere = [this]() -> std::optional<Integer> {
            Integer n = 0;
            std::size_t count = 0;
            for (; atDigit() && count < kMostTypedDigits; ++count, ++m_position)
                n = n * 10 + (m_text[m_position] - '0');
            return count > 0 && !atDigit() ? std::optional(n) : std::nullopt;
        };
        // The blank is what separates a mixed number from a plain fraction: "11/2" is eleven
        // halves, "1 1/2" is one and a half.
        const bool blank = m_position < m_text.size() && m_text[m_position] == ' ';
        skipBlanks();
        const std::optional<Integer> top = blank ? digitsHere() : std::nullopt;
        // The bottom must exceed the top, which also rules out a zero denominator. "2 3/2" is
        // therefore not taken as a mixed number, and Read() then refuses the leftover 3/2.
        if (top && take("/"))
            if (const std::optional<Integer> bottom = digitsHere(); bottom && *bottom > *top && !atSeparator()) {
                ++m_operations;
                return Rational(*top, *bottom);
            }
        m_position = start;
        return std::nullopt;
    }

    std::string_view m_text;
    std::string m_separator;
    // A byte offset into the UTF-8 text, at most its size. Reading moves it forward; skipName,
    // atImplicitFactor and properFraction move it back when what they looked for is not there.
    std::size_t m_position = 0;
    // Kept for the single decision in Read() whether the answer may be judged as a rounded
    // decimal.
    int m_numbers = 0, m_operations = 0, m_lastFractionDigits = 0;
};

} // namespace

Answer ReadAnswer(std::string_view text, std::string_view separator)
{
    return Reader(text, separator).Read();
}

// Equality is tried first, so an exact decimal such as 0,5 for 1/2 counts as equal and not as
// rounded. An empty or unreadable answer agrees with nothing.
Agreement Agree(const Answer &answer, const Surd &exact)
{
    if (answer.typed != Typed::kValue)
        return Agreement::kDifferent;
    if (answer.value == exact)
        return Agreement::kEqual;
    // Rounding is accepted only from a plain decimal with at least one place: a whole 2 does not
    // pass for √5. Complex values have to match exactly.
    if (answer.decimals < 1 || !exact.IsReal())
        return Agreement::kDifferent;
    Integer scale = 1;
    for (int i = 0; i < answer.decimals; ++i)
        scale *= 10;
    // Half a unit of the last typed place. "1,62" covers 1.615 to 1.625 and so accepts (1 + √5)/2
    // = 1.618…, while "1,61" ends at 1.615 and does not.
    const Rational half(1, 2 * scale);
    const Surd low = FromRational(answer.value.p - half), high = FromRational(answer.value.p + half);
    // Both ends belong to the interval, so a value exactly halfway may be rounded up or down.
    return Compare(low, exact) <= 0 && Compare(exact, high) <= 0 ? Agreement::kRounded : Agreement::kDifferent;
}

// ----------------------------------------------------------------- solving

Solution Solve(const Equation &e)
{
    Solution s;
    // Must come before the root formula, which divides by 2a. Without x² there is one root −c/b,
    // or with b = 0 either any x or none, depending on c.
    if (e.a == 0) {
        s.quadratic = false;
        if (e.b != 0) {
            s.count = RootCount::kOne;
            s.roots.push_back(FromRational(-e.c / e.b));
        } else {
            s.count = e.c == 0 ? RootCount::kAnyX : RootCount::kNoSolution;
        }
        return s;
    }
    s.d = e.b * e.b - 4 * e.a * e.c;
    // For a negative D the root is imaginary, and the two formulas below then give the complex
    // pair with no branch of their own.
    const Surd root = SquareRootOf(s.d);
    const Rational twoA = 2 * e.a;
    // The optionals may be read unchecked: −b and 2a are rational, so the roots involved always
    // combine, and 2a is not 0 here.
    const Surd first = *Quotient(*Difference(FromRational(-e.b), root), FromRational(twoA));
    const Surd second = *Quotient(*Sum(FromRational(-e.b), root), FromRational(twoA));
    if (s.d > 0) {
        s.count = RootCount::kTwo;
        // A negative a reverses the formula's order, so the roots are sorted. For −x² + 3x − 2 the
        // first is (−3 − 1)/(−2) = 2 and the second is 1; they are stored as 1, 2.
        s.roots = Compare(first, second) < 0 ? std::vector { first, second } : std::vector { second, first };
    } else if (s.d == 0) {
        s.count = RootCount::kOne;
        s.roots = { first };
    } else {
        s.count = RootCount::kNone;
        // Complex numbers have no order, so the one with the negative imaginary part goes first,
        // whatever the sign of a.
        s.complexRoots = first.q < 0 ? std::vector { first, second } : std::vector { second, first };
    }
    return s;
}

std::string EquationText(const Equation &e, std::string_view separator)
{
    return Polynomial(e.a, e.b, e.c, separator) + " = 0";
}

// ---------------------------------------------------------------- checking

namespace {

// The value one particular mistake would lead to, with the sentence that explains the mistake to
// the student.
struct SlippedValue
{
    Slip slip;
    Rational value;
    std::string why;
};

// Like SlippedValue, for a mistake that changes the pair of roots.
struct SlippedRoots
{
    Slip slip;
    std::vector<Surd> roots;
    std::string why;
};

std::string countText(RootCount count)
{
    switch (count) {
    case RootCount::kNone:
        return "0";
    case RootCount::kOne:
        return "1";
    case RootCount::kTwo:
        return "2";
    case RootCount::kAnyX:
        return "любое x";
    case RootCount::kNoSolution:
        return "нет решений";
    }
    return "";
}

std::string placesText(int decimals)
{
    static constexpr std::array<std::string_view, 6> kPlaces
            = { "десятых", "сотых", "тысячных", "десятитысячных", "стотысячных", "миллионных" };
    if (decimals >= 1 && decimals <= static_cast<int>(kPlaces.size()))
        return std::string(kPlaces[static_cast<std::size_t>(decimals - 1)]);
    // Beyond the sixth place the number of digits is given instead of a name.
    return std::to_string(decimals) + " знаков после запятой";
}

// Checks one set of answers. The constructor does the solving and reading, Run appends the lines
// to result in the order shown, and the check methods share wrongD, so that a count or roots that
// follow correctly from a wrong D are recognised as such.
class Checker
{
public:
    Checker(const Equation &e, const Answers &answers, std::string_view separator)
        : e(e), answers(answers), w(separator), solution(Solve(e))
    {
        d = ReadAnswer(answers.d, separator);
        x1 = ReadAnswer(answers.x1, separator);
        x2 = ReadAnswer(answers.x2, separator);
        d1 = ReadAnswer(answers.d1, separator);
    }

    std::vector<Checked> Run()
    {
        if (solution.quadratic) {
            checkD();
            checkCount();
            checkRoots();
            checkD1();
        } else {
            checkLinear();
        }
        // Done last, because the checks go on adding explanations to text after judged() has made
        // it; an earlier conversion would lose them.
        for (Checked &checked : result)
            checked.spoken = spoken(checked.text);
        return result;
    }

    // The mark in words, then the formulas as the steps' are said:
    // "✓ D = 1" -> "Верно: D равно 1".
    static std::string spoken(const std::string &text)
    {
        static constexpr std::pair<std::string_view, std::string_view> kMarks[]
                = { { "✓ ", "Верно: " }, { "✗ ", "Неверно: " }, { "? ", "Не прочитано: " } };
        // The mark is cut off before Spoken sees the text, so that only words and formulas reach
        // it.
        for (const auto &[mark, words] : kMarks)
            if (text.rfind(mark, 0) == 0)
                return std::string(words) + Spoken(text.substr(mark.size()));
        return Spoken(text);
    }

private:
    // ------------------------------------------------------------ D

    std::string fourAcText() const { return "4·" + w.Substituted(e.a) + "·" + w.Substituted(e.c); }

    // Lists the wrong discriminants that known mistakes lead to. For x² − 3x + 2, where D = 1,
    // they are −17 (−3² taken as −9), 7 (the 4 lost) and 5 (2ac for 4ac).
    std::vector<SlippedValue> dSlips() const
    {
        const Rational b2 = e.b * e.b, ac = e.a * e.c;
        std::vector<SlippedValue> slips;
        // Only a negative b, written in brackets, invites this mistake.
        if (e.b < 0)
            slips.push_back({ Slip::kSquareSign, -b2 - 4 * ac,
                              "Вы забыли, что " + w.Substituted(e.b) + "² = " + w.Number(b2) + ", а не "
                                      + w.Number(Rational(-b2)) + "." });
        slips.push_back({ Slip::kFourLost, b2 - ac,
                          "В D = b² − 4ac пропущен множитель 4: 4ac = " + fourAcText() + " = " + w.Number(Rational(4 * ac))
                                  + ", а не " + w.Number(ac) + "." });
        slips.push_back({ Slip::kTwoForFour, b2 - 2 * ac,
                          "В D = b² − 4ac взято 2ac вместо 4ac: 4ac = " + fourAcText() + " = "
                                  + w.Number(Rational(4 * ac)) + ", а не " + w.Number(Rational(2 * ac)) + "." });
        if (e.a < 0 || e.c < 0)
            slips.push_back({ Slip::kFourAcSignLost, b2 + 4 * ac,
                              "Потерян знак: −4ac = −" + fourAcText() + " = " + w.Number(Rational(-4 * ac)) + ", а не "
                                      + w.Number(Rational(4 * ac)) + "." });
        std::vector<SlippedValue> seen;
        // Two kinds are dropped: a slip that gives the right D after all, as the lost 4 does when
        // c = 0, and one whose value an earlier slip has already given. The order of the list
        // therefore decides which explanation wins.
        for (const SlippedValue &slip : slips)
            if (slip.value != solution.d && !std::any_of(seen.begin(), seen.end(), [&](const SlippedValue &s) {
                    return s.value == slip.value;
                }))
                seen.push_back(slip);
        return seen;
    }

    std::string dWorked() const
    {
        const Rational b2 = e.b * e.b, fourAc = 4 * e.a * e.c;
        // The last step folds the signs: a negative 4ac is written as "+" and its magnitude. For
        // x² − 3x + 2 the line ends in (−3)² − 4·1·2 = 9 − 8 = 1.
        return "D = b² − 4ac = " + w.Substituted(e.b) + "² − " + fourAcText() + " = " + w.Number(b2)
                + (fourAc < 0 ? " + " : " − ") + w.Number(absolute(fourAc)) + " = " + w.Number(solution.d);
    }

    // The student's D, when typed, read and wrong.
    std::optional<Rational> wrongD() const
    {
        // A D accepted as equal or rounded is not wrong. An irrational one gives no value either,
        // as the later steps continue from a rational D.
        if (d.typed == Typed::kValue && d.value.IsRational() && Agree(d, FromRational(solution.d)) == Agreement::kDifferent)
            return d.value.p;
        return std::nullopt;
    }

    void checkD()
    {
        const Surd exact = FromRational(solution.d);
        Checked checked = judged(Field::kD, "D", d, exact);
        if (checked.mark == Mark::kWrong) {
            // The typed value has to equal the slip exactly; the first match ends the search, so
            // one reason at most is given.
            for (const SlippedValue &slip : dSlips())
                if (d.value.IsRational() && d.value.p == slip.value) {
                    checked.slip = slip.slip;
                    checked.text += " " + slip.why;
                    break;
                }
            // No known mistake fits, so the whole computation is shown instead.
            if (checked.slip == Slip::kNone)
                checked.text += " Проверьте вычисление: " + dWorked() + ".";
        }
        result.push_back(checked);
    }

    // ------------------------------------------------------------ count

    static RootCount countFor(const Rational &discriminant)
    {
        return discriminant > 0 ? RootCount::kTwo : (discriminant == 0 ? RootCount::kOne : RootCount::kNone);
    }

    static bool sameCount(RootCount given, RootCount exact)
    {
        // "No real roots" and "no solution" are distinct choices but both mean zero roots, so
        // either is accepted for the other.
        const auto none = [](RootCount c) { return c == RootCount::kNone || c == RootCount::kNoSolution; };
        return given == exact || (none(given) && none(exact));
    }

    std::string countWhy() const
    {
        const std::string dText = "D = " + w.Number(solution.d);
        switch (solution.count) {
        case RootCount::kTwo:
            return dText + " > 0: уравнение имеет два корня.";
        case RootCount::kOne:
            return "D = 0: уравнение имеет один корень (два равных).";
        // Called for quadratic equations only, where the count follows from the sign of D; what is
        // left here is a negative D.
        default:
            return dText + " < 0: действительных корней нет.";
        }
    }

    void checkCount()
    {
        Checked checked { Field::kCount, Mark::kEmpty };
        const std::string exact = "число корней: " + countText(solution.count);
        if (!answers.count) {
            checked.text = exact + " (не указано)";
        } else if (sameCount(*answers.count, solution.count)) {
            checked.mark = Mark::kRight;
            checked.text = "✓ " + exact;
        } else {
            checked.mark = Mark::kWrong;
            checked.text = "✗ " + exact + ", у вас " + countText(*answers.count) + ".";
            const std::optional<Rational> own = wrongD();
            // The count is still marked wrong, but the blame goes to D. With D = 1 typed as −7,
            // the answer "0" fits the student's own D, and that is what the line says.
            if (own && sameCount(*answers.count, countFor(*own))) {
                checked.slip = Slip::kWrongDFollowed;
                checked.text += " Число корней верно для вашего D = " + w.Number(*own) + "; ошибка в D.";
            } else {
                checked.text += " " + countWhy();
            }
        }
        result.push_back(checked);
    }

    // ------------------------------------------------------------ roots

    // (top ∓ root)/bottom, each as exact as the pieces allow.
    static std::optional<std::vector<Surd>> formula(const Surd &top, const Surd &root, const Surd &bottom)
    {
        // The sums or the divisions below can fail when the roots do not combine or bottom is 0;
        // the mistake then has no pair of roots and is passed over.
        const std::optional<Surd> minus = Difference(top, root), plus = Sum(top, root);
        if (!minus || !plus)
            return std::nullopt;
        const std::optional<Surd> first = Quotient(*minus, bottom), second = Quotient(*plus, bottom);
        if (!first || !second)
            return std::nullopt;
        return std::vector { *first, *second };
    }

    // Works out the roots that each known mistake would give. The order is a priority, since
    // nameRootSlips takes the first that fits; the student's own wrong D therefore comes ahead of
    // the mistakes in the formula.
    std::vector<SlippedRoots> rootSlips() const
    {
        const Surd minusB = FromRational(-e.b), b = FromRational(e.b), twoA = FromRational(2 * e.a);
        const Surd root = SquareRootOf(solution.d);
        const std::string twoAText = w.Number(Rational(2 * e.a));
        std::vector<SlippedRoots> slips;
        auto add = [&](Slip slip, const std::optional<std::vector<Surd>> &roots, const std::string &why) {
            if (roots)
                slips.push_back({ slip, *roots, why });
        };
        // A negative D of the student's has no real roots to compare with.
        if (const std::optional<Rational> own = wrongD(); own && *own >= 0)
            add(Slip::kWrongDFollowed, formula(minusB, SquareRootOf(*own), twoA),
                "Корни найдены верно для вашего D = " + w.Number(*own) + "; ошибка в D.");
        add(Slip::kMinusBAsB, formula(b, root, twoA),
            "В числителе −b = " + w.Number(Rational(-e.b)) + ", а взято b = " + w.Number(e.b) + ".");
        add(Slip::kDividedByTwo, formula(minusB, root, FromRational(2)),
            "Числитель разделён на 2, а делить нужно на 2a = " + twoAText + ".");
        add(Slip::kDividedByA, formula(minusB, root, FromRational(e.a)),
            "Числитель разделён на a = " + w.Number(e.a) + ", а делить нужно на 2a = " + twoAText + ".");
        const std::string bar = "На 2a = " + twoAText + " делится весь числитель −b ± √D, а не только ";
        // The fraction bar drawn under √D alone: −b ± √D/(2a). For x = (3 ± 1)/4 it would give
        // 2.75 and 3.25 in place of 0.5 and 1.
        if (const std::optional<Surd> part = Quotient(root, twoA))
            add(Slip::kFractionBarShort, formula(minusB, *part, FromRational(1)), bar + "√D.");
        if (const std::optional<Surd> part = Quotient(minusB, twoA))
            add(Slip::kFractionBarShort, formula(*part, root, FromRational(1)), bar + "−b.");
        add(Slip::kRootAsHalf, formula(minusB, FromRational(solution.d / 2), twoA),
            "√D = √" + w.Substituted(solution.d) + " = " + w.Number(root) + ", а не D/2 = "
                    + w.Number(Rational(solution.d / 2)) + ".");
        if (e.c != 0)
            add(Slip::kAcSwapped, formula(minusB, root, FromRational(2 * e.c)),
                "a и c перепутаны: в знаменателе 2a = " + twoAText + ", а не 2c = " + w.Number(Rational(2 * e.c)) + ".");
        // With D left empty, unreadable or right, the roots may still come from a miscalculated D,
        // so each known wrong D is followed through to its roots. A wrong typed D has already been
        // tried above.
        if (!wrongD())
            for (const SlippedValue &slip : dSlips())
                if (slip.value >= 0)
                    add(Slip::kRootsFromSlippedD, formula(minusB, SquareRootOf(slip.value), twoA),
                        "Корни найдены для D = " + w.Number(slip.value) + ", а D = " + w.Number(solution.d) + ": "
                                + slip.why);
        // A slip that changes nothing for these coefficients is no slip.
        std::vector<SlippedRoots> visible;
        // Dividing by 2 in place of 2a is harmless when a = 1, and taking b for −b when b = 0.
        // Such slips must go, or they would be blamed for an error they cannot cause.
        for (SlippedRoots &slip : slips)
            if (!sameSet(slip.roots, solution.roots))
                visible.push_back(std::move(slip));
        return visible;
    }

    static bool sameSet(const std::vector<Surd> &slipped, const std::vector<Surd> &exact)
    {
        // One direction is enough for the filter: a slip is dropped when each of its values is
        // among the exact roots.
        for (const Surd &x : slipped)
            if (std::find(exact.begin(), exact.end(), x) == exact.end())
                return false;
        return true;
    }

    static bool agreesWithAny(const Answer &answer, const std::vector<Surd> &roots)
    {
        return std::any_of(roots.begin(), roots.end(),
                           [&](const Surd &x) { return Agree(answer, x) != Agreement::kDifferent; });
    }

    std::string rootsWorked() const
    {
        std::string text = "x₁,₂ = (−b ± √D)/(2a) = (" + w.Number(Rational(-e.b)) + " ± " + w.Number(SquareRootOf(solution.d))
                + ")/" + w.Substituted(2 * e.a);
        if (solution.roots.size() == 2)
            text += "; x₁ = " + w.Number(solution.roots[0]) + ", x₂ = " + w.Number(solution.roots[1]);
        return text;
    }

    std::string noSlipFound() const
    {
        if (const std::optional<Rational> own = wrongD())
            return "Ошибка уже в D: D = " + w.Number(solution.d) + ", а не " + w.Number(*own)
                    + "; и из вашего D такие корни не получаются.";
        if (d.typed == Typed::kValue)
            return "D верно, ошибка в корнях: " + rootsWorked() + ".";
        return "Ошибка в корнях: " + rootsWorked() + ".";
    }

    // Pairs the typed values with the exact roots in either order, judges each against its
    // partner, and only then looks for the mistake behind the wrong ones.
    void checkRoots()
    {
        if (solution.count == RootCount::kNone) {
            checkComplexRoots();
            return;
        }
        const bool two = solution.roots.size() == 2;
        const std::string name1 = two ? "x₁" : "x";
        // Either order: each answer to the root it is nearest to being.
        std::optional<std::size_t> taken1, taken2;
        for (std::size_t i = 0; i < solution.roots.size() && !taken1; ++i)
            if (Agree(x1, solution.roots[i]) != Agreement::kDifferent)
                taken1 = i;
        // taken1 is excluded, so one root cannot satisfy both fields. If x₁ matched nothing,
        // taken1 is empty, differs from each index, and leaves both roots open to x₂.
        for (std::size_t i = 0; i < solution.roots.size() && !taken2; ++i)
            if (i != taken1 && Agree(x2, solution.roots[i]) != Agreement::kDifferent)
                taken2 = i;
        if (two && taken2 && !taken1 && Agree(x1, solution.roots[1 - *taken2]) != Agreement::kDifferent)
            taken1 = 1 - *taken2;
        // The exact value a field is compared with: the root it matched, or
        // the one left for it.
        auto exactFor = [&](const std::optional<std::size_t> &mine, const std::optional<std::size_t> &other,
                            std::size_t otherwise) {
            if (mine)
                return solution.roots[*mine];
            // When the other field has used a root, this one is compared with the remaining root.
            // With roots 1 and 2, typing x₁ = 2 and x₂ = 5 shows x₂ = 1 as the right value, not 2.
            if (two && other)
                return solution.roots[1 - *other];
            return solution.roots[otherwise];
        };
        std::vector<Checked> roots;
        roots.push_back(judged(Field::kX1, name1, x1, exactFor(taken1, taken2, 0)));
        if (two)
            roots.push_back(judged(Field::kX2, "x₂", x2, exactFor(taken2, taken1, 1)));
        else if (x2.typed != Typed::kEmpty)
            roots.push_back(judged(Field::kX2, "x", x2, solution.roots[0]));
        // The same root typed twice: x₂ was judged against the other root and is already wrong, so
        // only its text is replaced. nameRootSlips recognises the line by the words «тот же
        // корень»; change them in both places.
        if (two && taken1 && !taken2 && x2.typed == Typed::kValue && Agree(x2, solution.roots[*taken1]) != Agreement::kDifferent)
            roots.back().text = "✗ x₂ = " + w.Number(solution.roots[1 - *taken1]) + ": у вас тот же корень, что x₁.";
        // Must run before the copy into result, since it edits these lines in place.
        nameRootSlips(roots);
        result.insert(result.end(), roots.begin(), roots.end());
    }

    // The first slip that explains every wrong root at once, else for each
    // root the first that explains it, else the step that first differs.
    void nameRootSlips(std::vector<Checked> &roots) const
    {
        // Two parallel lists: wrong[i] is the answer behind the line marks[i]. The second holds
        // pointers into roots, so that vector must not grow or shrink while they are in use.
        std::vector<const Answer *> wrong;
        std::vector<Checked *> marks;
        for (Checked &checked : roots)
            if (checked.mark == Mark::kWrong && checked.text.find("тот же корень") == std::string::npos) {
                wrong.push_back(checked.field == Field::kX1 ? &x1 : &x2);
                marks.push_back(&checked);
            }
        if (wrong.empty())
            return;
        const std::vector<SlippedRoots> slips = rootSlips();
        // One mistake that accounts for all the wrong roots is more likely than a separate one for
        // each, so this pass goes first.
        for (const SlippedRoots &slip : slips)
            if (std::all_of(wrong.begin(), wrong.end(), [&](const Answer *a) { return agreesWithAny(*a, slip.roots); })) {
                for (Checked *mark : marks) {
                    mark->slip = slip.slip;
                    mark->text += " " + slip.why;
                }
                return;
            }
        for (std::size_t i = 0; i < wrong.size(); ++i) {
            for (const SlippedRoots &slip : slips)
                if (agreesWithAny(*wrong[i], slip.roots)) {
                    marks[i]->slip = slip.slip;
                    marks[i]->text += " " + slip.why;
                    break;
                }
            // No slip fitted this root on its own either, so the text points to the step where the
            // work first goes wrong.
            if (marks[i]->slip == Slip::kNone)
                marks[i]->text += " " + noSlipFound();
        }
    }

    void checkComplexRoots()
    {
        const Answer *typed[] = { &x1, &x2 };
        const Field fields[] = { Field::kX1, Field::kX2 };
        std::optional<std::size_t> taken;
        for (std::size_t k = 0; k < 2; ++k) {
            const Answer &answer = *typed[k];
            // With D < 0 an empty root field is what is expected, so it gets no line.
            if (answer.typed == Typed::kEmpty)
                continue;
            Checked checked { fields[k], Mark::kWrong };
            const std::string name = k == 0 ? "x₁" : "x₂";
            if (answer.typed == Typed::kUnreadable) {
                checked.mark = Mark::kUnreadable;
                checked.text = "? " + name + ": " + answer.problem;
            } else if (answer.value.IsReal()) {
                checked.text = "✗ " + name + ": действительных корней нет, D = " + w.Number(solution.d) + " < 0.";
                const std::optional<Rational> own = wrongD();
                // Real roots can follow correctly from a wrong D that is not negative; the answer
                // is still wrong, but the slip is then traced to D.
                if (own && *own >= 0) {
                    const auto roots = formula(FromRational(-e.b), SquareRootOf(*own), FromRational(2 * e.a));
                    if (roots && agreesWithAny(answer, *roots)) {
                        checked.slip = Slip::kWrongDFollowed;
                        checked.text += " Корень найден верно для вашего D = " + w.Number(*own) + "; ошибка в D.";
                    }
                }
            } else {
                // Complex answers are matched exactly and in either order, and a root already
                // matched is not available to the second field.
                std::optional<std::size_t> match;
                for (std::size_t i = 0; i < 2 && !match; ++i)
                    if (i != taken && answer.value == solution.complexRoots[i])
                        match = i;
                // The value to show is the match, else the root the other field left over, else
                // the one in this field's place. With roots 2 − i and 2 + i, x₁ = "2 + i" takes
                // the second, so a wrong x₂ is shown 2 − i.
                const std::size_t shown = match ? *match : (taken ? 1 - *taken : k);
                taken = match ? match : taken;
                checked.mark = match ? Mark::kRight : Mark::kWrong;
                checked.text = std::string(match ? "✓ " : "✗ ") + name + " = " + w.Number(solution.complexRoots[shown])
                        + " (комплексный корень; действительных корней нет)";
                if (!match)
                    checked.text += ", у вас " + w.Number(answer.value) + ".";
            }
            result.push_back(checked);
        }
    }

    // ------------------------------------------------------------ D₁

    void checkD1()
    {
        // D₁ is defined through k = b/2, so it is checked only for a whole, even b other than 0;
        // otherwise what was typed there is ignored.
        const bool evenB = denominator(e.b) == 1 && numerator(e.b) % 2 == 0 && e.b != 0;
        if (!evenB || d1.typed == Typed::kEmpty)
            return;
        // For x² − 6x + 5: k = −3 and D₁ = 9 − 5 = 4, a quarter of D = 16. The slips below would
        // give 16, −11, 31 and −14.
        const Rational k = e.b / 2, exact = k * k - e.a * e.c;
        Checked checked = judged(Field::kD1, "D₁", d1, FromRational(exact));
        if (checked.mark == Mark::kWrong) {
            const Rational ac = e.a * e.c;
            const std::vector<SlippedValue> slips = {
                { Slip::kD1AsD, solution.d, "Это D, а D₁ = k² − ac = D/4." },
                { Slip::kD1WithFour, k * k - 4 * ac, "В D₁ = k² − ac нет множителя 4: ac = " + w.Number(ac) + "." },
                { Slip::kD1WithB, e.b * e.b - ac,
                  "В D₁ возводится в квадрат k = b/2 = " + w.Number(k) + ", а не b = " + w.Number(e.b) + "." },
                { Slip::kD1SquareSign, -k * k - ac,
                  "Вы забыли, что " + w.Substituted(k) + "² = " + w.Number(Rational(k * k)) + ", а не "
                          + w.Number(Rational(-k * k)) + "." },
            };
            // A slip that yields the right value is skipped, as is the lost square sign unless k
            // is negative, for only then does the square need brackets.
            for (const SlippedValue &slip : slips)
                if (slip.value != exact && (slip.slip != Slip::kD1SquareSign || k < 0) && d1.value.IsRational()
                    && d1.value.p == slip.value) {
                    checked.slip = slip.slip;
                    checked.text += " " + slip.why;
                    break;
                }
            if (checked.slip == Slip::kNone)
                checked.text += " Проверьте вычисление: k = b/2 = " + w.Number(k) + ", D₁ = k² − ac = " + w.Substituted(k)
                        + "² − " + w.Substituted(e.a) + "·" + w.Substituted(e.c) + " = " + w.Number(exact) + ".";
        }
        result.push_back(checked);
    }

    // ------------------------------------------------------------ a = 0

    void checkLinear()
    {
        // Any entry counts as wrong, readable or not, since a linear equation has no discriminant.
        if (d.typed != Typed::kEmpty)
            result.push_back({ Field::kD, Mark::kWrong, Slip::kNone,
                               "✗ D: a = 0, уравнение не квадратное, а линейное, и D не нужен." });
        Checked count { Field::kCount, Mark::kEmpty };
        const std::string exact = "число корней: " + countText(solution.count);
        if (!answers.count) {
            count.text = exact + " (не указано)";
        } else if (*answers.count == solution.count) {
            count.mark = Mark::kRight;
            count.text = "✓ " + exact;
        } else {
            count.mark = Mark::kWrong;
            count.text = "✗ " + exact + ", у вас " + countText(*answers.count) + ". a = 0: уравнение линейное, bx + c = 0";
            if (solution.count == RootCount::kAnyX)
                count.text += "; 0 = 0: подходит любое x.";
            else if (solution.count == RootCount::kNoSolution)
                count.text += "; " + w.Number(e.c) + " = 0 неверно: решений нет.";
            else
                count.text += ", x = −c/b.";
        }
        result.push_back(count);
        // With no single root to compare with, anything typed for x is wrong, and the line says
        // what holds instead; an empty field is passed over.
        if (!solution.roots.empty())
            result.push_back(judged(Field::kX1, "x", x1, solution.roots[0]));
        else if (x1.typed != Typed::kEmpty)
            result.push_back({ Field::kX1, Mark::kWrong, Slip::kNone, "✗ x: " + countText(solution.count) + "." });
    }

    // ------------------------------------------------------------ marks

    // ✓, ✗ or ? for one value against its exact one, without the reason.
    Checked judged(Field field, const std::string &name, const Answer &answer, const Surd &exact) const
    {
        Checked checked { field, Mark::kEmpty };
        const std::string exactText = name + " = " + w.Number(exact);
        // The unfilled and unreadable states are dealt with first: Agree calls both different,
        // which would mark an empty field as a mistake.
        switch (answer.typed) {
        case Typed::kEmpty:
            checked.text = exactText + " (не заполнено)";
            return checked;
        case Typed::kUnreadable:
            checked.mark = Mark::kUnreadable;
            checked.text = "? " + name + ": " + answer.problem;
            return checked;
        case Typed::kValue:
            break;
        }
        switch (Agree(answer, exact)) {
        case Agreement::kEqual:
            checked.mark = Mark::kRight;
            checked.text = "✓ " + exactText;
            break;
        case Agreement::kRounded:
            checked.mark = Mark::kRight;
            // The exact value is shown with one more decimal than was typed, so the student can
            // see the rounding: 1,62 is accepted for (1 + √5)/2 ≈ 1,618, rounded to hundredths.
            checked.text = "✓ " + name + ": " + FixedText(answer.value, answer.decimals, w.Separator()) + " засчитано как "
                    + w.Number(exact) + " ≈ " + FixedText(exact, answer.decimals + 1, w.Separator())
                    + " с округлением до " + placesText(answer.decimals);
            break;
        case Agreement::kDifferent:
            checked.mark = Mark::kWrong;
            checked.text = "✗ " + exactText + ", у вас " + w.Number(answer.value) + ".";
            break;
        }
        return checked;
    }

    // References, not copies: the equation and the answers have to outlive the Checker, which
    // Check ensures by using it within a single expression.
    const Equation &e;
    const Answers &answers;
    Writer w;
    Solution solution;
    Answer d, x1, x2, d1;
    std::vector<Checked> result;
};

} // namespace

std::vector<Checked> Check(const Equation &equation, const Answers &answers, std::string_view separator)
{
    return Checker(equation, answers, separator).Run();
}

// ------------------------------------------------------------------- tasks

namespace {

struct LevelNames
{
    Level level;
    std::string_view name, title;
};
// The rows must stand in the order of the Level values, because LevelTitle and LevelName use the
// level as an index.
constexpr LevelNames kLevels[] = {
    { Level::kIntegerRoots, "integer", "целые корни" },
    { Level::kRationalRoots, "rational", "дробные корни" },
    { Level::kIrrationalRoots, "irrational", "корни с радикалом" },
    { Level::kNoRealRoots, "none", "нет действительных корней" },
    { Level::kIncomplete, "incomplete", "неполные уравнения" },
    { Level::kEvenB, "even", "чётный b" },
    { Level::kMixed, "mixed", "вперемешку" },
};
// The number of rows before kMixed. KindAt turns 0 to 5 into a level, so a new kind has to be
// placed ahead of kMixed and counted here.
constexpr int kMixedKinds = 6;

bool isSquare(int n)
{
    if (n < 0)
        return false;
    int root = 0;
    // Counts up to the largest whole root: for 24 it stops at 4, and 16 ≠ 24. Quick enough for
    // discriminants of this size.
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root * root == n;
}

int gcdOf(int x, int y)
{
    x = x < 0 ? -x : x;
    y = y < 0 ? -y : y;
    // Euclid's algorithm: exchange gives x the old y, while y gets the remainder computed before
    // the change. The pair 6, 4 becomes 4, 2 and then 2, 0, so the result is 2.
    while (y != 0)
        x = std::exchange(y, x % y);
    return x;
}

} // namespace

std::string_view LevelTitle(Level level)
{
    return kLevels[static_cast<int>(level)].title;
}

std::string_view LevelName(Level level)
{
    return kLevels[static_cast<int>(level)].name;
}

std::optional<Level> LevelNamed(std::string_view name)
{
    for (const LevelNames &level : kLevels)
        if (level.name == name)
            return level.level;
    return std::nullopt;
}

Level KindAt(Level level, int index)
{
    // Mixed tasks go through the six kinds in turn, 0 to 5 and round again, rather than at random;
    // index must not be negative.
    return level == Level::kMixed ? static_cast<Level>(index % kMixedKinds) : level;
}

std::uint64_t Random::Next()
{
    // A SplitMix64 step. The products are meant to wrap modulo 2⁶⁴, and equal starting states give
    // equal sequences, so an extra or missing call changes every later draw.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Between(int lo, int hi)
{
    // Both ends can be drawn, hence the + 1, and lo must not exceed hi. The subtraction is done in
    // long long because hi − lo may not fit an int.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<long long>(hi) - lo) + 1;
    // Rejection keeps it uniform: the top of the range that does not fill
    // a whole multiple is drawn again.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
    std::uint64_t drawn = Next();
    while (drawn >= limit)
        drawn = Next();
    return static_cast<int>(lo + static_cast<long long>(drawn % range));
}

Task TaskGenerator::Next(Level level)
{
    // The counter moves only for mixed requests, so tasks of a single kind in between do not
    // disturb the rotation.
    const Level kind = KindAt(level, level == Level::kMixed ? m_mixed++ : 0);
    // Only a generator asked for thousands of one kind runs out; then it
    // gives a repeat rather than none.
    Equation equation = draw(kind);
    // isNew also records the equation it accepts, so it must be asked just once for each draw; a
    // second question about the same equation would answer no.
    for (int attempt = 0; attempt < 100000 && !isNew(equation); ++attempt)
        equation = draw(kind);
    return { kind, equation };
}

bool TaskGenerator::isNew(const Equation &e)
{
    // Integers by construction; a multiple of an equation is the same one.
    Integer a = numerator(e.a), b = numerator(e.b), c = numerator(e.c);
    // Divides out the common factor and makes the leading coefficient positive, so that 2x² − 6x +
    // 4 and −x² + 3x − 2 are both remembered as (1, −3, 2). The divisor is not 0 because draw()
    // never returns a = 0.
    Integer g = gcd(gcd(absolute(a), absolute(b)), absolute(c));
    if (a < 0)
        g = -g;
    // The set does both jobs: insert reports whether the triple was absent, and stores it in the
    // same step.
    return m_seen.insert({ a / g, b / g, c / g }).second;
}

// Tries coefficients until they suit the kind and the size limits. Each continue inside the switch
// restarts the outer loop with fresh values, so a rejected attempt leaves nothing behind but the
// advanced random state.
Equation TaskGenerator::draw(Level kind)
{
    Random &r = m_random;
    // Keeps the arithmetic fit for paper. Roots 12 and 12 would give c = 144 and are drawn again.
    auto small = [](int a, int b, int c) {
        return a != 0 && a >= -5 && a <= 5 && b >= -99 && b <= 99 && c >= -99 && c <= 99;
    };
    auto nonZero = [&](int lo, int hi) {
        int n = 0;
        while (n == 0)
            n = r.Between(lo, hi);
        return n;
    };
    // Repetition gives weight: four of the seven entries are 1, so most leading coefficients drawn
    // from the whole table are 1.
    static constexpr int kLeading[] = { 1, 1, 1, 1, -1, 2, 3 };
    for (;;) {
        int a = 1, b = 0, c = 0;
        switch (kind) {
        case Level::kIntegerRoots: { // a(x − r₁)(x − r₂)
            a = kLeading[r.Between(0, 6)];
            // Two declarators are evaluated in order, so r₁ is drawn before r₂. As arguments of
            // one call their order would be unspecified, and the same seed could give different
            // tasks.
            const int r1 = r.Between(-12, 12), r2 = r.Between(-12, 12);
            b = -a * (r1 + r2);
            c = a * r1 * r2;
            if (b == 0 || c == 0)
                continue; // the incomplete ones have a level of their own
            break;
        }
        case Level::kRationalRoots: { // (q₁x − p₁)(q₂x − p₂), p₁/q₁ not whole
            static constexpr int kDenominators[][2] = { { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 2, 2 } };
            const auto &q = kDenominators[r.Between(0, 4)];
            const int p1 = nonZero(-9, 9), p2 = nonZero(-9, 9);
            // A common factor would cancel, and with it the promised fraction: p₁ = 4 over 2 is
            // whole. A denominator of 1 passes for any p₂.
            if (gcdOf(p1, q[0]) != 1 || gcdOf(p2, q[1]) != 1)
                continue;
            // Multiplied out: q = {2, 1}, p₁ = 1 and p₂ = 3 give a = 2, b = −(2·3 + 1·1) = −7 and
            // c = 3, so 2x² − 7x + 3 with the roots 1/2 and 3.
            a = q[0] * q[1];
            b = -(q[0] * p2 + q[1] * p1);
            c = p1 * p2;
            // One time in four all the signs are turned, which keeps the roots but gives a
            // negative leading coefficient.
            if (r.Between(0, 3) == 0) {
                a = -a;
                b = -b;
                c = -c;
            }
            if (b == 0)
                continue;
            break;
        }
        case Level::kIrrationalRoots: {
            if (r.Between(0, 1) == 0) { // x = m ± √n
                // Here a remains 1. With m = 3 and n = 5 the equation is x² − 6x + 4, whose roots
                // are 3 ± √5; an n that is a square, such as 9, is caught by the test below.
                const int m = r.Between(-6, 6), n = r.Between(2, 30);
                b = -2 * m;
                c = m * m - n;
            } else { // any with D > 0 not a square
                a = kLeading[r.Between(0, 6)];
                b = nonZero(-9, 9);
                c = nonZero(-12, 12);
            }
            // Both branches pass through the same test: D must be positive and no perfect square,
            // or the roots would not be real and irrational, and neither b nor c may be missing.
            const int d = b * b - 4 * a * c;
            if (d <= 0 || isSquare(d) || b == 0 || c == 0)
                continue;
            break;
        }
        case Level::kNoRealRoots: {
            a = kLeading[r.Between(0, 6)];
            if (r.Between(0, 1) == 0) { // a((x − m)² + n²): x = m ± ni
                // D is −4a²n² here, negative for any n ≥ 1, so no test is needed. With a = 1, m =
                // 2 and n = 1 the equation is x² − 4x + 5 with the roots 2 ± i.
                const int m = nonZero(-5, 5), n = r.Between(1, 4);
                b = -2 * a * m;
                c = a * (m * m + n * n);
            } else { // any with D < 0
                b = nonZero(-9, 9);
                c = nonZero(-20, 20);
                if (b * b - 4 * a * c >= 0)
                    continue;
            }
            break;
        }
        case Level::kIncomplete: {
            a = nonZero(-5, 5);
            // The untouched coefficient stays 0 from the top of the loop, which is what makes the
            // equation incomplete. Two of the four numbers fall to the default, so the form x(ax +
            // b) comes up most often.
            switch (r.Between(0, 3)) {
            case 0: { // a(x² − k²)
                const int k = r.Between(1, 9);
                c = -a * k * k;
                break;
            }
            case 1: // ax² + c: x² = −c/a, mostly with roots
                c = nonZero(-30, 30);
                // Equal signs of a and c mean no real root; two times in three c is then turned,
                // so a few equations without roots remain.
                if (c * a > 0 && r.Between(0, 2) != 0)
                    c = -c;
                break;
            default: // x(ax + b)
                b = nonZero(-15, 15);
                break;
            }
            break;
        }
        case Level::kEvenB: {
            if (r.Between(0, 1) == 0) { // a(x − r₁)(x − r₂), r₁ + r₂ even
                // r₂ differs from r₁ by an even number, so the sum, and with it b, is even
                // whatever a is.
                const int r1 = r.Between(-9, 9), r2 = r1 + 2 * r.Between(-5, 5);
                // Only the first five entries are used, so a is 1 or −1 here.
                a = kLeading[r.Between(0, 4)];
                b = -a * (r1 + r2);
                c = a * r1 * r2;
            } else { // ax² + 2kx + c with D₁ = k² − ac > 0
                a = kLeading[r.Between(0, 6)];
                b = 2 * nonZero(-7, 7);
                c = nonZero(-15, 15);
                // b is even, so b²/4 is exactly k² and the integer division loses nothing.
                if (b * b / 4 - a * c <= 0)
                    continue;
            }
            if (b == 0)
                continue;
            break;
        }
        case Level::kMixed:
            // Next() resolves the mixed level before it calls draw(), so its tasks do not come
            // this way; a direct request gets one of the six kinds at random.
            return draw(KindAt(Level::kMixed, r.Between(0, kMixedKinds - 1)));
        }
        if (small(a, b, c))
            return { a, b, c };
    }
}

} // namespace lesson::practice
