// The site constructor opened with button 7 of the main window and closed again, many
// times, in one process: what the main process keeps of each cycle. After a few cycles to
// warm up (caches of fonts, styles and the web engine fill once), it prints the growth of
// the resident memory and of the heap in use (malloc's count of bytes handed out and not
// freed) per cycle, and the open files, threads and processes (the web engine's helpers)
// before and after.
//
// The warm-up goes past the 50 pages the main window's view keeps in its history (button 7
// shows a page there too), and the counts after wait a while: the web engine frees what
// it kept of a closed view some seconds later.
//
// Usage: bench_site_cycles [cycles, default 500] [warm-up cycles, default 60]
//                          [seconds before the last count, default 60]
//        (needs a display, or runs offscreen)

#include "MainWindow.h"
#include "ProgramData.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "RenderingSettings.h"
#include "ResourceStore.h"
#include "SiteConstructorOnDemand.h"
#include "SiteWindow.h"
#include "PageView.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"
#include "MenuButton.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

struct Counts {
    double residentKb = 0;
    double heapKb = 0;
    int files = 0;
    int threads = 0;
    int processes = 0;
};

qint64 statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// This process and every process under it.
int processTreeSize()
{
    QList<qint64> tree{qint64(getpid())};
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(tree[i]));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks.filePath(task + QStringLiteral("/children")));
            if (!children.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &child : children.readAll().split(' ')) {
                bool ok = false;
                const qint64 pid = child.trimmed().toLongLong(&ok);
                if (ok && !tree.contains(pid))
                    tree << pid;
            }
        }
    }
    return int(tree.size());
}

Counts counts()
{
    malloc_trim(0);
    Counts now;
    now.residentKb = double(statusField("VmRSS"));
    now.heapKb = double(mallinfo2().uordblks) / 1024.0;
    now.files = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    now.threads = int(statusField("Threads"));
    now.processes = processTreeSize();
    return now;
}

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Lets what was posted for later (deferred deletes, the web engine's tear-down) run.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

void print(const char *when, const Counts &c)
{
    std::printf("  %-6s resident %9.0f KB   heap in use %9.0f KB   open files %d   threads %d   processes %d\n", when,
                c.residentKb, c.heapKb, c.files, c.threads, c.processes);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    chooseLightRendering();
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 500;
    const int warmUp = argc > 2 ? qMax(0, QByteArray(argv[2]).toInt()) : 60;
    const int settleSeconds = argc > 3 ? qMax(0, QByteArray(argv[3]).toInt()) : 60;

    QTemporaryDir folder;
    ProgramData data;
    data.settings = defaultProjectSettings();
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    MainWindow mainWindow(data, opener, notifier, ResourceStore::load, WorkingFolder(folder.path()));
    SiteConstructorOnDemand site(
        [&] {
            return new SiteWindow(data.settings, notifier, mainWindow.currentPageFile(), WorkingFolder(folder.path()));
        },
        &mainWindow);
    mainWindow.setSiteConstructor(&site);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;

    int failed = 0;
    auto cycle = [&] {
        QTest::mouseClick(mainWindow.sectionButton(7), Qt::LeftButton);
        auto *window = qobject_cast<SiteWindow *>(site.window());
        if (!window || !waitFor([&] { return window->preview().isDocumentShown(); })) {
            ++failed;
            return;
        }
        QPointer<SiteWindow> open = window;
        open->close();
        if (!waitFor([&] { return open.isNull(); }))
            ++failed;
    };

    for (int i = 0; i < warmUp; ++i)
        cycle();
    settle(2000);
    const Counts before = counts();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < cycles; ++i)
        cycle();
    const double seconds = double(timer.elapsed()) / 1000.0;
    settle(settleSeconds * 1000);
    const Counts after = counts();

    std::printf("constructor opened and closed %d times (after %d to warm up) in %.1f s, counted %d s later\n", cycles,
                warmUp, seconds, settleSeconds);
    print("before", before);
    print("after", after);
    std::printf("growth per cycle: resident %.1f KB, heap in use %.1f KB (goal: flat)\n",
                (after.residentKb - before.residentKb) / cycles, (after.heapKb - before.heapKb) / cycles);
    if (failed > 0)
        std::printf("cycles whose window did not open or close within 30 s: %d\n", failed);
    return failed > 0 ? 1 : 0;
}
