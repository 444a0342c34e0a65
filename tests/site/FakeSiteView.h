/*
 * A view for the constructor tests that has no window: each setter stores its value in a map keyed
 * by box, list, swatch, tab, pane or button, and the getters read those maps back, so the logic
 * can read what it wrote. The tests read the public maps and flags directly. CountingDisplay
 * counts how often a document is shown and whether every showing routed all clicks.
 */
#pragma once

#include "DocumentDisplay.h"
#include "SiteConstructorView.h"

#include <QMap>

// The constructor window without a display: remembers what the logic put into each
// control. Swatches start at the button-face system colour, as the real ones do.
class FakeSiteView final : public SiteConstructorView {
public:
    void setBoxText(SiteTextBox box, const QString &text) override { boxes[box] = text; }
    QString boxText(SiteTextBox box) const override { return boxes.value(box); }
    void setListText(SiteSizeList list, const QString &text) override { lists[list] = text; }
    QString listText(SiteSizeList list) const override { return lists.value(list); }
    void setSwatchColour(SiteSwatch swatch, std::int32_t colour) override { swatches[swatch] = colour; }
    std::int32_t swatchColour(SiteSwatch swatch) const override
    {
        // A swatch the logic never set reads back as this starting value, not as zero.
        return swatches.value(swatch, static_cast<std::int32_t>(0x8000000F));
    }
    void setTabFace(int tab, FaceRgb face) override { tabFaces[tab] = face; }
    void setPaneVisible(int pane, bool visible) override { panes[pane] = visible; }
    void setHelpVisible(bool visible) override { helpVisible = visible; }
    void setPaletteVisible(bool visible) override { paletteVisible = visible; }
    void setSelectorFace(int button, FaceRgb face) override { selectorFaces[button] = face; }
    void setButtonPaneHeading(const QString &text) override { buttonHeading = text; }

    // Panes shown, in order.
    QList<int> visiblePanes() const
    {
        QList<int> shown;
        for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
            if (it.value())
                shown << it.key();
        }
        return shown;
    }

    QMap<SiteTextBox, QString> boxes;
    QMap<SiteSizeList, QString> lists;
    QMap<SiteSwatch, std::int32_t> swatches;
    QMap<int, FaceRgb> tabFaces;
    QMap<int, bool> panes;
    QMap<int, FaceRgb> selectorFaces;
    QString buttonHeading;
    // Both start shown, so a test sees them hidden only after the logic has hidden them.
    bool helpVisible = true;
    bool paletteVisible = true;
};

class CountingDisplay final : public DocumentDisplay {
public:
    void showDocument(const ClickRouting &routing) override
    {
        ++shown;
        // Once any showing leaves a click unrouted, this stays false for the rest of the test.
        allClicksRouted = allClicksRouted && routing.routesAll();
    }
    int shown = 0;
    bool allClicksRouted = true;
};
