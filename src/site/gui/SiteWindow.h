#pragma once

#include "SiteConstructorView.h"
#include "SiteControls.h"

#include <QWidget>

#include <map>
#include <memory>

class CurrentPageFile;
class PageView;
class PaletteFrame;
class SiteConstructor;
class UserDialogs;
class WorkingFolder;
struct ProjectSettings;

// frmSite, the site constructor's window: the preview WB (and the help view WBhelp in
// its place) above the row of nine tabs BB, one option pane frmOpt below, and the hidden
// palette Frame1 over the preview's left edge. Object names follow SiteControls.h.
//
// It shows what the constructor's logic (SiteConstructor, made and loaded with the window)
// puts in through SiteConstructorView and reports the participant's doings to it, and as
// signals: a text typed into a box (never a text put in by the program), an entry chosen
// from a list (a typed entry confirmed with Enter counts as chosen), clicks on swatches,
// palette cells, tabs, selectors and "КОМПИЛИРОВАТЬ!". Messages and questions go through `dialogs`;
// the close box asks before a design that was not written is lost.
//
// The window maps before it holds any control (see showEvent()); when it is first exposed
// it gets the first pane's controls only; every other pane is made when it is first
// shown, and the palette when it is first opened. What the logic puts into the
// controls of a pane not made yet is held and goes into them when they are made, and
// reading such a control gives what it would hold.
class SiteWindow final : public QWidget, public SiteConstructorView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteWindow)

public:
    static const QString kTitle;

    // `currentPage` is the program's "cur.htm"; `workingFolder` receives the site folders.
    SiteWindow(const ProjectSettings &settings, UserDialogs &dialogs, CurrentPageFile &currentPage,
               const WorkingFolder &workingFolder, QWidget *parent = nullptr);
    ~SiteWindow() override;

    PageView &preview() const { return *m_preview; }
    PageView &help() const { return *m_helpView; }
    const SiteConstructor &logic() const { return *m_logic; }

    void setBoxText(SiteTextBox box, const QString &text) override;
    QString boxText(SiteTextBox box) const override;
    void setListText(SiteSizeList list, const QString &text) override;
    QString listText(SiteSizeList list) const override;
    void setSwatchColour(SiteSwatch swatch, std::int32_t colour) override;
    std::int32_t swatchColour(SiteSwatch swatch) const override;
    void setTabFace(int tab, FaceRgb face) override;
    void setPaneVisible(int pane, bool visible) override;
    void setHelpVisible(bool visible) override;
    void setPaletteVisible(bool visible) override;
    void setSelectorFace(int button, FaceRgb face) override;
    void setButtonPaneHeading(const QString &text) override;

signals:
    void textEdited(SiteTextBox box, const QString &text);
    void sizeChosen(SiteSizeList list, const QString &entry);
    void swatchClicked(SiteSwatch swatch);
    void paletteCellClicked(int cell);
    void tabClicked(int tab);
    void buttonSelected(int button);
    void compileClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tab row and the first pane made, the design read into them, the preview shown.
    void fill();
    void connectTabs();
    void connectPane(int pane);
    void connectLogic();
    // The pane's controls made, filled with what the logic put in, and connected.
    void ensurePane(int pane);
    PaletteFrame &paletteFrame();

    PageView *m_preview = nullptr;     // WB
    PageView *m_helpView = nullptr;    // WBhelp
    PaletteFrame *m_palette = nullptr; // Frame1
    SiteControls m_controls;
    bool m_filling = false; // the program is putting a text into a box
    bool m_filled = false;  // fill() has run
    // The last value the logic put into each control, for controls not made yet.
    std::map<SiteTextBox, QString> m_heldTexts;
    std::map<SiteSizeList, QString> m_heldSizes;
    std::map<SiteSwatch, std::int32_t> m_heldColours;
    std::map<int, FaceRgb> m_heldSelectorFaces;
    QString m_heldButtonPaneHeading;
    std::unique_ptr<SiteConstructor> m_logic;
};
