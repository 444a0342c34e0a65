// The program's own main window in the benchmark: started as the program starts it
// (MainWindow and its start-up with the splash), then section button 3 clicked repeatedly.
// Also prints "paused <milliseconds>": the start-up's deliberate pauses at a full bar.

#include "BenchChild.h"

#include "ExecutableFile.h"
#include "LinkOpener.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "PageView.h"
#include "ProgramData.h"
#include "RebrandingStarts.h"
#include "RenderingSettings.h"
#include "SplashScreen.h"
#include "StartupSplash.h"
#include "UserNotifier.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// The real splash, with the time start-up spends in its deliberate pauses at a full bar.
class TimedSplash final : public StartupSplash {
public:
    void show() override { m_splash.show(); }
    void hide() override { m_splash.hide(); }
    void setProgress(int value) override { m_splash.setProgress(value); }
    void processPendingEvents() override { m_splash.processPendingEvents(); }
    void pauseAtFullBar() override
    {
        QElapsedTimer timer;
        timer.start();
        m_splash.pauseAtFullBar();
        pausedNs += timer.nsecsElapsed();
    }
    qint64 pausedNs = 0;

private:
    SplashScreen m_splash;
};

class Silent final : public UserNotifier, public LinkOpener, public RebrandingStarts {
public:
    void showMessage(const QString &) override {}
    void beep() override {}
    void finishTempCopy() override {}
    void completeFirstStart() override {}

protected:
    void open(const QString &, Outcome) override {}
};

} // namespace

int main(int argc, char **argv)
{
    chooseLightRendering(); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Silent silent;
    ProgramData data;
    TimedSplash splash;
    MainWindow mainWindow(data, silent, silent, ResourceStore::load, WorkingFolder(folder.path()));

    bool started = false;
    BenchChild::ClickLoop loop([&mainWindow] { mainWindow.sectionButton(3)->click(); });
    auto onShown = [&] {
        if (started) // not the view's own first load, during start-up
            loop.viewLoaded(mainWindow.pageView()->webView());
    };
    QObject::connect(mainWindow.pageView(), &PageView::documentShown, &app, onShown);

    if (mainWindow.startUp({ExecutableFile::path(), ExecutableFile::baseName(), {}}, splash, silent)
        != StartupOutcome::Running)
        return 1;
    started = true;
    std::printf("paused %.3f\n", static_cast<double>(splash.pausedNs) / 1e6);
    if (mainWindow.pageView()->isDocumentShown())
        onShown();
    return app.exec();
}
