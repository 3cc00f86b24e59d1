// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/error_text.h"

#include "forms/utf8.h"

#include "solver/errors.h"

#include <vector>

namespace forms {

namespace {

// The first and the last `kept` characters of the text around "…".
std::vector<char32_t> keepEnds(const std::vector<char32_t> &text, std::size_t kept)
{
    std::vector<char32_t> result(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept));
    result.push_back(U'…');
    result.insert(result.end(), text.end() - static_cast<std::ptrdiff_t>(kept), text.end());
    return result;
}

// The message of a conversion error, its quoted field text shortened in the
// middle just enough for the message to fit in `widest` pixels.
std::string fittingConvertMessage(const solver::EConvertError &error, const TextWidth &width,
                                  int widest)
{
    const std::vector<char32_t> fieldText = CodePoints(WithControlPictures(error.FieldText()));
    auto messageKeeping = [&](std::size_t kept) {
        const std::string shown
                = kept * 2 >= fieldText.size() ? Utf8(fieldText) : Utf8(keepEnds(fieldText, kept));
        return WithClosingPeriod(solver::EConvertError::MessageFor(shown));
    };
    std::string message = messageKeeping(fieldText.size());
    if (width(message) <= widest)
        return message;
    // The largest number of characters kept at each end that still fits.
    std::size_t fits = 0, tooMany = (fieldText.size() + 1) / 2;
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (width(messageKeeping(middle)) <= widest)
            fits = middle;
        else
            tooMany = middle;
    }
    return messageKeeping(fits);
}

} // namespace

std::string WithClosingPeriod(std::string message)
{
    const std::vector<char32_t> characters = CodePoints(message);
    if (!characters.empty() && characters.back() > U'.')
        message += '.';
    return message;
}

std::string WithControlPictures(const std::string &text)
{
    std::vector<char32_t> characters = CodePoints(text);
    for (char32_t &ch : characters) {
        if (ch < 0x20)
            ch = 0x2400 + ch;
        else if (ch == 0x7F)
            ch = 0x2421;
    }
    return Utf8(characters);
}

std::string ShownErrorMessage(const std::exception &error, const TextWidth &width, int widest)
{
    if (const auto *convertError = dynamic_cast<const solver::EConvertError *>(&error))
        return fittingConvertMessage(*convertError, width, widest);
    if (const auto *solverError = dynamic_cast<const solver::ESolverError *>(&error))
        return WithClosingPeriod(WithControlPictures(solverError->Message()));
    return WithClosingPeriod(WithControlPictures(error.what()));
}

} // namespace forms
