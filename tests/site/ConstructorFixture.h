#pragma once

#include "FakeSiteView.h"
#include "SitePageProbe.h"

#include "CurrentPageFile.h"
#include "HtmlDocument.h"
#include "ColourConversions.h"
#include "SiteConstructor.h"
#include "SitePalette.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"

#include <QDir>

inline constexpr std::int32_t kNavy = 0x800000; // #000080

inline int cellOf(const QString &hex)
{
    for (int cell = 0; cell < SitePalette::cellCount; ++cell) {
        if (RGB2Hex(SitePalette::colour(cell)) == hex)
            return cell;
    }
    return -1;
}

// One constructor window's logic with its fakes, in a program folder of its own, where
// it writes "cur.htm" (or through the program's one `currentPage`, when given).
struct Constructor {
    explicit Constructor(const QString &folder, CurrentPageFile *programsCurrentPage = nullptr)
        : settings(defaultProjectSettings())
        , ownCurrentPage(QDir(folder).filePath(QStringLiteral("cur.htm")), notifier)
        , logic(view, preview, previewDisplay, help, helpDisplay, settings, notifier,
                programsCurrentPage ? *programsCurrentPage : ownCurrentPage, folder)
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
    CurrentPageFile ownCurrentPage;
    SiteConstructor logic;
};

inline const QString kTemplateEmail = QStringLiteral("vash-email@example.com");

