#include "ColourConversions.h"

// Converts between colour numbers, which hold red in the low byte, and "#RRGGBB" by reversing the
// order of the byte pairs.
QString colourNumberToHex(std::int32_t colour)
{
    QString digits = QString::number(static_cast<std::uint32_t>(colour), 16).toUpper();
    // For example, 0xFF8040 prints as "FF8040" and comes out as "#4080FF".
    digits = digits.size() >= 6 ? digits.left(6) : digits.rightJustified(6, QLatin1Char('0'));
    return QLatin1Char('#') + digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The two characters at `from`, read as far as they are hex digits.
int leadingHex(const QString &text, qsizetype from)
{
    int value = 0;
    // "#4G..." reads the red part as 4, because the read stops at 'G'.
    for (qsizetype i = from; i < from + 2 && i < text.size(); ++i) {
        const int digit = hexDigit(text.at(i).unicode());
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::int32_t hexToColourNumber(const QString &hex)
{
    // "#4080FF" gives 0x40 + 256 * 0x80 + 65536 * 0xFF, which is 0xFF8040 again.
    return leadingHex(hex, 1) + 256 * leadingHex(hex, 3) + 65536 * leadingHex(hex, 5);
}
