#include "solver/decimal_separator.h"

namespace solver {

namespace {

std::string &separatorStorage()
{
    static std::string separator = ".";
    return separator;
}

// Length of the well-formed UTF-8 sequence at the start of text, 0 if there
// is none.
std::size_t leadingCharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[i]);
        if ((continuation & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

void SetDecimalSeparator(std::string_view localeDecimalPoint)
{
    const std::size_t length = leadingCharacterLength(localeDecimalPoint);
    separatorStorage()
            = length == 0 ? std::string(".") : std::string(localeDecimalPoint.substr(0, length));
}

const std::string &DecimalSeparator()
{
    return separatorStorage();
}

} // namespace solver
