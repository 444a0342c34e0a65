#pragma once

#include <QString>

#include <cstdint>

// The site constructor's window as its logic sees it: the controls it fills and reads,
// named for what they hold. The original control names stay as the widgets' objectName.
// Putting a value in through this interface never reports an edit back.

enum class SiteTextBox {
    HeadingText,   // Text1(0)
    MainText,      // Text1(1)
    ExtraText,     // Text1(2)
    Description,   // Text1(3)
    Keywords,      // Text1(4)
    ButtonCaption, // Text1(5)
    ButtonLink,    // Text1(6)
    FolderName,    // Text1(8)
    Email,         // Text2(0)
    DownloadLink,  // Text2(1)
};

enum class SiteSizeList {
    HeadingSize,    // Combo1(0)
    GlowStrength,   // Combo1(1)
    MainTextSize,   // Combo1(2)
    ExtraTextSize,  // Combo1(3)
    FrameBorder,    // Combo1(4)
    ButtonTextSize, // Combo1(5)
};

// The colour swatches, numbered as Label3(i); there is no swatch 5.
enum class SiteSwatch {
    HeadingColour = 0,
    GlowColour = 1,
    MainTextColour = 2,
    ExtraTextColour = 3,
    FrameLight = 4,
    Background = 6,
    FrameDark = 7,
    ButtonTextColour = 8,
    ButtonColour = 9,
    ButtonDarkEdge = 10,  // captioned "7.6. Цвет светлой грани:"
    ButtonLightEdge = 11, // captioned "7.7. Цвет темной грани:"
};

// A plain 0xRRGGBB value for control faces, so the logic needs no GUI types.
using FaceRgb = std::uint32_t;

class SiteConstructorView {
public:
    virtual ~SiteConstructorView() = default;

    virtual void setBoxText(SiteTextBox box, const QString &text) = 0;
    virtual QString boxText(SiteTextBox box) const = 0;
    // The text shown in a list's box; entries are fixed by the window.
    virtual void setListText(SiteSizeList list, const QString &text) = 0;
    virtual QString listText(SiteSizeList list) const = 0;
    // Colour numbers as the original controls carry them (red in the lowest byte).
    virtual void setSwatchColour(SiteSwatch swatch, std::int32_t colour) = 0;
    virtual std::int32_t swatchColour(SiteSwatch swatch) const = 0;

    virtual void setTabFace(int tab, FaceRgb face) = 0;         // BB(0..8)
    virtual void setPaneVisible(int pane, bool visible) = 0;    // frmOpt(0..7)
    virtual void setHelpVisible(bool visible) = 0;              // WBhelp
    virtual void setPaletteVisible(bool visible) = 0;           // Frame1
    virtual void setSelectorFace(int button, FaceRgb face) = 0; // Command1(1..4)
    virtual void setButtonPaneHeading(const QString &text) = 0; // Label1(6)
};
