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

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

inline constexpr std::int32_t kNavy = 0x800000; // #000080

inline int cellOf(const QString &hex)
{
    for (int cell = 0; cell < SitePalette::cellCount; ++cell) {
        if (colourNumberToHex(SitePalette::colour(cell)) == hex)
            return cell;
    }
    return -1;
}

// One constructor window's logic with its fakes, in a program folder of its own, where
// it writes "cur.htm" (or through the program's one `currentPage`, when given).
struct Constructor {
    explicit Constructor(const QString &folder, CurrentPageFile *programsCurrentPage = nullptr,
                         ProjectSettings given = defaultProjectSettings())
        : settings(std::move(given))
        , ownCurrentPage(WorkingFolder(folder), notifier)
        , logic(view, preview, previewDisplay, help, helpDisplay, settings, notifier,
                programsCurrentPage ? *programsCurrentPage : ownCurrentPage, WorkingFolder(folder))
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

// Every test function gets the logic afresh, loaded, in an empty program folder of its own.
class ConstructorTestCase : public QObject {
    Q_OBJECT

protected:
    // Called after the load, before each test function.
    virtual void opened(Constructor &) {}

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Constructor> m_site;

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_site = std::make_unique<Constructor>(m_folder->path());
        m_site->logic.load();
        opened(*m_site);
    }

    void cleanup()
    {
        m_site.reset();
        m_folder.reset();
    }
};

// One edit of the participant, for data rows: the control it goes through, given its value.
using ConstructorEdit = std::function<void(Constructor &, const QString &)>;
Q_DECLARE_METATYPE(ConstructorEdit)

inline ConstructorEdit typedInto(SiteTextBox box)
{
    return [box](Constructor &s, const QString &text) { s.logic.textEdited(box, text); };
}

inline ConstructorEdit chosenIn(SiteSizeList list)
{
    return [list](Constructor &s, const QString &size) { s.logic.sizeChosen(list, size); };
}

inline ConstructorEdit pickedFor(SiteSwatch swatch)
{
    return [swatch](Constructor &s, const QString &hex) { s.pick(swatch, hex); };
}

// The design value an edit should land in.
using DesignField = QString SiteDesign::*;
using ButtonField = QString AdvertisingButton::*;
Q_DECLARE_METATYPE(DesignField)
Q_DECLARE_METATYPE(ButtonField)
