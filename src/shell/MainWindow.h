#pragma once

#include "platform/HtmlDocument.h"
#include "shell/BannerControl.h"
#include "shell/MainWindowLogic.h"
#include "shell/SectionWindows.h"
#include "shell/StartupSequence.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>

class BannerController;
class BannerWidgets;
class LinkOpener;
class MenuButton;
class PageView;
class QFrame;
class QLabel;
class QLineEdit;
class RunningLineBox;
class QWindow;
class RebrandingStarts;
class StartupSplash;
class UserNotifier;
class WizardPageHooks;
struct ProgramData;

// Form1, the main window: the section menu on the left, the page view (WB in Frame2)
// and the banner (Image1, and the strip Frame1 with the running line Text4) below it,
// which BannerController drives with the window's two timers. Fixed layout, no
// resizing. It shows and forwards; MainWindowLogic decides.
class Form1 final : public QWidget, private StartupWindows, private SectionButtonCaptions, private BannerControl {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    // `currentPagePath` is where "cur.htm" goes.
    Form1(ProgramData &data, LinkOpener &opener, UserNotifier &notifier, PageLoader pages,
          const QString &currentPagePath, QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up; shows the window at its end unless the process is to end.
    StartupOutcome Form_Load(const StartupEnvironment &environment, StartupSplash &splash, RebrandingStarts &starts,
                             const StartupSequence::RandomFraction &random = {});
    // Every activation from another window of the program: the page view is emptied.
    void Form_Activate();
    void But_Click(int index);
    void ImageIni(int n);

    // Windows and hooks of the other parts of the program, as they come.
    void setLetterWindow(LetterWindowControl *window) { m_logic->setLetterWindow(window); }
    void setSiteConstructor(SiteConstructorControl *window) { m_logic->setSiteConstructor(window); }
    void setWizardPageHooks(WizardPageHooks *hooks) { m_logic->setWizardPageHooks(hooks); }

    // The widgets, for the banner and for tests.
    MenuButton *But(int index) const;
    PageView *WB() const { return m_WB; }
    QFrame *Frame2() const { return m_Frame2; }
    QFrame *Frame1() const { return m_Frame1; }
    QLineEdit *Text4() const;
    QLabel *Image1(int index) const { return m_Image1.at(static_cast<std::size_t>(index)); }
    BannerController &bannerController() const { return *m_bannerController; }
    const MainWindowLogic &logic() const { return *m_logic; }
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
    void start(int x) override;
    bool Reclama() const override;
    void setReclama(bool on) override;

    void onFocusWindowChanged(QWindow *window);
    void buildMenu();
    void buildPageArea();
    void buildBanner(const ProgramData &data, LinkOpener &opener);

    ProgramData &m_data;
    std::map<int, MenuButton *> m_buttons;
    QFrame *m_Frame2 = nullptr;
    PageView *m_WB = nullptr;
    QFrame *m_Frame1 = nullptr;
    RunningLineBox *m_Text4 = nullptr;
    std::array<QLabel *, 3> m_Image1{};
    BannerWidgets *m_bannerWidgets = nullptr;
    BannerController *m_bannerController = nullptr;
    std::unique_ptr<MainWindowLogic> m_logic;
    UserNotifier &m_notifier;
    StartupSplash *m_splash = nullptr;
    bool m_shown = false;
    bool m_visitedProgramWindow = false;
};
