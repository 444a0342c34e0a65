#pragma once

// Runs the main window inside a test or benchmark process, standing for the program in
// a folder of its own, and works its wizard page as a participant would. The temporary
// copy and the rebranded program it starts are the real program, as separate processes.
// Users link lariton_shell and lariton_resources.

#include "KeyTyping.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "PageView.h"
#include "PageViewDriver.h"
#include "ProcessControl.h"
#include "ProgramData.h"
#include "Rebranding.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "RecordingProcessControl.h"
#include "ResourceStore.h"
#include "SelfRewriteStarts.h"
#include "SplashScreen.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebEngineView>

namespace WizardDriver {

// Polls in short waits: QTest::qWaitFor keeps processing events for as long as the web
// engine and the banner's timers supply them, which can be many seconds.
template <typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Starts programs for real; the end of the own process is only noted, since this test
// process stands in for the program that would end there.
class RealStartsProcessControl final : public ProcessControl {
public:
    std::optional<Failure> startDetached(const QString &program, const QStringList &arguments) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return m_system.startDetached(program, arguments);
    }
    void endNow() override { ++ended; }

    QStringList started;
    int ended = 0;

private:
    SystemProcessControl m_system;
};

// The id of what a click at `at` would reach (a button's caption counts as the button).
inline QString elementAt(QWebEngineView *view, QPoint at)
{
    return PageViewDriver::evaluate(view, QStringLiteral("(function () { var e = document.elementFromPoint(%1, %2);"
                                                         " var b = e ? e.closest('button') : null; e = b || e;"
                                                         " return e ? e.id : ''; })()")
                                              .arg(at.x())
                                              .arg(at.y()))
        .toString();
}

// A long page scrolls: the point where the element really is now, found again until a
// click there would reach it; (-1, -1) when it never settles.
inline QPoint pointInPlace(QWebEngineView *view, const QString &id)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QPoint at = PageViewDriver::elementPoint(view, id);
        if (at.x() >= 0 && elementAt(view, at) == id)
            return at;
        QTest::qWait(50);
    }
    return {-1, -1};
}

inline bool clickInPlace(QWebEngineView *view, const QString &id)
{
    const QPoint at = pointInPlace(view, id);
    if (at.x() < 0)
        return false;
    QTest::mouseClick(PageViewDriver::inputTarget(view), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

inline QString fieldValue(HtmlDocument &document, const QString &id)
{
    return document.elementsWithExactId(id).value(0).value();
}

// Replaces the text of a field the way a participant does: click into it, select all,
// type. Returns once the program's document holds the new text.
inline bool replaceField(MainWindow &mainWindow, const QString &id, const QString &text)
{
    QWebEngineView *view = mainWindow.pageView()->webView();
    if (!clickInPlace(view, id))
        return false;
    if (!waitUntil([&] { return PageViewDriver::evaluate(view, "document.activeElement.id").toString() == id; }, 30000))
        return false;
    QTest::keyClick(PageViewDriver::inputTarget(view), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(PageViewDriver::inputTarget(view), Qt::Key_Delete);
    typeText(PageViewDriver::inputTarget(view), text);
    return waitUntil([&] { return fieldValue(mainWindow.document(), id) == text; }, 30000);
}

// The main window of the program at `mainFile`, started up and shown, its clicks on the
// wizard's start button rebranding `mainFile` for real.
class ProgramInProcess final {
public:
    explicit ProgramInProcess(const QString &mainFile)
        : ProgramInProcess(
            RebrandingFiles::around(QFileInfo(mainFile).absolutePath(), QFileInfo(mainFile).fileName(), {}))
    {
    }

    // The program of `rebrandingFiles`, such as an installed program's.
    explicit ProgramInProcess(const RebrandingFiles &rebrandingFiles)
        : files(rebrandingFiles)
        , rebranding(data.settings, files, process, notifier)
        , starts(files, unusedStarts, notifier, opener, unusedPackaging)
        , mainWindow(data, opener, notifier, ResourceStore::load, WorkingFolder(elsewhere.path()))
    {
        mainWindow.setWizardPageHooks(&rebranding);
    }

    bool startUp()
    {
        const QString program = files.rewritesRunningProgram() ? files.mainFile : files.installedProgram;
        const StartupEnvironment environment{program, QFileInfo(program).fileName(), {}, files.rebrandedCopy()};
        return mainWindow.startUp(environment, splash, starts, [] { return 0.5; }) == StartupOutcome::Running
               && QTest::qWaitForWindowExposed(&mainWindow);
    }

    // Section button 16, until its page is shown with its fields filled.
    bool openWizard()
    {
        QTest::mouseClick(mainWindow.sectionButton(16), Qt::LeftButton);
        QWebEngineView *view = mainWindow.pageView()->webView();
        const QString earn = lookupSetting(data.settings, QStringLiteral("earn"));
        return waitUntil(
                   [&] { return mainWindow.pageView()->isDocumentShown() && mainWindow.pageView()->routesClicks(); },
                   30000)
               && waitUntil(
                   [&] {
                       return PageViewDriver::evaluate(view, "document.getElementById('earn').value").toString()
                              == earn;
                   },
                   30000);
    }

    bool clickStartButton() { return clickInPlace(mainWindow.pageView()->webView(), QStringLiteral("myproject")); }

    QTemporaryDir elsewhere; // "cur.htm" goes here, not into the program's folder
    ProgramData data;
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    RealStartsProcessControl process;
    RecordingProcessControl unusedStarts;
    SystemHandOnPackaging unusedPackaging;
    const RebrandingFiles files;
    Rebranding rebranding;
    SelfRewriteStarts starts;
    SplashScreen splash;
    MainWindow mainWindow;
};

} // namespace WizardDriver
