// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The same aimed cases on every CPU, reduced to one digest per kind. The
// digests were taken from the x87 on x86-64: a CPU whose rounding differs
// anywhere in a kind fails that kind. rounding_paths_test.cpp shows where,
// case by case, on x86.
#include "extended_cases.h"
#include "separator_fixture.h"

#include "solver/errors.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"

#include <cstdint>
#include <functional>
#include <string>

using solver::Extended;

namespace {

constexpr long kCases = 20000;

// FNV-1a, 64 bits: the same on every CPU and byte order.
class Digest
{
public:
    void add(std::uint64_t word)
    {
        for (int i = 0; i < 8; ++i)
            addByte(static_cast<unsigned char>(word >> (8 * i)));
    }
    void add(Extended value)
    {
        add(value.Significand());
        add(value.SignAndExponent());
    }
    void add(const std::string &text)
    {
        for (char ch : text)
            addByte(static_cast<unsigned char>(ch));
        addByte(0);
    }
    std::uint64_t value() const { return m_hash; }

private:
    void addByte(unsigned char byte)
    {
        m_hash ^= byte;
        m_hash *= 0x100000001B3ULL;
    }
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

// A result or the error it raised, as the program would meet it.
void addOutcome(Digest &digest, const std::function<Extended()> &operation)
{
    try {
        const Extended result = operation();
        // Not-a-numbers never come out; the payload would differ by CPU.
        digest.add(result);
    } catch (const solver::ESolverError &error) {
        digest.add(error.Message());
    }
}

std::uint64_t binaryDigest(Extended (*operation)(Extended, Extended), std::uint64_t seed)
{
    cases::CaseSource source(seed);
    Digest digest;
    for (long i = 0; i < kCases; ++i) {
        Extended left = source.operand();
        Extended right = source.coin() ? source.partner(left) : source.operand();
        if (source.oneIn(8))
            source.tiePair(left, right);
        addOutcome(digest, [&] { return operation(left, right); });
    }
    return digest.value();
}

// A coefficient text as a person types it: a comma, maybe an exponent.
std::string coefficientText(cases::CaseSource &source)
{
    std::string text = source.oneIn(3) ? "-" : "";
    const std::uint64_t digits = 1 + source.below(source.oneIn(4) ? 30 : 6);
    const std::uint64_t comma = source.below(digits + 1);
    for (std::uint64_t i = 0; i < digits; ++i) {
        if (i == comma)
            text += ',';
        text += static_cast<char>('0' + source.below(10));
    }
    if (source.oneIn(5))
        text += "e" + std::to_string(static_cast<long>(source.below(4000)) - 2000);
    return text;
}

class TextControls : public solver::QuadraticControls
{
public:
    std::string a, b, c;
    Digest *digest = nullptr;
    std::string Edit1Text() const override { return a; }
    std::string Edit2Text() const override { return b; }
    std::string Edit3Text() const override { return c; }
    void SetEdit4Text(const std::string &text) override { digest->add(text); }
    void SetLabel6Text(const std::string &text) override { digest->add(text); }
    void SetLabel7Text(const std::string &text) override { digest->add(text); }
    void SetLabel8Text(const std::string &text) override { digest->add(text); }
};

} // namespace

using SameResultsEverywhere = CommaSeparator;

TEST_F(SameResultsEverywhere, Arithmetic)
{
    // clang-format off
    EXPECT_EQ(binaryDigest(solver::Multiply, 1), 0xC89F9D8872523CA5ULL) << "products";
    EXPECT_EQ(binaryDigest(solver::Add,      2), 0xB56DF10CA68AC26EULL) << "sums";
    EXPECT_EQ(binaryDigest(solver::Subtract, 3), 0xCBA5753CA1B3FC08ULL) << "differences";
    EXPECT_EQ(binaryDigest(solver::Divide,   4), 0x1F94BA2A51F60455ULL) << "quotients";
    // clang-format on
    cases::CaseSource source(5);
    Digest roots;
    for (long i = 0; i < kCases; ++i) {
        const Extended value = source.operand();
        addOutcome(roots, [&] { return solver::SquareRoot(value); });
    }
    EXPECT_EQ(roots.value(), 0x97A18100D39A6E2AULL) << "square roots";
}

TEST_F(SameResultsEverywhere, ParsedCoefficients)
{
    // The aimed decimal texts, written in the field's own grammar.
    cases::CaseSource source(6);
    Digest digest;
    for (long i = 0; i < kCases / 4; ++i) {
        std::string text = source.decimalText();
        const std::size_t e = text.find('e');
        const long exponent = std::stol(text.substr(e + 1));
        if (exponent < -4999 || exponent > 4999) // beyond the grammar's exponent: a fraction instead
            continue;
        addOutcome(digest, [&] { return solver::ParseCoefficient(text); });
    }
    for (long i = 0; i < kCases; ++i) {
        const std::string text = coefficientText(source);
        addOutcome(digest, [&] { return solver::ParseCoefficient(text); });
    }
    EXPECT_EQ(digest.value(), 0x8B8EA61F07766F5BULL);
}

TEST_F(SameResultsEverywhere, ResultTexts)
{
    cases::CaseSource source(7);
    Digest digest;
    for (long i = 0; i < kCases; ++i) {
        const Extended value = source.coin() ? source.digitsValue() : source.operand();
        digest.add(solver::FormatResultNumber(source.coin() ? value.Negated() : value));
    }
    EXPECT_EQ(digest.value(), 0x4A6DE96184B6AA3DULL);
}

TEST_F(SameResultsEverywhere, ComputeActions)
{
    cases::CaseSource source(8);
    Digest digest;
    TextControls controls;
    controls.digest = &digest;
    for (long i = 0; i < kCases; ++i) {
        controls.a = coefficientText(source);
        controls.b = coefficientText(source);
        controls.c = coefficientText(source);
        try {
            solver::SolveQuadratic(controls);
        } catch (const solver::ESolverError &error) {
            digest.add(error.Message());
        }
    }
    EXPECT_EQ(digest.value(), 0x14EF6DEE02051010ULL);
}
