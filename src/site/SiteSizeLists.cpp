/*
 * Builds the entries of each size list once, as decimal strings. It also tells which text a list
 * shows first and whether a text is one of its entries. The three text-size lists share the font
 * sizes 1 to 7.
 */
#include "SiteSizeLists.h"

namespace {

// Turns the numbers into decimal strings in the given order, with no padding, so 6 becomes "6".
QStringList numbers(std::initializer_list<int> values)
{
    QStringList list;
    for (const int v : values)
        list << QString::number(v);
    return list;
}

} // namespace

namespace SiteSizeLists {

const QStringList &entries(SiteSizeList list)
{
    // Function-local statics are built on the first call and then live on, so the returned
    // reference stays valid for the rest of the program.
    static const QStringList heading = numbers({6,  8,  10, 12, 14,  16,  18,  22,  28,  32,  36,  42,  48,
                                                56, 64, 72, 88, 100, 120, 140, 160, 180, 200, 220, 240, 260});
    static const QStringList glow =
        numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 22, 28, 32, 36, 42, 48, 56, 64});
    static const QStringList fontSizes = numbers({1, 2, 3, 4, 5, 6, 7});
    static const QStringList frame = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 22, 28, 32, 36});
    switch (list) {
    case SiteSizeList::HeadingSize:
        return heading;
    case SiteSizeList::GlowStrength:
        return glow;
    case SiteSizeList::FrameBorder:
        return frame;
    case SiteSizeList::MainTextSize:
    case SiteSizeList::ExtraTextSize:
    case SiteSizeList::ButtonTextSize:
        break;
    }
    return fontSizes;
}

QString firstText(SiteSizeList list)
{
    switch (list) {
    case SiteSizeList::HeadingSize:
        return QStringLiteral("42");
    case SiteSizeList::GlowStrength:
        return QStringLiteral("10");
    case SiteSizeList::FrameBorder:
        return QStringLiteral("5");
    case SiteSizeList::MainTextSize:
    case SiteSizeList::ExtraTextSize:
    case SiteSizeList::ButtonTextSize:
        break;
    }
    // Each first text is itself an entry of its list: 42, 10, 5 and 3.
    return QStringLiteral("3");
}

bool isEntry(SiteSizeList list, const QString &text)
{
    // This is an exact string match, so "08" or " 8" is not an entry even though it reads as 8.
    return entries(list).contains(text);
}

} // namespace SiteSizeLists
