// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/console_fallback.h"

#include "solver/utf8.h"

#include <array>
#include <optional>
#include <utility>

namespace cli {

namespace {

// The ASCII a superscript stands for: "⁰" -> '0', "⁻" -> '-'; none for another character.
std::optional<char> superscript(char32_t c)
{
    // ¹, ² and ³ have code points far from the other superscript digits, so they need cases of
    // their own.
    switch (c) {
    case U'⁰': return '0';
    case U'¹': return '1';
    case U'²': return '2';
    case U'³': return '3';
    case U'⁺': return '+';
    case U'⁻': return '-';
    default: break;
    }
    // ⁴ to ⁹ are consecutive code points, so the distance from ⁴ gives the digit: ⁷ is 3 past it,
    // and '4' + 3 is '7'.
    if (c >= U'⁴' && c <= U'⁹')
        return static_cast<char>('4' + (c - U'⁴'));
    return std::nullopt;
}

std::optional<char> subscript(char32_t c)
{
    if (c >= U'₀' && c <= U'₉')
        return static_cast<char>('0' + (c - U'₀'));
    return std::nullopt;
}

// The size must grow with the list: one entry too many does not compile, and a size too large
// leaves pairs with a null text.
constexpr std::array<std::pair<char32_t, const char *>, 19> kOthers { {
        { U'−', "-" },  { U'√', "sqrt" }, { U'±', "+-" }, { U'≈', "~" },  { U'·', "*" },
        { U'⋅', "*" },  { U'«', "\"" },   { U'»', "\"" }, { U'—', "-" },  { U'–', "-" },
        { U'…', "..." }, { U'⇒', "=>" },  { U'≠', "!=" }, { U'×', "x" },  { U'÷', "/" },
        { U'→', "->" }, { U'←', "<-" },   { U'✓', "+" },  { U'✗', "x" },
} };

// Null means that the character has no replacement; an empty string is a replacement too, and
// drops the character.
const char *other(char32_t c)
{
    if (c == U'\u00A0')
        return " ";
    if (c == U'\u2060')
        return "";
    for (const auto &[character, ascii] : kOthers)
        if (character == c)
            return ascii;
    return nullptr;
}

struct Character
{
    char32_t value = 0;
    std::string_view bytes;
};

// The character at the start of text; a malformed byte stands for itself.
Character first(std::string_view text)
{
    const std::size_t length = solver::WellFormedLength(text);
    // The value 0 matches no table, so a malformed byte is copied unchanged, and taking exactly
    // one byte keeps the caller's loop moving.
    if (length == 0)
        return { 0, text.substr(0, 1) };
    return { solver::DecodeWellFormed(text, length), text.substr(0, length) };
}

} // namespace

std::string ConsoleFallback(std::string_view utf8, const std::function<bool(char32_t)> &hasGlyph)
{
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const Character c = first(utf8);
        if (superscript(c.value)) {
            // The whole run: "10⁻²¹" is "10^-21" or stays, never "10^-²¹".
            std::string power, real;
            bool drawable = true;
            for (std::string_view rest = utf8; !rest.empty(); ) {
                const Character s = first(rest);
                const std::optional<char> ascii = superscript(s.value);
                if (!ascii)
                    break;
                // Both spellings of the run are collected side by side, since a glyph may turn out
                // to be missing only at its last character.
                power += *ascii;
                real += s.bytes;
                drawable = drawable && hasGlyph(s.value);
                rest.remove_prefix(s.bytes.size());
            }
            shown += drawable ? real : "^" + power;
            // The run is skipped by its UTF-8 bytes, not its characters: "⁻²¹" is 3 + 2 + 2 = 7
            // bytes, though its power "-21" has 3.
            utf8.remove_prefix(real.size());
            continue;
        }
        // The table is looked up before the font, so hasGlyph is not asked about ordinary letters.
        if (const std::optional<char> digit = subscript(c.value); digit && !hasGlyph(c.value))
            shown += *digit;
        else if (const char *ascii = other(c.value); ascii && !hasGlyph(c.value))
            shown += ascii;
        else
            shown += c.bytes;
        utf8.remove_prefix(c.bytes.size());
    }
    return shown;
}

} // namespace cli
