/*
 * Builds the fixed main window: section buttons, the page view inside Frame2, and the banner
 * pictures with the running line in Frame1. Widget signals are forwarded to MainWindowLogic.
 * During start-up the window serves StartupSequence as its windows, captions and banner
 * interfaces. Focus changes are watched so that the page view is emptied each time the user
 * returns from another program window. Closing the window emits unloaded, which ends the program.
 */
#include "shell/MainWindow.h"

#include "platform/gui/PageView.h"
#include "promotion/BannerController.h"
#include "promotion/LinkOpener.h"
#include "promotion/gui/BannerWidgets.h"
#include "promotion/gui/RunningLineBox.h"
#include "shell/BannerPictures.h"
#include "shell/MenuButton.h"
#include "shell/ProgramData.h"
#include "shell/SectionButtons.h"
#include "shell/SplashScreen.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QWindow>

namespace {

// Auto-fill is required for the palette's Window colour to be painted behind the widget.
void paintBackground(QWidget *widget, const QColor &colour)
{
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
    // QMessageBox derives from QDialog, so message boxes count as passing windows too.
    return qobject_cast<const QDialog *>(window) || qobject_cast<const SplashWindow *>(window)
           || type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

Form1::Form1(ProgramData &data, LinkOpener &opener, UserNotifier &notifier, PageLoader pages,
             const QString &currentPagePath, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_notifier(notifier)
{
    setObjectName(QStringLiteral("Form1"));
    // Fixed size: the window cannot be resized, and the twip-based geometry of its children stays
    // valid.
    setFixedSize(Twips::toPixels(12375), Twips::toPixels(8025));
    paintBackground(this, QColor(13, 21, 51));

    // The page area must exist before the constructor uses m_WB below, to connect its signals and
    // hand its document to the logic.
    buildMenu();
    buildPageArea();
    buildBanner(data, opener);

    connect(m_WB, &PageView::externalLinkRequested, this,
            [&opener](const QUrl &url) { opener.shellOpen(url.toString(QUrl::FullyEncoded)); });
    // The elementClicked connection is made only after m_logic exists, so the lambda never meets a
    // null m_logic.
    m_logic = std::make_unique<MainWindowLogic>(data.tables.MyLink, m_WB->document(),
                                                MainWindowParts{*m_WB, *this, *this, opener, notifier},
                                                std::move(pages), currentPagePath);
    connect(m_WB, &PageView::elementClicked, this, [this](const QString &id) { m_logic->onViewClick(id); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Form1::onFocusWindowChanged);
}

Form1::~Form1() = default;

void Form1::buildMenu()
{
    for (const SectionButton &button : SectionButtons::all()) {
        auto *widget = new MenuButton(button, this);
        // Each lambda captures its own button index by value.
        connect(widget, &QPushButton::clicked, this, [this, index = button.index] { But_Click(index); });
        // Buttons are keyed by their index; a repeated index would keep only the last widget,
        // leaking none, since each is parented to the window.
        m_buttons[button.index] = widget;
    }
}

void Form1::buildPageArea()
{
    m_Frame2 = new QFrame(this);
    m_Frame2->setObjectName(QStringLiteral("Frame2"));
    m_Frame2->setGeometry(Twips::rect(1560, 0, 10695, 5895));
    paintBackground(m_Frame2, QColor(38, 31, 54));

    m_WB = new PageView(m_Frame2);
    m_WB->setObjectName(QStringLiteral("WB"));
    m_WB->setGeometry(Twips::rect(0, 120, 10695, 5775));
}

void Form1::buildBanner(const ProgramData &data, LinkOpener &opener)
{
    m_Image1 = createBannerPictures(this);

    m_Frame1 = new QFrame(this);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    m_Frame1->setGeometry(Twips::rect(2160, 7320, 10095, 615));
    paintBackground(m_Frame1, QColor(37, 48, 38));

    m_Text4 = new RunningLineBox(m_Frame1);
    m_Text4->setGeometry(Twips::rect(30, 120, 10020, 400));

    // The timers run from here on; the ad lines and settings are read at each event,
    // so what start-up fills in later is what they show.
    m_bannerWidgets = new BannerWidgets(std::array<QWidget *, 3>{m_Image1[0], m_Image1[1], m_Image1[2]}, m_Text4, this);
    m_bannerController = new BannerController(*m_bannerWidgets, data.adList, data.tables.MyLink, opener, this);
    connect(m_bannerWidgets, &BannerWidgets::pictureClicked, m_bannerController, &BannerController::pictureClicked);
    connect(m_bannerWidgets, &BannerWidgets::lineClicked, m_bannerController, &BannerController::lineClicked);
}

HtmlDocument &Form1::document()
{
    return m_WB->document();
}

QLineEdit *Form1::Text4() const
{
    return m_Text4;
}

void Form1::ImageIni(int n)
{
    m_bannerWidgets->showPicture(n);
}

void Form1::start(int x)
{
    m_bannerController->start(x);
}

bool Form1::Reclama() const
{
    return m_bannerController->Reclama();
}

void Form1::setReclama(bool on)
{
    m_bannerController->setReclama(on);
}

MenuButton *Form1::But(int index) const
{
    // An unknown index yields nullptr, which setButtonCaption quietly ignores.
    const auto found = m_buttons.find(index);
    return found == m_buttons.end() ? nullptr : found->second;
}

StartupOutcome Form1::Form_Load(const StartupEnvironment &environment, StartupSplash &splash,
                                RebrandingStarts &starts, const StartupSequence::RandomFraction &random)
{
    // m_splash is set only for the duration of the sequence; showSplash and hideSplash dereference
    // it, so they may be called only from inside Form_Load.
    m_splash = &splash;
    StartupSequence sequence(m_data, *this, splash, *this, starts, m_notifier);
    // An empty function leaves the sequence with its own random fraction.
    if (random)
        sequence.setRandomFraction(random);
    const StartupOutcome outcome = sequence.Form_Load(environment);
    m_splash = nullptr;
    return outcome;
}

void Form1::Form_Activate()
{
    m_logic->WBIni();
}

void Form1::But_Click(int index)
{
    m_logic->But_Click(index);
}

// Form_Activate runs when the window becomes active again after another window of the
// program was (the letter window, the site constructor); message boxes and the splash
// do not count, nor do other programs.
void Form1::onFocusWindowChanged(QWindow *window)
{
    // Nothing counts before the first showMainWindow. A null window, meaning focus is in no window
    // of the program, leaves the flag as it is.
    if (!m_shown || !window)
        return;
    // Returning runs Form_Activate once per visit elsewhere. Main, then the letter window, then
    // main runs it; main, then a message box, then main does not.
    if (window == windowHandle()) {
        if (m_visitedProgramWindow) {
            m_visitedProgramWindow = false;
            Form_Activate();
        }
        return;
    }
    // Passing windows neither set nor clear the flag, so a message box met on the way back does
    // not cancel the pending activation.
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window && !isPassingWindow(widget))
            m_visitedProgramWindow = true;
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    // runProgram turns off quitting on the last window closed, so the unloaded signal, connected
    // there to quit, is what ends the program.
    event->accept();
    emit unloaded();
}

void Form1::showSplash()
{
    m_splash->show();
}

void Form1::hideSplash()
{
    m_splash->hide();
}

void Form1::setButton15Caption(const QString &caption)
{
    setButtonCaption(15, caption);
}

void Form1::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void Form1::showMainWindow()
{
    show();
    // Set before Form_Activate so that focus changes from now on are counted.
    m_shown = true;
    Form_Activate(); // the first showing
}

void Form1::setButtonCaption(int index, const QString &caption)
{
    if (MenuButton *button = But(index))
        button->setCaption(caption);
}
