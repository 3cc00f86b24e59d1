// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/lesson.h"

#include "lesson/binary_format.h"
#include "lesson/exact.h"
#include "lesson/properties.h"
#include "lesson/spoken.h"

#include "forms/error_text.h"

#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"

#include <array>
#include <exception>
#include <map>
#include <optional>

namespace lesson {

namespace {

using solver::Extended;
using solver::Operation;
using solver::Operator;
using solver::Step;

// This is the typographic minus U+2212, which takes three bytes in UTF-8, so code that strips it
// must advance by kMinus.size() and not by one character. negatedRoot() recognises a negative root
// by this exact prefix, so texts built elsewhere with an ASCII hyphen would not match it.
constexpr std::string_view kMinus = "−";

// The error box's own text for a fault's message.
std::string shownMessage(const solver::Fault &fault)
{
    return forms::WithClosingPeriod(forms::WithControlPictures(fault.message));
}

// What the error box's English says, in the steps' words.
std::string russianGloss(const solver::Fault &fault)
{
    // Tests the dynamic type of the stored exception by throwing it again and seeing which handler
    // takes it. The argument is passed for its type alone. A class derived from the asked type
    // matches too, and any other exception is swallowed and reported as false.
    const auto is = [&fault](auto type) {
        try {
            std::rethrow_exception(fault.error);
        } catch (const decltype(type) &) {
            return true;
        } catch (...) {
        }
        return false;
    };
    // Rethrowing a null exception_ptr is undefined, so a fault that carries no exception has to
    // leave before the first type test.
    if (!fault.error)
        return "";
    if (is(solver::EZeroDivide()))
        return "деление на ноль";
    if (is(solver::EInvalidOp()))
        return "недопустимая операция: деление нуля на ноль или корень из отрицательного числа";
    if (is(solver::EOverflow()))
        return "переполнение: результат больше наибольшего числа формата";
    if (is(solver::EConvertError("")))
        return "текст не читается как число";
    return "";
}

// The error box's message as the steps quote it, with its gloss.
std::string quotedMessage(const solver::Fault &fault)
{
    const std::string gloss = russianGloss(fault);
    // A fault without a gloss is quoted alone, with no dangling dash after the closing quotation
    // mark.
    return "«" + shownMessage(fault) + "»" + (gloss.empty() ? "" : " — " + gloss);
}

// Digits the exact side keeps of a square root: far more than any shown.
constexpr int kRootDigits = 80;
// The significant digits StoredValueText shows of a stored value.
constexpr int kMachineDigits = 25;

Rational absolute(const Rational &x)
{
    // Naming Rational around the negation gives both branches of the conditional the same type.
    return x < 0 ? Rational(-x) : x;
}

void replaceAll(std::string &text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched string is not replaced again. The searched string must not be empty: an empty one
    // is found at every position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// «≈» said once for the stretch of a line it applies to: «= ≈ 4» is «≈ 4»,
// and an approximate term inside an expression, «(≈ −1·10⁻⁵ ± ≈ 1·10⁻⁵)»,
// makes the equals sign before it «≈», its own marks dropped.
std::string approximatelyOnce(std::string text)
{
    // This has to come first: once the «≈» that follow an equals sign are folded into it, the
    // marks still found below stand inside an expression.
    replaceAll(text, "= ≈ ", "≈ ");
    static constexpr std::string_view kInner[] = { "(≈ ", "± ≈ ", "+ ≈ ", "− ≈ ", "·≈ ", "/≈ " };
    std::size_t first = std::string::npos;
    // npos is the largest size_t, so taking the minimum ignores the patterns that were not found
    // and leaves npos when none was.
    for (std::string_view inner : kInner)
        first = std::min(first, text.find(inner));
    if (first == std::string::npos)
        return text;
    // Without an equals sign before it, the mark is the only one that says
    // the number is rounded: it stays («(≈ 1,2·10³⁹)x² + x + 1 = 0»).
    const std::size_t equals = text.rfind(" = ", first);
    if (equals == std::string::npos)
        return text;
    // Each pattern ends in «≈ », and cutting that tail off gives its replacement. The patterns all
    // occur at or after first, which lies behind the equals sign, so the position held in equals
    // is still right after these removals.
    for (std::string_view inner : kInner)
        replaceAll(text, inner, inner.substr(0, inner.size() - std::string_view("≈ ").size()));
    // Three is the byte length of the ASCII " = " being replaced; the new text is longer because
    // «≈» takes several bytes.
    text.replace(equals, 3, " ≈ ");
    return text;
}

Line line(const std::string &text)
{
    // The spoken form is made from the text after its «≈» marks were merged, so what is read aloud
    // agrees with what is displayed.
    const std::string shown = approximatelyOnce(text);
    return { shown, Spoken(shown) };
}

// A value of the exact side: exact, or from a square root on known to
// kRootDigits digits.
struct Real
{
    // The flag travels with the value through later arithmetic: a result counts as exact only when
    // its operands were. An inexact value is written with a leading «≈», even if its digits happen
    // to look round.
    Rational value;
    bool exact = true;
};

class Writer
{
public:
    explicit Writer(std::string_view separator) : m_separator(separator) { }

    std::string Number(const Rational &x) const { return NumberText(x, m_separator); }
    std::string Number(const Real &x) const
    {
        return x.exact ? Number(x.value) : "≈ " + ApproximateText(x.value, 12, m_separator);
    }
    std::string Approximately(const Rational &x) const { return ApproximateText(x, 6, m_separator); }
    // A number put into a formula: bracketed when negative, a fraction or
    // shortened.
    std::string Substituted(const Rational &x) const
    {
        const std::string text = Number(x);
        // The test reads the finished text as well as the value, because a number too long to
        // write in full comes back from NumberText() already starting with «≈». So −3 becomes
        // "(−3)" and 1/2 becomes "(1/2)", which keeps products such as "4·(−3)" readable.
        const bool bracket = x < 0 || text.find('/') != std::string::npos || text.rfind("≈", 0) == 0;
        return bracket ? "(" + text + ")" : text;
    }
    std::string Stored(Extended x) const { return StoredValueText(x, m_separator); }
    const std::string &Separator() const { return m_separator; }

private:
    std::string m_separator;
};

// " + 3x" or " − 3x"; the first term "3x" or "−3x". A unit coefficient
// before a variable is not written.
std::string term(const Writer &w, const Rational &coefficient, std::string_view variable, bool first)
{
    // The sign is written apart from the magnitude, so a negative term becomes " − 3x" and not " +
    // −3x". A fraction is bracketed only in front of a variable: 1/2 gives "(1/2)x" but a plain
    // "1/2" as the constant term. A shortened number is bracketed in both places.
    std::string magnitude = w.Number(absolute(coefficient));
    if (!variable.empty() && magnitude == "1")
        magnitude.clear();
    else if ((!variable.empty() && magnitude.find('/') != std::string::npos) || magnitude.rfind("≈", 0) == 0)
        magnitude = "(" + magnitude + ")";
    const std::string body = magnitude + std::string(variable);
    if (first)
        return (coefficient < 0 ? std::string(kMinus) : "") + body;
    return (coefficient < 0 ? " − " : " + ") + body;
}

} // namespace

std::string Polynomial(const Rational &a, const Rational &b, const Rational &c, std::string_view separator)
{
    const Writer w(separator);
    // The text being still empty is what marks a term as the first one, so the leading sign is
    // right whichever coefficients are zero: 0, −3, 2 gives "−3x + 2", and 1, 0, −4 gives "x² −
    // 4". Three zeros give "0", so that the caller can still append " = 0".
    std::string text;
    if (a != 0)
        text += term(w, a, "x²", text.empty());
    if (b != 0)
        text += term(w, b, "x", text.empty());
    if (c != 0)
        text += term(w, c, "", text.empty());
    return text.empty() ? "0" : text;
}

bool Writable(const RootExpression &x)
{
    // The limit is 30 decimal digits for each integer of the form, the sign not counted. Callers
    // use the answer to choose between the root written with its radical and plain decimals, and
    // every place that prints a form must ask the same question for the lines to agree.
    auto shortEnough = [](const Integer &n) { return (n < 0 ? Integer(-n) : n).str().size() <= 30; };
    return shortEnough(numerator(x.p)) && shortEnough(denominator(x.p)) && shortEnough(numerator(x.q))
            && shortEnough(denominator(x.q)) && shortEnough(x.r);
}

std::string RootText(const RootExpression &x, std::string_view sign)
{
    // Both parts are brought over one denominator, giving (u ± v√r)/den. With p = −5/2, q = 1/2
    // and r = 13, den is 2, u is −5 and v is 1, and the text is "(−5 ± √13)/2".
    const Integer den = lcm(denominator(x.p), denominator(x.q));
    Integer u = numerator(x.p) * (den / denominator(x.p));
    Integer v = numerator(x.q) * (den / denominator(x.q));
    // The sign of q is dropped here and the sign passed in is printed instead. A caller that wants
    // one particular root must therefore turn the sign itself when q is negative.
    if (v < 0)
        v = -v;
    Integer g = gcd(gcd(u < 0 ? Integer(-u) : u, v), den);
    if (g == 0)
        g = 1;
    u /= g;
    v /= g;
    const Integer under = den / g;
    std::string root = x.imaginary ? "i" : "";
    // An imaginary root of 1 is written as "i" alone: x² + 1 = 0 has p = 0, q = 1 and r = 1, and
    // comes out as "±i".
    if (!x.imaginary || x.r != 1)
        root += "√" + x.r.str();
    root = (v == 1 ? std::string() : v.str()) + root;
    std::string top;
    // Without a rational part the sign clings to the root, with no spaces, and a plus is left out:
    // "−√2" and "√2", not " + √2".
    if (u == 0)
        top = (sign == "+" ? std::string() : std::string(sign)) + root;
    else
        top = (u < 0 ? std::string(kMinus) + Integer(-u).str() : u.str()) + " " + std::string(sign) + " " + root;
    if (under == 1)
        return top;
    return (u == 0 ? top : "(" + top + ")") + "/" + under.str();
}

namespace {

// A root's text with its sign turned, where it is written with a leading
// minus: "−2√2" -> "2√2", "(−25 − 5√7)/9" -> "(25 + 5√7)/9",
// "−5 − √23" -> "5 + √23"; nothing for any other text.
std::optional<std::string> negatedRoot(const std::string &root)
{
    // Two shapes begin with a minus: the bare "−5 − √23" and the bracketed numerator "(−25 −
    // 5√7)/9". The minus is cut out after the opening bracket in the second shape, and the bracket
    // is kept.
    const bool bracketed = root.rfind("(" + std::string(kMinus), 0) == 0;
    if (!bracketed && root.rfind(kMinus, 0) != 0)
        return std::nullopt;
    std::string text = bracketed ? "(" + root.substr(1 + kMinus.size()) : root.substr(kMinus.size());
    // For the bracketed shape only the part before ")" has its signs turned; the closing bracket
    // and the denominator are appended again unchanged.
    const std::size_t end = bracketed ? text.find(')') : text.size();
    std::string top = text.substr(0, end);
    // The inner signs are exchanged through a placeholder character. Replacing minus by plus
    // directly would make the next replacement turn the fresh pluses back into minuses.
    replaceAll(top, " − ", " \x01 ");
    replaceAll(top, " + ", " − ");
    replaceAll(top, " \x01 ", " + ");
    return top + text.substr(end);
}

// x − root as a factor: "(x − 2)", "(x + 2)", "(x + 2√2)", "x".
std::string factor(const std::string &root, bool zero)
{
    if (zero)
        return "x";
    if (const std::optional<std::string> negated = negatedRoot(root))
        return "(x + " + *negated + ")";
    // A root of several terms needs brackets of its own after the minus: "5 + √23" gives "(x − (5
    // + √23))". A text that already opens with a bracket, such as "(1 + √5)/2", is left as it is.
    // The negated form above needs none, since it follows a plus.
    const bool compound = root.front() != '(' && root.find(' ') != std::string::npos;
    return "(x − " + (compound ? "(" + root + ")" : root) + ")";
}

std::string leadingFactor(const Writer &w, const Rational &a)
{
    // A factor of 1 is not written and −1 leaves just its sign. For other negative values the
    // minus goes outside the brackets: −1/2 gives "−(1/2)" and −3 gives "−3".
    if (a == 1)
        return "";
    if (a == -1)
        return std::string(kMinus);
    if (a < 0)
        return std::string(kMinus) + w.Substituted(-a);
    return w.Substituted(a);
}

// Solves the equation in exact rational arithmetic and writes the solution line by line, filling
// facts for the graph on the way. The D branch taken leaves x1, x2, form and rationalRoots behind,
// and the Vieta check, the factoring, the graph roots and the answer all read them. Steps()
// appends to its members, so one object serves one call.
class Teacher
{
public:
    // approximate: the coefficients are stored values standing in for texts
    // beyond the exact limits; no root form is sought for them.
    Teacher(const Writer &w, Rational a, Rational b, Rational c, bool approximate)
        : w(w), a(a), b(b), c(c), approximate(approximate) { }

    std::vector<Line> Steps(const solver::Solution &solution)
    {
        // The coefficients and the left side are recorded before the branch, so a linear equation
        // has them in its facts too. The vertex is filled in only on the quadratic path.
        facts.known = true;
        facts.a = a;
        facts.b = b;
        facts.c = c;
        facts.leftSide = Polynomial(a, b, c, w.Separator());
        facts.cText = w.Number(c);
        steps.push_back(line(facts.leftSide + " = 0"));
        // Everything under quadratic() divides by a, so zero has to be sent off here.
        if (a == 0)
            linear(solution);
        else
            quadratic();
        return steps;
    }

    Facts facts;

private:
    void linear(const solver::Solution &solution)
    {
        steps.push_back(line("a = 0: уравнение не квадратное, а линейное: bx + c = 0."));
        std::string answer;
        if (b != 0) {
            // With b = 2 and c = −6 the line reads "x = −c/b = 6/2 = 3". The root is also handed
            // to the graph; the two degenerate cases below hand over none.
            const Rational x = -c / b;
            facts.roots.push_back({ x, w.Number(x) });
            steps.push_back(line("x = −c/b = " + w.Substituted(-c) + "/" + w.Substituted(b) + " = " + w.Number(x)));
            answer = "Ответ: x = " + w.Number(x) + ".";
        } else if (c == 0) {
            steps.push_back(line("0 = 0: уравнению подходит любое x."));
            answer = "Ответ: x — любое число.";
        } else {
            steps.push_back(line(w.Number(c) + " = 0 неверно: решений нет."));
            answer = "Ответ: решений нет.";
        }
        const std::string why = "Программа находит корни делением на a, а при a = 0 делить нельзя.";
        if (solution.fault)
            steps.push_back(line(why + " Поэтому появилось сообщение об ошибке: " + quotedMessage(*solution.fault) + "."));
        else
            steps.push_back(line(why));
        steps.push_back(line(answer));
    }

    void quadratic()
    {
        steps.push_back(line("a = " + w.Number(a) + ", b = " + w.Number(b) + ", c = " + w.Number(c) + "."));
        if (a < 0)
            steps.push_back(line("a < 0: уравнение можно сначала умножить на −1: " + Polynomial(-a, -b, -c, w.Separator())
                                 + " = 0. Ниже оно решено как есть."));
        incomplete();
        // The two products are kept apart because the line below prints them before their
        // difference.
        const Rational t1 = b * b, t3 = 4 * a * c;
        D = t1 - t3;
        // Shown to 12 digits only, and computed with further on.
        if (approximate) {
            // The uncut value is kept just long enough to learn whether LeadingBits() changed
            // anything. If it did not, D is still exact and twoRoots() may look for a rational
            // square root.
            const Rational exactD = D;
            D = LeadingBits(D);
            roundedD = D != exactD;
        }
        // Subtracting a negative 4ac is printed as adding its absolute value. For a = 1, b = −5, c
        // = −6 the line reads "(−5)² − 4·1·(−6) = 25 + 24 = 49".
        std::string dLine = "D = b² − 4ac = " + w.Substituted(b) + "² − 4·" + w.Substituted(a) + "·"
                + w.Substituted(c) + " = " + w.Substituted(t1) + (t3 < 0 ? " + " : " − ") + w.Substituted(absolute(t3))
                + " = " + w.Number(D);
        steps.push_back(line(dLine));
        if (D > 0)
            twoRoots();
        else if (D == 0)
            doubleRoot();
        else
            noRealRoots();
        // Must follow the branch above, which sets the roots that the checks and the answer are
        // made of.
        parabolaFacts();
    }

    // b = 0 or c = 0: the textbook's own way, before the general formula.
    void incomplete()
    {
        if (b == 0 && c == 0) {
            steps.push_back(line("Неполное уравнение (b = 0, c = 0): " + Polynomial(a, 0, 0, w.Separator()) + " = 0 ⇒ x² = 0 ⇒ x = 0."));
            return;
        }
        if (c == 0) {
            // Taking x out leaves ax + b, whose zero is −b/a: 2x² − 6x gives "x(2x − 6) = 0" and
            // the other root 3. This method only adds a line; the roots that the later steps use
            // are worked out again from D.
            const Rational other = -b / a;
            steps.push_back(line("Неполное уравнение (c = 0): x(" + term(w, a, "x", true) + term(w, b, "", false)
                                 + ") = 0 ⇒ x = 0 или x = " + w.Number(other) + "."));
            return;
        }
        if (b != 0)
            return;
        // c is not zero by now, so the square is either negative or positive. IsSquare() fills
        // root when it succeeds. When the coefficients are stored values and the square is not
        // perfect, no line is written at all, as no radical form is sought for them.
        const Rational square = -c / a;
        const std::string head = "Неполное уравнение (b = 0): " + Polynomial(a, 0, c, w.Separator()) + " = 0 ⇒ x² = " + w.Number(square);
        Rational root;
        if (square < 0)
            steps.push_back(line(head + ": корней нет, квадрат не бывает отрицательным."));
        else if (IsSquare(square, root))
            steps.push_back(line(head + " ⇒ x = ±" + w.Number(root) + "."));
        else if (!approximate)
            steps.push_back(line(head + " ⇒ x = ±" + simplestSquareRoot(square) + "."));
    }

    // √(p/q) = √(pq)/q in the simplest form: 8 -> "2√2", 9/2 -> "3√2/2".
    static std::string simplestSquareRoot(const Rational &square)
    {
        // Moving the denominator out of the radical can leave a common factor to cancel. For 1/8
        // the product is 8 = 2²·2, so the root is 2√2/8, and dividing by the gcd of 2 and 8 gives
        // "√2/4".
        const Integer q = denominator(square);
        const RootForm simplest = SimplestRoot(numerator(square) * q);
        const Integer g = gcd(simplest.outside, q);
        const Integer outside = simplest.outside / g, under = q / g;
        return (outside == 1 ? std::string() : outside.str()) + "√" + simplest.inside.str()
                + (under == 1 ? std::string() : "/" + under.str());
    }

    std::string denominatorText() const
    {
        // The text goes right after a division sign, so only a positive 2a without a fraction bar
        // or «≈» may stand bare; "/(−4)" and "/(1/2)" keep their brackets.
        const Rational twoA = 2 * a;
        const std::string text = w.Number(twoA);
        return twoA > 0 && text.find_first_of("/≈") == std::string::npos ? text : "(" + text + ")";
    }

    void twoRoots()
    {
        steps.push_back(line("D > 0, уравнение имеет два корня."));
        const std::string formula = "x₁,₂ = (−b ± √D)/(2a) = (" + w.Number(-b) + " ± √" + w.Substituted(D) + ")/"
                + denominatorText();
        Rational root;
        // A D cut to its leading bits may happen to be a square: its roots
        // would then cancel to an exact-looking 0 that is no root at all.
        if (!roundedD && IsSquare(D, root)) {
            steps.push_back(line(formula + " = (" + w.Number(-b) + " ± " + w.Number(root) + ")/" + denominatorText()));
            // x₁ is the root with −√D, in the same order as the program computes them. With a
            // negative a that makes it the greater of the two, which addRoots() allows for.
            x1 = Real { (-b - root) / (2 * a) };
            x2 = Real { (-b + root) / (2 * a) };
            steps.push_back(line("x₁ = (" + w.Number(-b) + " − " + w.Number(root) + ")/" + denominatorText() + " = "
                                 + w.Number(x1.value)));
            steps.push_back(line("x₂ = (" + w.Number(-b) + " + " + w.Number(root) + ")/" + denominatorText() + " = "
                                 + w.Number(x2.value)));
            rationalRoots = true;
        } else {
            // x = p ± q·√r; for stored values r = D itself, unsimplified.
            form = approximate ? RootExpression { -b / (2 * a), 1 / (2 * a), 0 } : rootForm(D, false);
            // The root of the larger magnitude directly, the other by
            // Vieta, x₁·x₂ = c/a: no cancellation loses its digits.
            const Rational s = ApproximateSquareRoot(approximate ? D : Rational(form.r), kRootDigits);
            // The magnitudes add when p and −q·s have the same sign. For x² − 10x + 1 = 0, p = 5,
            // q = 2 and r = 6, so the test is false: the larger root is 5 + 2√6 ≈ 9.899, it
            // becomes x₂, and x₁ is 1/9.899 ≈ 0.10102.
            const bool firstIsLarger = (form.p < 0) == (form.q > 0); // p − q·s adds magnitudes
            const Rational larger = firstIsLarger ? Rational(form.p - form.q * s) : Rational(form.p + form.q * s);
            // The divisor cannot be zero: with D > 0 the two roots differ, so the one of larger
            // magnitude is nonzero.
            const Rational smaller = c / a / larger;
            x1 = Real { firstIsLarger ? larger : smaller, false };
            x2 = Real { firstIsLarger ? smaller : larger, false };
            if (approximate || !Writable(form)) {
                steps.push_back(line(formula));
                steps.push_back(line("x₁ ≈ " + w.Approximately(x1.value)));
                steps.push_back(line("x₂ ≈ " + w.Approximately(x2.value)));
                return;
            }
            const std::string simplest = RootText(form, "±");
            // The general formula may already end in its simplest form, and then it is not
            // repeated. For x² + x − 1 = 0 both give "(−1 ± √5)/2", so the line stops after the
            // first.
            const bool same = formula.size() >= simplest.size()
                    && formula.compare(formula.size() - simplest.size(), simplest.size(), simplest) == 0;
            steps.push_back(line(same ? formula : formula + " = " + simplest));
            // x₁ is p − q√r, but RootText() prints the magnitude of q. With a negative q, which a
            // negative a produces, subtracting it shows as a plus, so the sign is chosen from q
            // here and in the other lines that name a single root.
            steps.push_back(line("x₁ = " + RootText(form, form.q > 0 ? "−" : "+") + " ≈ " + w.Approximately(x1.value)));
            steps.push_back(line("x₂ = " + RootText(form, form.q > 0 ? "+" : "−") + " ≈ " + w.Approximately(x2.value)));
        }
        shorterFormula();
    }

    void doubleRoot()
    {
        steps.push_back(line("D = 0, уравнение имеет один корень (два равных)."));
        x1 = Real { -b / (2 * a) };
        steps.push_back(line("x = −b/(2a) = " + w.Substituted(-b) + "/" + denominatorText() + " = " + w.Number(x1.value)));
        shorterFormula();
    }

    void noRealRoots()
    {
        steps.push_back(line("D < 0, действительных корней нет."));
        if (approximate)
            return;
        const RootExpression complex = rootForm(-D, true);
        if (Writable(complex))
            steps.push_back(line("За пределами школьного курса — комплексные корни: x = " + RootText(complex, "±") + "."));
    }

    // x = −b/(2a) ± √D/(2a), with √D = s√r/q taken in the simplest form.
    RootExpression rootForm(const Rational &underRoot, bool imaginary) const
    {
        // Uses √(m/n) = √(mn)/n to keep an integer under the radical. For x² − 10x + 1 = 0, D is
        // 96 = 4²·6, so q is 4/2 = 2, r is 6 and p is 5. The argument must be positive, so for
        // complex roots the caller passes −D.
        const Integer pq = numerator(underRoot) * denominator(underRoot);
        const RootForm simplest = SimplestRoot(pq);
        RootExpression x;
        x.p = -b / (2 * a);
        x.q = Rational(simplest.outside, denominator(underRoot)) / (2 * a);
        x.r = simplest.inside;
        x.imaginary = imaginary;
        return x;
    }

    // With an even integer b, the formula with k = b/2, as the textbooks teach.
    void shorterFormula()
    {
        // b = 0 is even too, but incomplete() has already treated it in a shorter way.
        if (denominator(b) != 1 || numerator(b) % 2 != 0 || b == 0)
            return;
        // D₁ is a quarter of D, so it has the same sign and is a perfect square exactly when D is.
        // For x² − 6x + 5 = 0, k is −3 and D₁ is 9 − 5 = 4, which gives the roots 3 − 2 = 1 and 3
        // + 2 = 5.
        const Rational k = b / 2, d1 = k * k - a * c;
        steps.push_back(line("b чётное: k = b/2 = " + w.Number(k) + ", D₁ = k² − ac = " + w.Substituted(k) + "² − "
                             + w.Substituted(a) + "·" + w.Substituted(c) + " = " + w.Number(d1)));
        Rational root;
        if (d1 == 0) {
            steps.push_back(line("x = −k/a = " + w.Number(-k / a)));
        } else if (IsSquare(d1, root)) {
            const std::string aText = a > 0 && w.Number(a).find_first_of("/≈") == std::string::npos
                    ? w.Number(a) : "(" + w.Number(a) + ")";
            steps.push_back(line("x₁,₂ = (−k ± √D₁)/a = (" + w.Number(-k) + " ± " + w.Number(root) + ")/" + aText
                                 + ": x₁ = " + w.Number((-k - root) / a) + ", x₂ = " + w.Number((-k + root) / a)));
        } else if (!approximate && Writable(form)) { // the same roots, found the shorter way
            steps.push_back(line("x₁,₂ = (−k ± √D₁)/a = " + RootText(form, "±")));
        }
    }

    void parabolaFacts()
    {
        if (D >= 0) {
            if (D > 0)
                steps.push_back(line(vieta()));
            // 4x² = 4x² says nothing.
            if (const std::string factors = factored(); factors != Polynomial(a, b, c, w.Separator()))
                steps.push_back(line("Разложение на множители: " + Polynomial(a, b, c, w.Separator()) + " = " + factors + "."));
        }
        // For x² − 6x + 5 = 0, D is 16 and the vertex is (3; −4).
        const Rational x0 = -b / (2 * a), y0 = -D / (4 * a);
        facts.x0 = Facts::Value { x0, w.Number(x0) };
        facts.y0 = Facts::Value { y0, w.Number(y0) };
        // The facts are completed here, vertex and roots, before PropertiesOf() is given them to
        // describe the function.
        addRoots();
        steps.push_back(line("Вершина параболы: x₀ = −b/(2a) = " + w.Number(x0) + ", y₀ = −D/(4a) = " + w.Number(y0)
                             + "; ось симметрии x = " + w.Number(x0) + "."));
        steps.push_back(line(a > 0 ? "a > 0: ветви параболы направлены вверх." : "a < 0: ветви параболы направлены вниз."));
        steps.push_back(line("Парабола пересекает ось y в точке (0; " + w.Number(c) + ")."));
        const Properties properties = PropertiesOf(facts);
        steps.push_back(line("Функция " + properties.monotony + "; " + properties.extremum + "."));
        steps.push_back(line("Знаки функции: " + properties.signs + "."));
        steps.push_back(line(answer()));
    }

    // The real roots for the graph, the smaller first, each as the steps
    // write it (an irrational one by its decimals).
    void addRoots()
    {
        if (D < 0)
            return;
        const auto value = [this](const Real &x) {
            return Facts::Value { x.value, x.exact ? w.Number(x.value) : w.Approximately(x.value) };
        };
        if (D == 0) {
            facts.roots.push_back(value(x1));
            return;
        }
        // With a < 0 the root taken with −√D is the greater one, so x1 and x2 may need exchanging
        // before they go to the graph.
        const bool inOrder = x1.value <= x2.value;
        facts.roots.push_back(value(inOrder ? x1 : x2));
        facts.roots.push_back(value(inOrder ? x2 : x1));
    }

    // The roots put into Vieta's theorem: their sum and product worked out,
    // held against −b/a and c/a.
    std::string vieta() const
    {
        const std::string head = "Проверка по теореме Виета: ";
        const std::string sum = w.Number(-b / a), product = w.Number(c / a);
        // Rational roots are put into the theorem as numbers. For irrational ones the radicals
        // cancel by hand below: p = 5, q = 2, r = 6 gives the sum 2·5 = 10 and the product 5² −
        // 2²·6 = 1. If the form cannot be written, the two quotients are stated without the claim
        // that they were checked.
        if (rationalRoots)
            return head + "x₁ + x₂ = " + w.Number(x1.value) + " + " + w.Substituted(x2.value) + " = " + sum
                    + " = −b/a; x₁·x₂ = " + w.Substituted(x1.value) + "·" + w.Substituted(x2.value) + " = " + product
                    + " = c/a — верно.";
        if (approximate || !Writable(form))
            return head + "x₁ + x₂ = −b/a = " + sum + ", x₁·x₂ = c/a = " + product + ".";
        // x = p ± q√r: the sum 2p, the product p² − q²·r.
        const std::string p = w.Substituted(form.p), q = w.Substituted(absolute(form.q));
        return head + "x₁ + x₂ = 2·" + p + " = " + sum + " = −b/a; x₁·x₂ = " + p + "² − " + q + "²·"
                + form.r.str() + " = " + product + " = c/a — верно.";
    }

    // The last line of «Решение».
    std::string answer() const
    {
        if (D < 0)
            return "Ответ: действительных корней нет.";
        if (D == 0)
            return "Ответ: x = " + w.Number(x1.value) + ".";
        if (rationalRoots)
            return "Ответ: x₁ = " + w.Number(x1.value) + "; x₂ = " + w.Number(x2.value) + ".";
        if (approximate || !Writable(form))
            return "Ответ: x₁ ≈ " + w.Approximately(x1.value) + "; x₂ ≈ " + w.Approximately(x2.value) + ".";
        return "Ответ: x₁ = " + RootText(form, form.q > 0 ? "−" : "+") + "; x₂ = "
                + RootText(form, form.q > 0 ? "+" : "−") + ".";
    }

    std::string factored() const
    {
        const std::string lead = leadingFactor(w, a);
        if (D == 0)
            return lead + factor(w.Number(x1.value), x1.value == 0) + "²";
        const bool rounded = (D == 0 || rationalRoots)
                && (w.Number(x1.value).find("≈") != std::string::npos
                    || (D > 0 && w.Number(x2.value).find("≈") != std::string::npos));
        if (rounded) // a root known only to its leading digits is named, not written
            return lead + (D == 0 ? "(x − x₁)²" : "(x − x₁)(x − x₂)");
        if (rationalRoots) {
            // x(x + 3), not (x + 3)x: the bare x first.
            const bool swap = x2.value == 0;
            const Real &first = swap ? x2 : x1, &second = swap ? x1 : x2;
            return lead + factor(w.Number(first.value), first.value == 0)
                    + factor(w.Number(second.value), second.value == 0);
        }
        if (approximate || !Writable(form))
            return lead + "(x − x₁)(x − x₂)";
        return lead + factor(RootText(form, form.q > 0 ? "−" : "+"), false)
                + factor(RootText(form, form.q > 0 ? "+" : "−"), false);
    }

    // Held by reference, so the Writer must outlive this object; in Explain() both are locals and
    // the Writer is declared first.
    const Writer &w;
    Rational a, b, c, D;
    bool approximate;
    Real x1, x2;
    bool rationalRoots = false, roundedD = false;
    // Set only when D > 0 and its root is not used as a rational number. Check rationalRoots and
    // the sign of D before reading it, and approximate before reading its r.
    RootExpression form;
    std::vector<Line> steps;
};

// The formula of each operation as the program's code writes it.
std::string_view operationText(Step step)
{
    switch (step) {
    case Step::kParseA: return "A";
    case Step::kParseB: return "B";
    case Step::kParseC: return "C";
    case Step::kSquareOfB: return "t₁ = B·B";
    case Step::kFourA: return "t₂ = A·4";
    case Step::kFourAC: return "t₃ = t₂·C";
    case Step::kDiscriminant: return "D = t₁ − t₃";
    case Step::kFirstSquareRoot:
    case Step::kSecondSquareRoot: return "s = √D";
    case Step::kFirstMinusB:
    case Step::kSecondMinusB:
    case Step::kDoubleMinusB: return "−B";
    case Step::kFirstNumerator: return "n = (−B) − s";
    case Step::kSecondNumerator: return "n = s + (−B)";
    case Step::kFirstHalf:
    case Step::kSecondHalf: return "n/2";
    case Step::kDoubleHalf: return "(−B)/2";
    case Step::kFirstRoot: return "X1 = (n/2)/A";
    case Step::kSecondRoot: return "X2 = (n/2)/A";
    case Step::kDoubleRoot: return "X = ((−B)/2)/A";
    }
    return "";
}

// The machine's operations beside the same operations done exactly on the
// exact coefficients.
class Machine
{
public:
    Machine(const Writer &w, Rational a, Rational b, Rational c) : w(w)
    {
        // The typed coefficients start the exact side; every later step is derived from entries
        // already in this map, not from the machine's results.
        exact[Step::kParseA] = Real { a };
        exact[Step::kParseB] = Real { b };
        exact[Step::kParseC] = Real { c };
    }

    // typed: whether each coefficient's text was read exactly; the others
    // stand on the exact side by their stored values.
    std::vector<Line> Lines(const solver::Solution &solution, const Recorder &run, std::array<bool, 3> typed)
    {
        // Has to be set before the loop, because the parse operations look up their coefficient
        // here to decide how they are described.
        m_typed = typed;
        lines.push_back(line("Числа хранятся в 80-битном двоичном формате: 64 двоичных знака."));
        // The operations must come in the order they were carried out: each one adds its exact
        // counterpart to the map, and the following ones read it from there.
        for (const Operation &op : run.operations)
            operation(op);
        verdictAndRoots(solution);
        otherFormats(solution);
        if (solution.fault)
            lines.push_back(line(failedOperation(solution.fault->step) + ": сообщение об ошибке "
                                 + quotedMessage(*solution.fault) + "."));
        return lines;
    }

private:
    static std::string failedOperation(Step step)
    {
        const std::string name(operationText(step));
        if (step == Step::kParseA || step == Step::kParseB || step == Step::kParseC)
            return "Текст коэффициента " + name + " не прочитан как число";
        return "Операция «" + name + "» не выполнена";
    }

    Real exactOf(Step step, const Operation &op) const
    {
        // at() throws when an earlier step left no entry, so a gap in the recorded operations ends
        // the explanation instead of feeding a zero into it.
        auto value = [this](Step s) { return exact.at(s); };
        auto combine = [](const Real &x, const Real &y, Rational v) { return Real { v, x.exact && y.exact }; };
        switch (step) {
        case Step::kSquareOfB: return combine(value(Step::kParseB), value(Step::kParseB),
                                              value(Step::kParseB).value * value(Step::kParseB).value);
        case Step::kFourA: return Real { value(Step::kParseA).value * 4, value(Step::kParseA).exact };
        case Step::kFourAC: return combine(value(Step::kFourA), value(Step::kParseC),
                                           value(Step::kFourA).value * value(Step::kParseC).value);
        case Step::kDiscriminant: return combine(value(Step::kSquareOfB), value(Step::kFourAC),
                                                 value(Step::kSquareOfB).value - value(Step::kFourAC).value);
        case Step::kFirstSquareRoot:
        case Step::kSecondSquareRoot: {
            // A rational square root keeps the whole chain after it exact. Otherwise the root is
            // taken to kRootDigits digits and everything computed from it is marked inexact.
            const Real d = value(Step::kDiscriminant);
            Rational root;
            if (d.exact && IsSquare(d.value, root))
                return Real { root };
            return Real { ApproximateSquareRoot(d.value, kRootDigits), false };
        }
        case Step::kFirstMinusB:
        case Step::kSecondMinusB:
        case Step::kDoubleMinusB: return Real { -value(Step::kParseB).value, value(Step::kParseB).exact };
        case Step::kFirstNumerator: return numerator(-1, value(Step::kFirstSquareRoot));
        case Step::kSecondNumerator: return numerator(+1, value(Step::kSecondSquareRoot));
        case Step::kFirstHalf: return halved(value(Step::kFirstNumerator));
        case Step::kSecondHalf: return halved(value(Step::kSecondNumerator));
        case Step::kDoubleHalf: return halved(value(Step::kDoubleMinusB));
        case Step::kFirstRoot: return divided(value(Step::kFirstHalf), value(Step::kParseA));
        case Step::kSecondRoot: return divided(value(Step::kSecondHalf), value(Step::kParseA));
        case Step::kDoubleRoot: return divided(value(Step::kDoubleHalf), value(Step::kParseA));
        default: return Real { ExactValue(op.result) };
        }
    }

    // −b ± √D exactly, or as nearly as the root is known: where the two
    // nearly cancel, as (b² − D)/(−b ∓ √D) = 4ac/(−b ∓ √D), whose digits
    // do not cancel.
    Real numerator(int sign, const Real &root) const
    {
        const Rational &b = exact.at(Step::kParseB).value;
        // −b and ±√D pull against each other when the sign is plus and b positive, or minus and b
        // negative. With a = 1, b = 10, c = 1 and a plus, −10 + 9.798 would lose digits, while
        // 4/(−10 − 9.798) ≈ −0.20204 keeps them.
        const bool cancels = sign > 0 ? b > 0 : b < 0;
        // An exact root is a rational number, so even a near-complete cancellation loses nothing
        // and the plain sum will do.
        if (root.exact || !cancels)
            return Real { -b + sign * root.value, root.exact && exact.at(Step::kParseB).exact };
        const Rational fourAC = 4 * exact.at(Step::kParseA).value * exact.at(Step::kParseC).value;
        return Real { fourAC / (-b - sign * root.value), false };
    }

    // The exact side with as many digits as the stored side shows, so that
    // a student sees where the two part.
    std::string exactBeside(const Real &x) const
    {
        // An exact value whose text had to be shortened falls through to the digit count below, so
        // that it stands beside the stored value at the same length.
        if (x.exact) {
            const std::string text = w.Number(x.value);
            if (text.rfind("≈", 0) != 0)
                return text;
        }
        return "≈ " + ApproximateText(x.value, kMachineDigits, w.Separator());
    }

    static Real halved(const Real &x) { return Real { x.value / 2, x.exact }; }
    static Real divided(const Real &x, const Real &y)
    {
        // A zero a gives a placeholder marked inexact, since a rational number cannot be divided
        // by zero.
        return y.value == 0 ? Real { 0, false } : Real { x.value / y.value, x.exact && y.exact };
    }

    // Whether the machine's result is its exact operands' exact result.
    static bool roundedByTheMachine(const Operation &op)
    {
        // The operands are the stored ones, not those of the exact side, so this detects rounding
        // in this one operation and not an error inherited from earlier steps. The square root is
        // checked by squaring the result, which needs no exact root.
        const Rational l = ExactValue(op.left), r = ExactValue(op.right), result = ExactValue(op.result);
        switch (op.op) {
        case Operator::kMultiply: return l * r != result;
        case Operator::kAdd: return l + r != result;
        case Operator::kSubtract: return l - r != result;
        case Operator::kDivide: return r != 0 && l / r != result;
        case Operator::kSquareRoot: return result * result != l;
        default: return false;
        }
    }

    void operation(const Operation &op)
    {
        // An infinity or a NaN has no rational value to set beside the exact one, so such an
        // operation gets no line and no entry in the map.
        if (!op.result.IsFinite())
            return;
        const bool parse = op.op == Operator::kParse;
        const Real ex = parse ? exact.at(op.step) : exactOf(op.step, op);
        exact[op.step] = ex;
        const Rational stored = ExactValue(op.result);
        const std::string name(operationText(op.step));
        if (parse) {
            // The index relies on kParseA, kParseB and kParseC being consecutive in the
            // enumeration, in the order of the coefficients.
            const std::size_t index = static_cast<std::size_t>(op.step) - static_cast<std::size_t>(Step::kParseA);
            if (!m_typed[index]) {
                lines.push_back(line(name + " хранится как " + w.Stored(op.result)
                                     + ": текст длиннее 40 значащих цифр или с порядком больше 40 по модулю, точная "
                                       "сторона считает с этим значением."));
                return;
            }
            const std::string typed = w.Number(ex);
            // Compares the stored binary value with the typed decimal: 0.5 is a power of two and
            // is held exactly, while 0.1 has no finite binary form and is not.
            if (stored == ex.value)
                lines.push_back(line(name + " = " + typed + ": хранится точно."));
            else
                lines.push_back(line(name + " = " + typed + " хранится как " + w.Stored(op.result)
                                     + ": его двоичная запись бесконечна, хранится ближайшее."));
            return;
        }
        std::string text = name + " = " + w.Stored(op.result);
        // This compares with the exact side's whole chain, while the test further down looks at
        // this operation alone. A line can therefore show a different exact value and still not
        // mention rounding, when the difference came in with the operands.
        if (ex.exact && stored == ex.value)
            text += " (точно)";
        else
            text += "; точное значение " + exactBeside(ex);
        if (roundedByTheMachine(op))
            text += op.result.IsZero() ? " — результат меньше наименьшего числа формата и стал нулём"
                                       : " — результат округлён до 64 двоичных знаков";
        lines.push_back(line(text + "."));
    }

    void verdictAndRoots(const solver::Solution &solution)
    {
        // Without an exact D, or if the run stopped before D was shown, there is no verdict to
        // compare.
        if (!exact.count(Step::kDiscriminant) || solution.progress < solver::Progress::kDiscriminantShown)
            return;
        const Real d = exact.at(Step::kDiscriminant);
        const int exactSign = d.value > 0 ? 1 : (d.value < 0 ? -1 : 0);
        // Zero is tested before the sign, so a zero that carries a minus still counts as one root.
        const int machineSign = solution.D.IsZero() ? 0 : (solution.D.IsNegative() ? -1 : 1);
        // Only the signs matter, since they decide the number of roots. If the exact D is tiny and
        // positive but the stored D is zero, the machine reports one root where there are two.
        if (exactSign != machineSign) {
            auto verdict = [](int sign) {
                return sign > 0 ? "два корня" : (sign == 0 ? "один корень" : "нет корней");
            };
            verdictChanged = true;
            lines.push_back(line("Округление изменило ответ: точно D = " + w.Number(d) + " — " + verdict(exactSign)
                                 + "; в машине D = " + w.Stored(solution.D) + " — " + verdict(machineSign) + "."));
        }
        if (solution.progress == solver::Progress::kAllShown)
            lines.push_back(line("Главное окно: D = " + solution.discriminantText
                                 + (solution.firstRootText.empty() ? "" : "; " + solution.firstRootText)
                                 + (solution.secondRootText.empty() ? "" : "; " + solution.secondRootText) + "."));
        // Both sides must have two roots; otherwise there is no pair of matching roots whose
        // digits could be compared.
        if (solution.kind == solver::TRootsKind::rkTwoRoots && solution.progress == solver::Progress::kAllShown
            && exactSign > 0)
            cancellation(solution);
    }

    // The same operations in double and float, beside the exact and the
    // 80-bit ones: what each format concludes for the student's equation.
    void otherFormats(const solver::Solution &solution)
    {
        // A run that failed or stopped early has no complete set of results for the 80-bit line of
        // this comparison.
        if (solution.fault || solution.progress != solver::Progress::kAllShown)
            return;
        const std::array<Rational, 3> typed { exact.at(Step::kParseA).value, exact.at(Step::kParseB).value,
                                              exact.at(Step::kParseC).value };
        lines.push_back(line("Те же действия в других форматах:"));
        lines.push_back(line("точно: " + exactOutcome(typed)));
        std::vector<Rational> machineRoots { ExactValue(solution.X1) };
        if (solution.kind == solver::TRootsKind::rkTwoRoots)
            machineRoots.push_back(ExactValue(solution.X2));
        if (solution.kind == solver::TRootsKind::rkNoRoots)
            machineRoots.clear();
        lines.push_back(line("80 бит (как в программе): " + outcome(ExactValue(solution.D), machineRoots)));
        for (const BinaryFormat &format : { kBinary64, kBinary32 })
            lines.push_back(line(std::string(format.name) + ": " + computedIn(format, typed)));
    }

    std::string shortly(const Rational &x) const
    {
        return x == 0 ? "0" : ApproximateText(x, 10, w.Separator());
    }

    // "D = 1; два корня: x1 = 1, x2 = 2."
    std::string outcome(const Rational &d, const std::vector<Rational> &roots) const
    {
        // The number of roots in the list chooses the wording, so callers pass an empty list for
        // no real roots and a single entry for the double one.
        std::string text = "D = " + shortly(d) + "; ";
        if (roots.empty())
            return text + "корней нет.";
        if (roots.size() == 1)
            return text + "один корень: x = " + shortly(roots[0]) + ".";
        return text + "два корня: x1 = " + shortly(roots[0]) + ", x2 = " + shortly(roots[1]) + ".";
    }

    // The exact side's D and roots, as the operations above found them
    // (the smaller root's digits kept where the machine's cancel).
    // Where the machine took another branch than the exact solution, the
    // exact roots are worked out here.
    std::string exactOutcome(const std::array<Rational, 3> &typed) const
    {
        const auto &[a, b, c] = typed;
        const Rational &d = exact.at(Step::kDiscriminant).value;
        if (d < 0)
            return outcome(d, {});
        // The map holds the double root only if the machine took that branch. When rounding sent
        // it elsewhere, −b/(2a) is computed here instead.
        if (d == 0)
            return outcome(d, { exact.count(Step::kDoubleRoot) ? exact.at(Step::kDoubleRoot).value : Rational(-b / (2 * a)) });
        if (exact.count(Step::kFirstRoot) && exact.count(Step::kSecondRoot))
            return outcome(d, { exact.at(Step::kFirstRoot).value, exact.at(Step::kSecondRoot).value });
        Rational root;
        const Rational s = IsSquare(d, root) ? root : ApproximateSquareRoot(d, kRootDigits);
        // The smaller root's digits by Vieta, as the steps find them.
        const Rational larger = b > 0 ? Rational((-b - s) / (2 * a)) : Rational((-b + s) / (2 * a));
        const Rational smaller = c / a / larger;
        return b > 0 ? outcome(d, { larger, smaller }) : outcome(d, { smaller, larger });
    }

    // The compute action's own sequence, each operation rounded to the format.
    std::string computedIn(const BinaryFormat &format, const std::array<Rational, 3> &typed) const
    {
        // A local exception lets any of the rounded operations below end the whole computation at
        // once, with a single message for overflow.
        struct Overflow {};
        const auto round = [&format](const Rational &x) {
            const std::optional<Rational> r = Round(x, format);
            if (!r)
                throw Overflow {};
            return *r;
        };
        try {
            // The coefficients themselves are rounded first, since a program using this format
            // would already hold them that way. Each product, difference and quotient after that
            // is rounded separately, because one rounding at the end would hide the errors being
            // shown.
            const Rational A = round(typed[0]), B = round(typed[1]), C = round(typed[2]);
            const Rational t1 = round(B * B), t2 = round(A * 4), t3 = round(t2 * C), D = round(t1 - t3);
            if (D < 0)
                return outcome(D, {});
            const Rational s = D > 0 ? SquareRoot(D, format) : Rational(0);
            const Rational half = D > 0 ? round(round(-B - s) / 2) : round(-B / 2);
            // Zero here may be the typed value or the result of rounding: a coefficient of 10⁻⁵⁰
            // is below the smallest binary32 number. The text tells the two apart by looking at
            // the typed value again, and names 0/0 separately from division of a nonzero number.
            if (A == 0) {
                // The first division by A is where the compute action stops.
                const std::string fault = half == 0 ? "недопустимая операция (0/0)." : "деление на ноль.";
                return typed[0] == 0 ? "D = " + shortly(D) + "; " + fault
                                     : "D = " + shortly(D) + "; a в этом формате становится нулём: " + fault;
            }
            if (D == 0)
                return outcome(D, { round(half / A) });
            // The second numerator is formed as s + (−B) and halved before the division, step for
            // step as the recorded operations do it.
            const Rational x1 = round(half / A), x2 = round(round(round(s + -B) / 2) / A);
            return outcome(D, { x1, x2 });
        } catch (const Overflow &) {
            return "переполнение: число больше наибольшего в формате.";
        }
    }

    // A root the subtraction of two close numbers left few digits of.
    void cancellation(const solver::Solution &solution)
    {
        const std::array<std::pair<Step, Extended>, 2> roots { { { Step::kFirstRoot, solution.X1 },
                                                                 { Step::kSecondRoot, solution.X2 } } };
        for (const auto &[step, machineRoot] : roots) {
            if (!exact.count(step))
                continue;
            const Rational truth = exact.at(step).value;
            // A relative error has no meaning for a root that is exactly zero.
            if (truth == 0)
                continue;
            const Rational error = absolute(ExactValue(machineRoot) - truth) / absolute(truth);
            // A relative error below one millionth is not reported. A true root of 2·10⁻⁵ computed
            // as 2.00001·10⁻⁵ is off by 5·10⁻⁶ of its size, so it is.
            if (error < Rational(1, 1000000))
                continue;
            const std::string which = step == Step::kFirstRoot ? "x1" : "x2";
            const std::string other = step == Step::kFirstRoot ? "x2" : "x1";
            lines.push_back(line("Потеря точности в " + which + ": при сложении чисел разных знаков, почти равных по "
                                 "величине, пропали значащие цифры. Точно " + which + " ≈ "
                                 + w.Approximately(truth) + ", а программа получила " + w.Stored(machineRoot) + "."));
            lostDigits = true;
            remedy(solution, which, other, step == Step::kFirstRoot ? solution.X2 : solution.X1, truth);
        }
    }

    // What a programmer does about it: the lost root by Vieta's x₁·x₂ = c/a
    // from the other, a product and a quotient, which cancel nothing;
    // computed in the same 80-bit arithmetic, operation by operation.
    void remedy(const solver::Solution &solution, const std::string &which, const std::string &other,
                Extended otherRoot, const Rational &truth)
    {
        Extended product, root;
        // If the product or the quotient raises a solver error, for instance because the other
        // root is zero, the advice is left out; the line about the lost digits has been added
        // already.
        try {
            product = solver::Multiply(solution.A, otherRoot);
            root = solver::Divide(solution.C, product);
        } catch (const solver::ESolverError &) {
            return;
        }
        // For x² − 10x + 1 = 0 with x₁ as the weak root this is 1/(1·9.899) ≈ 0.10102.
        const std::string formula = which + " = C/(A·" + other + ")";
        lines.push_back(line("Как сохранить цифры: " + formula + " — умножение и деление ничего не вычитают, "
                             "поэтому верные цифры не пропадают. В той же 80-битной арифметике: A·" + other + " = "
                             + w.Stored(product) + "; " + which + " = " + w.Stored(root) + "; точное значение "
                             + exactBeside(Real { truth, false }) + "; в главном окне " + which + " = "
                             + solver::FormatResultNumber(which == "x1" ? solution.X1 : solution.X2) + "."));
    }

  public:
    // Whether rounding changed the verdict, or lost a root's digits: said at
    // the top of «Решение» too, where a student looks first.
    bool verdictChanged = false, lostDigits = false;

  private:
    const Writer &w;
    // The exact counterpart of each step, seeded with the coefficients and extended by
    // operation(). The presence of an entry also tells which branch the machine took.
    std::map<Step, Real> exact;
    std::array<bool, 3> m_typed {};
    std::vector<Line> lines;
};

std::string_view coefficientName(Step step)
{
    // Meant for the three parse steps; any step other than the first two is named "c".
    return step == Step::kParseA ? "a" : (step == Step::kParseB ? "b" : "c");
}

} // namespace

Explanation Explain(const solver::Solution &solution, const Recorder &run, std::string_view separator)
{
    Explanation explanation;
    // Nothing was solved, so both lists stay empty and the facts keep their defaults.
    if (solution.progress == solver::Progress::kCoefficientMissing)
        return explanation;
    const Writer w(separator);
    const std::array<std::string_view, 3> texts { solution.textA, solution.textB, solution.textC };
    std::array<Rational, 3> values;
    std::array<bool, 3> typed {};
    for (std::size_t i = 0; i < 3; ++i) {
        const ExactReading read = ReadExactly(texts[i], separator);
        // A text beyond the exact limits leaves its value at zero for now; it is replaced by the
        // stored value below, once it is known that all three texts were parsed.
        typed[i] = read.reading == Reading::kExact;
        if (typed[i])
            values[i] = read.value;
    }
    const bool exactCoefficients = typed[0] && typed[1] && typed[2];
    // Relies on the parse steps coming first in the enumeration: a fault at any later step means
    // all three coefficients were read.
    const bool parsed = !solution.fault || solution.fault->step > Step::kParseC;
    // With a coefficient unread there is no equation to solve, so the steps are just the message.
    // The machine's part still lists the coefficients read before the failure.
    if (!parsed) {
        const Step step = solution.fault->step;
        explanation.steps.push_back(line("Коэффициент " + std::string(coefficientName(step))
                                         + " не прочитан: " + quotedMessage(*solution.fault) + "."));
        explanation.machine = Machine(w, values[0], values[1], values[2]).Lines(solution, run, typed);
        return explanation;
    }
    if (!exactCoefficients) {
        // Beyond the exact limits: the stored values stand in for the typed.
        const std::array<Extended, 3> stored { solution.A, solution.B, solution.C };
        // Coefficients that were read exactly keep their typed values; only the others take the
        // stored ones. A single such coefficient is enough to make the Teacher treat the whole
        // equation as approximate.
        for (std::size_t i = 0; i < 3; ++i)
            if (!typed[i])
                values[i] = ExactValue(stored[i]);
        explanation.steps.push_back(line("Коэффициенты длиннее 40 значащих цифр или с порядком больше 40 по модулю: "
                                         "ниже точные действия над значениями, которые хранит программа."));
    }
    Teacher teacher(w, values[0], values[1], values[2], !exactCoefficients);
    // Held aside rather than stored at once, because a warning that depends on the machine's part,
    // computed next, has to stand above these lines.
    std::vector<Line> steps = teacher.Steps(solution);
    Machine machine(w, values[0], values[1], values[2]);
    explanation.machine = machine.Lines(solution, run, typed);
    // Both flags are set inside Lines(), so they mean nothing before that call.
    if (machine.verdictChanged)
        explanation.steps.push_back(line("Внимание: из-за округления программа нашла другое число корней, чем "
                                         "точное решение ниже; почему — в разделе «Как считает программа»."));
    else if (machine.lostDigits)
        explanation.steps.push_back(line("Внимание: один из корней в главном окне потерял значащие цифры при "
                                         "округлении; почему и как этого избежать — в разделе «Как считает "
                                         "программа»."));
    explanation.steps.insert(explanation.steps.end(), steps.begin(), steps.end());
    // Copied after Steps(), which is what fills them.
    explanation.facts = teacher.facts;
    return explanation;
}

std::vector<Line> Document(const Explanation &explanation)
{
    std::vector<Line> lines;
    // The three extra places are for the two titles and the empty line between the sections.
    lines.reserve(explanation.steps.size() + explanation.machine.size() + 3);
    lines.push_back({ std::string(kStepsTitle), std::string(kStepsTitle), true });
    lines.insert(lines.end(), explanation.steps.begin(), explanation.steps.end());
    lines.push_back({});
    lines.push_back({ std::string(kMachineTitle), std::string(kMachineTitle), true });
    lines.insert(lines.end(), explanation.machine.begin(), explanation.machine.end());
    return lines;
}

std::string PlainText(const Explanation &explanation)
{
    return PlainText(Document(explanation));
}

std::string PlainText(const std::vector<Line> &lines)
{
    std::string text;
    for (const Line &l : lines)
        text += l.text + "\n";
    return text;
}

std::string WrappedBetweenTerms(const std::string &text)
{
    // The no-break space takes two bytes in UTF-8, so the text may grow; the extra quarter
    // reserved below is an allowance, not a limit.
    static constexpr std::string_view kNoBreakSpace = "\u00A0";
    static constexpr std::string_view kSigns[] = { "=", "≈", "−", "+", "±", "·", "⇒" };
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    int depth = 0;
    // Walking byte by byte is enough: in UTF-8 no byte of a multi-byte character equals an ASCII
    // bracket or space, so such characters are copied through intact.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        if (c != ' ') {
            result += c;
            continue;
        }
        // A space after a sign is bound and the one before it stays ordinary, so "x = 5" may break
        // before the equals sign and the new line starts with it. The check reads the tail of the
        // result, as the signs are mostly several bytes long.
        bool afterSign = false;
        for (std::string_view sign : kSigns)
            afterSign = afterSign || std::string_view(result).ends_with(sign);
        // Inside brackets all spaces are bound, so a point such as "(0; 5)" or a bracketed sum is
        // not split between lines.
        if (depth > 0 || afterSign)
            result += kNoBreakSpace;
        else
            result += c;
    }
    return result;
}

bool LastSolution::Follow(const solver::Solution &solution, const Recorder &run, std::string_view separator)
{
    // The previous solution and its lines are kept, and false tells the caller that nothing
    // changed.
    if (solution.progress == solver::Progress::kCoefficientMissing)
        return false;
    m_solution = solution;
    m_run = run;
    m_separator = separator;
    // Dropping the lines is what marks the explanation as out of date; the work itself waits until
    // Lines() or GraphFacts() is called.
    m_lines.reset();
    return true;
}

void LastSolution::explain()
{
    // The lines double as the cache flag for the facts, so both accessors share one computation
    // per solution.
    if (m_lines)
        return;
    if (!m_solution) {
        // The invitation is cached like any other text, and the next accepted Follow() clears it.
        m_lines = std::vector<Line> { line(std::string(kInvitation)) };
        return;
    }
    try {
        const Explanation explanation = Explain(*m_solution, m_run, m_separator);
        m_lines = Document(explanation);
        m_facts = explanation.facts;
    } catch (const std::exception &) {
        // A failure is cached too, so it is not attempted again for the same solution. The facts
        // are reset along with the lines, or the graph would keep those of an earlier equation.
        m_lines = std::vector<Line> { line(std::string(kStepsFailed)) };
        m_facts = {};
    }
}

const std::vector<Line> &LastSolution::Lines()
{
    // The reference points into the cache, so it must not be kept across a later call to Follow(),
    // which discards the lines.
    explain();
    return *m_lines;
}

const Facts &LastSolution::GraphFacts()
{
    // The facts may still belong to the previous solution until this has run.
    explain();
    return m_facts;
}

} // namespace lesson
