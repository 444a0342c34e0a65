#pragma once

#include "ButtonEditor.h"
#include "SiteConstructorView.h"
#include "SiteDesign.h"
#include "SitePage.h"
#include "WorkingFolder.h"

#include <QString>

#include <optional>

class CurrentPageFile;
class DocumentDisplay;
class HtmlDocument;
class UserDialogs;
struct ProjectSettings;

// The site constructor window's logic. The window forwards its events here and shows
// what it is told; the preview's document is the site page itself, and every edit goes
// to that document and to the design at once, so a rebuild of the page loses nothing.
class SiteConstructor final {
public:
    static constexpr int kTabCount = 9; // BB(0..8)
    static constexpr int kHelpTab = 8;
    static constexpr int kButtonsTab = 6;
    static constexpr FaceRgb kTabFace = 0xFFFFC0;         // RGB (255, 255, 192)
    static constexpr FaceRgb kSelectedTabFace = 0xFFE0C0; // RGB (255, 224, 192)
    // The system colour of button faces, which the heading swatches carry before the
    // design is first read; it converts to "#000080".
    static constexpr std::int32_t kButtonFaceColour = static_cast<std::int32_t>(0x8000000F);

    SiteConstructor(SiteConstructorView &view, HtmlDocument &preview, DocumentDisplay &previewDisplay,
                    HtmlDocument &help, DocumentDisplay &helpDisplay, const ProjectSettings &settings,
                    UserDialogs &dialogs, CurrentPageFile &currentPage, const WorkingFolder &workingFolder);
    SiteConstructor(const SiteConstructor &) = delete;
    SiteConstructor &operator=(const SiteConstructor &) = delete;

    // Form_Load: prepare(), then fill().
    void load();
    // The first half of Form_Load: the template and the help page made with the settings;
    // the participant hears when settings name each other too often to fill them in.
    void prepare();
    // The second half: the template written to "cur.htm", unless another window handed
    // in its page since prepare() (that one came later and stays the last); every control
    // back to its first state, the design read from the template into the controls, the
    // preview and the help page handed to their views. A window calls it once it is on
    // the screen and before it is first drawn. It prepares first when that was not done
    // since the last fill.
    void fill();
    // BB_Click(tab)
    void tabClicked(int tab);
    // Text1_Change / Text2_Change: the box's text is `text`.
    void textEdited(SiteTextBox box, const QString &text);
    // Combo1_Click: `entry` chosen from the list.
    void sizeChosen(SiteSizeList list, const QString &entry);
    // Label3_Click: opens the palette for that swatch.
    void swatchClicked(SiteSwatch swatch);
    // Label1_Click on palette cell 0..46, top to bottom.
    void paletteCellClicked(int cell);
    // Command1_Click(1..4)
    void buttonSelected(int button);
    // Command3_Click, "КОМПИЛИРОВАТЬ!"
    void compileClicked();
    // The close box: whether the window may go. A design changed since the window opened
    // or since the site was last written is lost with it, so the participant is asked.
    bool mayClose();

    static const QString kCloseQuestion;

    const SiteDesign &design() const { return m_design; }
    // The design differs from the one the window opened on or last wrote.
    bool hasUnwrittenChanges() const { return m_design != m_writtenDesign; }
    const QString &siteHtml() const { return m_siteHtml; }     // SiteHtml
    SiteSwatch activeSwatch() const { return m_activeSwatch; } // activcol
    bool isPaletteOpen() const { return m_paletteOpen; }
    int selectedButton() const { return m_buttons.selectedButton(); } // nBut
    int markedSelector() const { return m_buttons.markedSelector(); } // RecLastIndex
    int selectedTab() const { return m_selectedTab; }

private:
    void resetControls();
    void prepareTemplate();
    void writeCurrentPage();
    void rebuildPreview();
    void applyColour(SiteSwatch swatch, const QString &colour);

    SiteConstructorView &m_view;
    HtmlDocument &m_preview;
    DocumentDisplay &m_previewDisplay;
    HtmlDocument &m_help;
    DocumentDisplay &m_helpDisplay;
    const ProjectSettings &m_settings;
    UserDialogs &m_dialogs;
    CurrentPageFile &m_currentPage;
    WorkingFolder m_workingFolder;

    SiteDesign m_design;
    SiteDesign m_writtenDesign; // as opened, or as last written
    SitePage m_page;
    ButtonEditor m_buttons;
    QString m_siteHtml;
    std::optional<QString> m_helpPage; // prepared, not yet handed to its view
    bool m_prepared = false;
    quint64 m_pagesBeforePrepare = 0; // CurrentPageFile::pagesHandedIn() then
    SiteSwatch m_activeSwatch = SiteSwatch::HeadingColour;
    bool m_paletteOpen = false;
    int m_selectedTab = 0;
};
