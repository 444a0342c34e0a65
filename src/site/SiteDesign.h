#pragma once

#include <QString>

#include <array>

// One advertising button at the foot of the site page, as the participant designed it
// (its record once called RecButton).
// Colours are "#RRGGBB" texts; an empty colour means the element has none.
struct AdvertisingButton {
    QString text;         // caption, the text of fRecN
    QString link;         // href of the button's anchor
    QString textColour;   // color of fRecN
    QString textSize;     // size of fRecN (HTML font size)
    QString buttonColour; // bgcolor of tRecN
    QString lightEdge;    // bordercolorlight of tRecN
    QString darkEdge;     // bordercolordark of tRecN

    bool operator==(const AdvertisingButton &) const = default;
};

// Everything the participant designs, as texts (sizes and colours included). The page
// is rebuilt from these values, so they must always match what the preview shows.
struct SiteDesign {
    static constexpr int kFirstButton = 1;
    static constexpr int kLastButton = 4;

    QString headingText;      // NazvaText: text of Nazva, and the page title
    QString headingSize;      // NazvaSize: points
    QString headingColour;    // NazvaColor
    QString glowStrength;     // NazvaGlowWight
    QString glowColour;       // NazvaGlowColor
    QString mainText;         // YourText1Text
    QString mainTextSize;     // YourText1Size: HTML font size 1..7
    QString mainTextColour;   // YourText1Color
    QString extraText;        // YourText2Text
    QString extraTextSize;    // YourText2Size
    QString extraTextColour;  // YourText2Color
    QString email;            // Email: both e-mail anchors
    QString downloadLink;     // DownloadLink: href of the download anchor
    QString description;      // Description: the description meta element
    QString keywords;         // KeyWords: the keywords meta element
    QString background;       // BgColor: the body's bgcolor
    QString frameBorder;      // FrameBorder: border of TABLE1
    QString frameColourLight; // FrameColorLight: outer edge of TABLE1
    QString frameColourDark;  // FrameColorDark: inner edge of TABLE1

    // The advertising buttons 1 to 4; entry 0 is kept only so numbers match the buttons.
    std::array<AdvertisingButton, kLastButton + 1> buttons;

    static bool isButton(int n) { return n >= kFirstButton && n <= kLastButton; }
    AdvertisingButton &button(int n) { return buttons[static_cast<std::size_t>(n)]; }
    const AdvertisingButton &button(int n) const { return buttons[static_cast<std::size_t>(n)]; }

    bool operator==(const SiteDesign &) const = default;
};
