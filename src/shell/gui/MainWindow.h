#pragma once

#include "BannerControl.h"
#include "HtmlDocument.h"
#include "MainWindowLogic.h"
#include "SectionWindows.h"
#include "StartupSequence.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>

class BannerController;
class WorkingFolder;
class BannerWidgets;
class LinkOpener;
class MenuButton;
class PageView;
class QFrame;
class QLabel;
class RunningLineBox;
class QWindow;
class RebrandingStarts;
class StartupSplash;
class UserNotifier;
class WizardPageHooks;
struct ProgramData;

// The main window (Form1): the section menu on the left, the page view (WB in Frame2)
// and the banner (Image1, and the strip Frame1 with the running line Text4) below it,
// which BannerController drives with the window's two timers. Fixed layout, no
// resizing. It shows and forwards; MainWindowLogic decides.
class MainWindow final : public QWidget, private StartupWindows, private SectionButtonCaptions, private BannerControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // "cur.htm" goes into `workingFolder`.
    MainWindow(ProgramData &programData, LinkOpener &opener, UserNotifier &notifier, PageLoader pages,
               const WorkingFolder &workingFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up (Form_Load); shows the window at its end unless the process is to end.
    StartupOutcome startUp(const StartupEnvironment &environment, StartupSplash &splash, RebrandingStarts &starts,
                           const StartupSequence::RandomFraction &random = {});
    // Every activation from another window of the program: the page view is emptied.
    // Form_Activate: the page view is emptied.
    void emptyPageView();
    void sectionButtonClicked(int index); // But_Click

    // Windows and hooks of the other parts of the program, as they come.
    void setLetterWindow(LetterWindowControl *window) { m_logic->setLetterWindow(window); }
    void setSiteConstructor(SiteConstructorControl *window) { m_logic->setSiteConstructor(window); }
    void setWizardPageHooks(WizardPageHooks *hooks) { m_logic->setWizardPageHooks(hooks); }

    // The widgets, for the banner and for tests.
    MenuButton *sectionButton(int index) const;
    PageView *pageView() const { return m_pageView; }
    QFrame *pageFrame() const { return m_pageFrame; }
    QFrame *lineStrip() const { return m_lineStrip; }
    RunningLineBox *runningLineBox() const { return m_runningLineBox; }
    QLabel *bannerPicture(int index) const { return m_bannerPictures.at(static_cast<std::size_t>(index)); }
    BannerController &bannerController() const { return *m_bannerController; }
    const MainWindowLogic &logic() const { return *m_logic; }
    CurrentPageFile &currentPageFile() { return m_logic->currentPageFile(); }
    HtmlDocument &document();

signals:
    // Form_Unload: the participant closed the window; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showSplash() override;
    void hideSplash() override;
    void setButton15Caption(const QString &caption) override;
    void setCaption(const QString &caption) override;
    void showMainWindow() override;
    void setButtonCaption(int index, const QString &caption) override;
    void startRotation(int firstPicture) override;
    bool isRotating() const override; // Reclama
    void setRotating(bool on) override;

    void onFocusWindowChanged(QWindow *window);
    void buildMenu();
    void buildPageArea();
    void buildBanner(const ProgramData &programData, LinkOpener &opener);

    ProgramData &m_data;
    std::map<int, MenuButton *> m_buttons;
    QFrame *m_pageFrame = nullptr;              // Frame2
    PageView *m_pageView = nullptr;             // WB
    QFrame *m_lineStrip = nullptr;              // Frame1
    RunningLineBox *m_runningLineBox = nullptr; // Text4
    std::array<QLabel *, 3> m_bannerPictures{}; // Image1(0 to 2)
    BannerWidgets *m_bannerWidgets = nullptr;
    BannerController *m_bannerController = nullptr;
    std::unique_ptr<MainWindowLogic> m_logic;
    UserNotifier &m_notifier;
    StartupSplash *m_splash = nullptr;
    bool m_shown = false;
    bool m_visitedProgramWindow = false;
};
