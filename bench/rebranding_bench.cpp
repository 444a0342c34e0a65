// How long a rebranding takes, from the click on the wizard's start button to the
// message of the rebranded program, beside one plain start-up of the program (from its
// start to its main window on screen). Median of several runs each, in one run.
//
// Usage, on an X display (the windows are watched through it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_rebranding [runs, default 7]

#include "ProgramFolder.h"
#include "WebEngineTestMain.h"
#include "WizardDriver.h"
#include "X11Windows.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace WizardDriver;

namespace {

const QString kCreated = QStringLiteral("Новый проект создан!");
constexpr int kTimeoutMs = 90000;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

bool mainWindowShown(X11Windows &windows, qint64 pid)
{
    const QList<X11Windows::Window> shown = windows.viewable();
    return std::any_of(shown.begin(), shown.end(), [pid](const X11Windows::Window &w) {
        return w.pid == pid && w.title == StartupSequence::mainCaption();
    });
}

// Milliseconds from starting the program to its main window on screen; -1 on failure.
double plainStartUp(X11Windows &windows)
{
    ProgramFolder folder;
    if (!folder.installProgram(QStringLiteral("lariton")))
        return -1;
    QElapsedTimer timer;
    timer.start();
    const qint64 pid = folder.start(QStringLiteral("lariton"));
    if (pid <= 0)
        return -1;
    while (!mainWindowShown(windows, pid)) {
        if (timer.elapsed() > kTimeoutMs)
            return -1;
        QThread::usleep(500);
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    folder.endPrograms();
    return ms;
}

struct RebrandingTimes {
    double toMessage = -1;    // the rebranded program's message
    double toMainWindow = -1; // and its main window on screen
};

RebrandingTimes rebranding(X11Windows &windows)
{
    RebrandingTimes times;
    ProgramFolder folder;
    if (!folder.installProgram(QStringLiteral("lariton")))
        return times;
    qputenv("LARITON_MESSAGE_LOG", QFile::encodeName(folder.logPath()));
    ProgramInProcess program(folder.filePath(QStringLiteral("lariton")));
    if (!program.startUp() || !program.openWizard()
        || !replaceField(program.mainWindow, QStringLiteral("earn"), QStringLiteral("bench.example/site")))
        return times;
    QWebEngineView *view = program.mainWindow.pageView()->webView();
    const QPoint button = pointInPlace(view, QStringLiteral("myproject"));
    if (button.x() < 0)
        return times;

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(PageViewDriver::inputTarget(view), Qt::LeftButton, Qt::NoModifier, button);
    // The click is handled by this process's event loop; the rest happens in the others.
    while (!folder.messages().contains(kCreated)) {
        if (timer.elapsed() > kTimeoutMs)
            return times;
        QCoreApplication::processEvents();
        QThread::usleep(500);
    }
    times.toMessage = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const qint64 own = QCoreApplication::applicationPid();
    for (;;) {
        const QList<qint64> running = folder.runningPrograms();
        if (running.size() == 1 && mainWindowShown(windows, running.first()) && running.first() != own)
            break;
        if (timer.elapsed() > kTimeoutMs)
            return times;
        QThread::usleep(500);
    }
    times.toMainWindow = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    folder.endPrograms();
    qunsetenv("LARITON_MESSAGE_LOG");
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    X11Windows windows;
    if (!windows.isConnected() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X display: run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }

    // One start-up of each kind first, so neither side pays for cold caches alone.
    plainStartUp(windows);
    rebranding(windows);

    QList<double> plain, toMessage, toWindow;
    for (int i = 0; i < runs; ++i) {
        const double p = plainStartUp(windows);
        const RebrandingTimes r = rebranding(windows);
        if (p < 0 || r.toMessage < 0 || r.toMainWindow < 0) {
            std::fprintf(stderr, "run %d failed (plain %.1f, message %.1f, window %.1f)\n", i + 1, p, r.toMessage,
                         r.toMainWindow);
            return 1;
        }
        plain << p;
        toMessage << r.toMessage;
        toWindow << r.toMainWindow;
    }

    const double start = median(plain);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("plain start-up to the main window:             %7.1f ms\n", start);
    std::printf("rebranding, click to \"Новый проект создан!\":   %7.1f ms   ratio: %.2f (goal: at most 3)\n",
                median(toMessage), median(toMessage) / start);
    std::printf("rebranding, click to the new main window:      %7.1f ms   ratio: %.2f\n", median(toWindow),
                median(toWindow) / start);
    return 0;
}
