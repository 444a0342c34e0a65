/*
 * Builds the fixed-size main window: the section menu from the button table, the page view inside
 * its frame, and the banner pictures and running-line strip driven by a BannerController. The
 * window privately implements the start-up, caption and banner interfaces, so StartupSequence and
 * MainWindowLogic change it only through them. Clicks on buttons and page elements go to
 * MainWindowLogic, and focus changes empty the page view when the participant returns from another
 * program window.
 */
#include "MainWindow.h"

#include "BannerController.h"
#include "BannerPictures.h"
#include "BannerWidgets.h"
#include "LinkOpener.h"
#include "MenuButton.h"
#include "PageView.h"
#include "ProgramData.h"
#include "RunningLineBox.h"
#include "SectionButtons.h"
#include "SplashScreen.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QDialog>
#include <QWindow>

namespace {

void paintBackground(QWidget *widget, const QColor &colour)
{
    // Without auto-fill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Returning from these is not a return from another of the program's windows: message
// boxes and other dialogs, the splash, pop-ups.
bool isPassingWindow(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    // Message boxes are dialogs, so this one check covers them together with other dialogs.
    return qobject_cast<const QDialog *>(window) || qobject_cast<const SplashWindow *>(window) || type == Qt::Popup
           || type == Qt::ToolTip;
}

} // namespace

MainWindow::MainWindow(ProgramData &programData, LinkOpener &opener, UserNotifier &notifier, PageLoader pages,
                       const WorkingFolder &workingFolder, QWidget *parent)
    : QWidget(parent)
    , m_data(programData)
    , m_notifier(notifier)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(Twips::toPixels(12375), Twips::toPixels(8025));
    paintBackground(this, QColor(13, 21, 51));

    // The parts are built before the logic below, because MainWindowLogic is given the page view
    // and its document, which must already exist.
    buildMenu();
    buildPageArea();
    buildBanner(programData, opener);

    connect(m_pageView, &PageView::externalLinkRequested, this,
            [&opener](const QUrl &url) { opener.shellOpen(url.toString(QUrl::FullyEncoded)); });
    // The window itself fills two of the parts, through the interfaces it implements privately.
    m_logic = std::make_unique<MainWindowLogic>(programData.settings, m_pageView->document(),
                                                MainWindowParts{*m_pageView, *this, *this, opener, notifier},
                                                std::move(pages), workingFolder);
    connect(m_pageView, &PageView::elementClicked, this, [this](const QString &id) { m_logic->onViewClick(id); });
    // The focus window is followed for the whole application, which is how returns from the
    // program's other windows are noticed.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::onFocusWindowChanged);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    for (const SectionButton &button : SectionButtons::all()) {
        auto *widget = new MenuButton(button, this);
        // The button's own index is captured, not its position in the table, so clicks and the map
        // agree.
        connect(widget, &QPushButton::clicked, this, [this, index = button.index] { sectionButtonClicked(index); });
        // Keyed by index, so a lookup for 10 finds nothing.
        m_buttons[button.index] = widget;
    }
}

void MainWindow::buildPageArea()
{
    m_pageFrame = new QFrame(this);
    m_pageFrame->setObjectName(QStringLiteral("Frame2"));
    m_pageFrame->setGeometry(Twips::rect(1560, 0, 10695, 5895));
    paintBackground(m_pageFrame, QColor(38, 31, 54));

    m_pageView = new PageView(m_pageFrame);
    m_pageView->setObjectName(QStringLiteral("WB"));
    m_pageView->setGeometry(Twips::rect(0, 120, 10695, 5775));
}

void MainWindow::buildBanner(const ProgramData &programData, LinkOpener &opener)
{
    m_bannerPictures = createBannerPictures(this);

    m_lineStrip = new QFrame(this);
    m_lineStrip->setObjectName(QStringLiteral("Frame1"));
    m_lineStrip->setGeometry(Twips::rect(2160, 7320, 10095, 615));
    paintBackground(m_lineStrip, QColor(37, 48, 38));

    m_runningLineBox = new RunningLineBox(m_lineStrip);
    m_runningLineBox->setGeometry(Twips::rect(30, 120, 10020, 400));

    // The timers run from here on; the ad lines and settings are read at each event,
    // so what start-up fills in later is what they show.
    const std::array<QWidget *, 3> pictures{m_bannerPictures[0], m_bannerPictures[1], m_bannerPictures[2]};
    // BannerWidgets and BannerController are parented to the window, which deletes them with
    // itself.
    m_bannerWidgets = new BannerWidgets(pictures, m_runningLineBox, this);
    m_bannerController = new BannerController(*m_bannerWidgets, programData.adList, programData.settings, opener, this);
    connect(m_bannerWidgets, &BannerWidgets::pictureClicked, m_bannerController, &BannerController::pictureClicked);
    connect(m_bannerWidgets, &BannerWidgets::lineClicked, m_bannerController, &BannerController::lineClicked);
    connect(m_bannerWidgets, &BannerWidgets::onScreenChanged, m_bannerController, &BannerController::setOnScreen);
}

HtmlDocument &MainWindow::document()
{
    return m_pageView->document();
}

void MainWindow::startRotation(int firstPicture)
{
    m_bannerController->startRotation(firstPicture);
}

bool MainWindow::isRotating() const
{
    return m_bannerController->isRotating();
}

void MainWindow::setRotating(bool on)
{
    m_bannerController->setRotating(on);
}

MenuButton *MainWindow::sectionButton(int index) const
{
    const auto found = m_buttons.find(index);
    // An unknown index gives nullptr, which setButtonCaption relies on to do nothing.
    return found == m_buttons.end() ? nullptr : found->second;
}

StartupOutcome MainWindow::startUp(const StartupEnvironment &environment, StartupSplash &splash,
                                   RebrandingStarts &starts, const StartupSequence::RandomFraction &random)
{
    // The splash is lent only while the sequence runs; showSplash and hideSplash use it, and it is
    // cleared afterwards so that no later call reaches a splash that may be gone.
    m_splash = &splash;
    // The splash serves as the progress display, and this window as both the start-up windows and
    // the banner control.
    StartupSequence sequence(m_data, *this, splash, *this, starts, m_notifier);
    // An empty function keeps the sequence's clock-seeded default.
    if (random)
        sequence.setRandomFraction(random);
    const StartupOutcome outcome = sequence.run(environment);
    m_splash = nullptr;
    return outcome;
}

void MainWindow::emptyPageView()
{
    m_logic->emptyPageView();
}

void MainWindow::sectionButtonClicked(int index)
{
    m_logic->sectionButtonClicked(index);
}

// The page view is emptied (Form_Activate) when the window becomes active again after
// another window of the program was (the letter window, the site constructor); message
// boxes and the splash do not count, nor do other programs. Only activations the windowing
// system reports count: on Wayland the compositor alone activates windows and refuses the
// program's own requests.
void MainWindow::onFocusWindowChanged(QWindow *window)
{
    // Changes before the first showing are ignored, and so is a null window, which is what arrives
    // when focus leaves the program.
    if (!m_shown || !window)
        return;
    if (window == windowHandle()) {
        // The flag is cleared before emptying, so each return from another program window empties
        // the page view just once.
        if (m_visitedProgramWindow) {
            m_visitedProgramWindow = false;
            emptyPageView();
        }
        return;
    }
    // The QWindow is matched to its top-level widget so that dialogs, the splash and pop-ups can
    // be told apart from real program windows.
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window && !isPassingWindow(widget))
            m_visitedProgramWindow = true;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close goes ahead, and the signal lets the rest of the program end.
    event->accept();
    emit unloaded();
}

void MainWindow::showSplash()
{
    m_splash->show();
}

void MainWindow::hideSplash()
{
    m_splash->hide();
}

void MainWindow::setButton15Caption(const QString &caption)
{
    setButtonCaption(15, caption);
}

void MainWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void MainWindow::showMainWindow()
{
    show();
    // m_shown is set here so that focus changes during start-up, such as the splash's, count for
    // nothing.
    m_shown = true;
    emptyPageView(); // the first showing
}

void MainWindow::setButtonCaption(int index, const QString &caption)
{
    // An index without a button is ignored.
    if (MenuButton *button = sectionButton(index))
        button->setCaption(caption);
}
