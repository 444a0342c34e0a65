#pragma once

#include <QString>

#include <array>

// What a section button does when pressed.
enum class SectionAction {
    ShowPage,        // its page in the page view
    SiteConstructor, // the site constructor window, then its page
    LetterWindow,    // the letter window; no page
    OpenLink,        // "http://" + a setting in the browser; no page
    BannerSwitch,    // the banner rotation off or on; no page
};

// A button's face colour, 0 to 255 each; the windows turn it into their own colour type.
struct RgbColour {
    int red;
    int green;
    int blue;
    friend bool operator==(const RgbColour &, const RgbColour &) = default;
};

// One button of the section menu; positions and sizes in twips.
struct SectionButton {
    int index;
    QString caption; // button 15's is set at start-up
    int top;
    int width;
    int height;
    RgbColour colour;
    SectionAction action;
    QString page;       // for ShowPage and SiteConstructor
    QString settingKey; // for OpenLink
    bool bold = false;
};

namespace SectionButtons {

constexpr int kLeft = 80;
constexpr int kCount = 15;

// Top to bottom; indices 1 to 16 without 10.
const std::array<SectionButton, kCount> &all();
// The button with `index`, or nullptr.
const SectionButton *find(int index);

// The pages whose clicks go to the program once shown.
bool routesClicks(int index);

inline const QString kBannerOnCaption = QStringLiteral("Выключить баннер>>");
inline const QString kBannerOffCaption = QStringLiteral("Включить баннер>>>");

} // namespace SectionButtons
