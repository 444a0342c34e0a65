#pragma once

#include "FakeSiteView.h"
#include "SitePageProbe.h"

#include "HtmlDocument.h"
#include "ColourConversions.h"
#include "SiteConstructor.h"
#include "SitePalette.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"

inline constexpr std::int32_t kNavy = 0x800000; // #000080

inline int cellOf(const QString &hex)
{
    for (int cell = 0; cell < SitePalette::cellCount; ++cell) {
        if (RGB2Hex(SitePalette::colour(cell)) == hex)
            return cell;
    }
    return -1;
}

// One constructor window's logic with its fakes, in a program folder of its own.
struct Constructor {
    explicit Constructor(const QString &folder, ProjectSettings given = defaultProjectSettings())
        : settings(std::move(given))
        , logic(view, preview, previewDisplay, help, helpDisplay, settings, notifier, folder)
    {
    }
    QString page(const QString &where) { return pageValue(preview, where); }
    void pick(SiteSwatch swatch, const QString &hex)
    {
        logic.swatchClicked(swatch);
        logic.paletteCellClicked(cellOf(hex));
    }

    FakeSiteView view;
    HtmlDocument preview;
    HtmlDocument help;
    CountingDisplay previewDisplay;
    CountingDisplay helpDisplay;
    ProjectSettings settings;
    RecordingNotifier notifier;
    SiteConstructor logic;
};

inline const QString kTemplateEmail = QStringLiteral("vash-email@example.com");

