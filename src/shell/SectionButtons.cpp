/*
 * Holds the fixed table of the fifteen section buttons, built once on first use, with lookups over
 * it; the page helper fills in the values most buttons share.
 */
#include "SectionButtons.h"

namespace SectionButtons {

namespace {

constexpr RgbColour kYellow{255, 255, 0};
constexpr RgbColour kGreen{0, 192, 0};
constexpr RgbColour kPaleGreen{192, 255, 192};

// Gives a yellow ShowPage button at the common width of 1335 and, unless overridden, a height of
// 320; only button 1 passes 435.
SectionButton page(int index, const QString &caption, int top, const QString &name, int height = 320)
{
    return {index, caption, top, 1335, height, kYellow, SectionAction::ShowPage, name, {}};
}

} // namespace

const std::array<SectionButton, kCount> &all()
{
    // A function-local static, so the table is built on the first call and the same array is
    // returned afterwards. Its order is top to bottom, not by index, which is why 16 comes before
    // 13 and 15 is last.
    static const std::array<SectionButton, kCount> buttons = {{
        page(1, QStringLiteral("О  проекте"), 150, QStringLiteral("main_infa.htm"), 435),
        page(2, QStringLiteral("О WebMoney"), 1200, QStringLiteral("webmoney.htm")),
        page(3, QStringLiteral("Заработать"), 1560, QStringLiteral("earn.htm")),
        page(4, QStringLiteral("Что дальше"), 1920, QStringLiteral("next.htm")),
        page(5, QStringLiteral("Бонусы!"), 2280, QStringLiteral("bonux.htm")),
        page(6, QStringLiteral("Свой сайт"), 2880, QStringLiteral("your-site.htm")),
        {7,
         QStringLiteral("Создать сайт!"),
         3240,
         1335,
         320,
         kYellow,
         SectionAction::SiteConstructor,
         QStringLiteral("your-site.htm"),
         {}},
        {8, QStringLiteral("Создать EMail"), 3600, 1335, 320, kYellow, SectionAction::LetterWindow, {}, {}},
        page(9, QStringLiteral("САР"), 3960, QStringLiteral("SAP.htm")),
        {11, QStringLiteral("Софт"), 4320, 1335, 320, kYellow, SectionAction::OpenLink, {}, QStringLiteral("soft")},
        page(12, QStringLiteral("Вопросы?"), 5295, QStringLiteral("FAQ.htm")),
        page(14, QStringLiteral("Полезности"), 5640, QStringLiteral("goods.htm")),
        {16,
         QStringLiteral("Перепрограммировать"),
         6000,
         1935,
         435,
         kGreen,
         SectionAction::ShowPage,
         QStringLiteral("pm.htm"),
         {}},
        {13, kBannerOnCaption, 6600, 1935, 320, kYellow, SectionAction::BannerSwitch, {}, {}},
        {15, QString(), 6960, 1935, 915, kPaleGreen, SectionAction::OpenLink, {}, QStringLiteral("earn"), true},
    }};
    return buttons;
}

// A linear scan over the fifteen entries; index 10, which has no button, or any other unknown
// index gives nullptr.
const SectionButton *find(int index)
{
    for (const SectionButton &button : all()) {
        if (button.index == index)
            return &button;
    }
    return nullptr;
}

bool routesClicks(int index)
{
    // These are the two ShowPage buttons whose pages, earn.htm and pm.htm, take clicks; any other
    // index gives false.
    return index == 3 || index == 16;
}

} // namespace SectionButtons
