// What an idle main window costs: processor time of the program and its helper
// processes (the web engine's) over a minute with its main window on screen and the
// banner running, nothing touched; beside the minimal Qt WebEngine window of the shell
// benchmark, left alone just as long. The minute starts 5 s after the window shows,
// when both have loaded their pages. Also the program's memory at that moment and at
// the end of a longer watch.
//
// Processor time is what the kernel's accounts in /proc/<pid>/stat say (user and
// system time, counted in clock ticks), summed over the process tree; beside it the
// kernel's exact run time of every thread (/proc/<pid>/task/<tid>/schedstat), which
// does not count a whole tick for a short wake-up that happens to meet one.
//
// Usage, on an X display (the windows are watched through it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_idle [seconds watched for memory, default 180] [program]
// (another build of the program can be watched in place of this build's)

#include "X11Windows.h"
#include "StartupSequence.h"
#include "WebEngineTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

constexpr qint64 kSettleMs = 5000; // from the window shown to the start of the minute, and the early memory
constexpr qint64 kCpuWindowMs = 60000;
constexpr qint64 kShowTimeoutMs = 60000;

QList<qint64> processTree(qint64 root)
{
    QList<qint64> tree{root};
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
    return tree;
}

// The fields of /proc/<pid>/stat after the command name, which may hold blanks.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

struct Cpu {
    double statSeconds = 0;  // utime + stime of the tree, and what its finished children left
    double exactSeconds = 0; // schedstat run time of every thread of the tree
    int processes = 0;
};

Cpu cpuOf(qint64 root)
{
    static const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    Cpu cpu;
    for (const qint64 pid : processTree(root)) {
        const QList<QByteArray> f = statFields(pid); // f[0] is field 3 (state)
        if (f.size() < 15)
            continue;
        ++cpu.processes;
        qint64 ticks = f[11].toLongLong() + f[12].toLongLong(); // utime, stime
        if (pid == root)
            ticks += f[13].toLongLong() + f[14].toLongLong();   // cutime, cstime
        cpu.statSeconds += static_cast<double>(ticks) / ticksPerSecond;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
            if (schedstat.open(QIODevice::ReadOnly))
                cpu.exactSeconds += static_cast<double>(schedstat.readAll().split(' ').value(0).toLongLong()) / 1e9;
        }
    }
    return cpu;
}

double rssMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return static_cast<double>(line.mid(6).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    }
    return 0;
}

double treeRssMegabytes(qint64 root)
{
    double sum = 0;
    for (const qint64 pid : processTree(root))
        sum += rssMegabytes(pid);
    return sum;
}

struct Watch {
    bool shown = false;
    double cpuStat = 0;
    double cpuExact = 0;
    int processes = 0;
    double rssEarly = 0, treeRssEarly = 0;
    double rssLate = 0, treeRssLate = 0;
};

bool sleepUntil(const QElapsedTimer &clock, qint64 ms, const QProcess &process)
{
    while (clock.elapsed() < ms) {
        if (process.state() != QProcess::Running)
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(100, ms - clock.elapsed())));
    }
    return true;
}

// Starts `program`, waits for `isShown`, then watches it for `watchMs`.
Watch watch(X11Windows &windows, const QString &program, const QStringList &arguments,
            const std::function<bool(const X11Windows::Window &, qint64)> &isShown, qint64 watchMs)
{
    Watch w;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return w;
    const qint64 pid = process.processId();
    QElapsedTimer clock;
    clock.start();
    while (!w.shown && clock.elapsed() < kShowTimeoutMs && process.state() == QProcess::Running) {
        const QList<X11Windows::Window> shown = windows.viewable();
        w.shown = std::any_of(shown.begin(), shown.end(), [&](const X11Windows::Window &x) { return isShown(x, pid); });
        if (!w.shown)
            QThread::msleep(20);
    }
    if (w.shown) {
        clock.restart();
        if (!sleepUntil(clock, kSettleMs, process))
            w.shown = false;
        w.rssEarly = rssMegabytes(pid);
        w.treeRssEarly = treeRssMegabytes(pid);
        const Cpu before = cpuOf(pid);
        if (w.shown && sleepUntil(clock, kSettleMs + kCpuWindowMs, process)) {
            const Cpu after = cpuOf(pid);
            w.cpuStat = (after.statSeconds - before.statSeconds) * 60000.0 / kCpuWindowMs;
            w.cpuExact = (after.exactSeconds - before.exactSeconds) * 60000.0 / kCpuWindowMs;
            w.processes = after.processes;
        } else {
            w.shown = false; // ended on its own
        }
        if (w.shown && sleepUntil(clock, watchMs, process)) {
            w.rssLate = rssMegabytes(pid);
            w.treeRssLate = treeRssMegabytes(pid);
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    QCoreApplication app(argc, argv);
    const qint64 watchMs =
        std::max<qint64>(kSettleMs + kCpuWindowMs, (argc > 1 ? QByteArray(argv[1]).toLongLong() : 180) * 1000);
    X11Windows windows;
    if (!windows.isConnected()) {
        std::fprintf(stderr, "needs an X display: run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }

    const QString caption = StartupSequence::mainCaption();
    const QString programPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(LARITON_EXECUTABLE);
    const Watch program = watch(windows, programPath, {},
                                [&caption](const X11Windows::Window &w, qint64 pid) {
                                    return w.pid == pid && w.title == caption;
                                }, watchMs);
    const Watch minimal = watch(windows, QStringLiteral(MINIMAL_WINDOW_EXECUTABLE), {QStringLiteral("--idle")},
                                [](const X11Windows::Window &w, qint64 pid) { return w.pid == pid; },
                                kSettleMs + kCpuWindowMs);
    if (!program.shown || !minimal.shown) {
        std::fprintf(stderr, "a window did not show or its program ended (program: %s, minimal window: %s)\n",
                     program.shown ? "ok" : "failed", minimal.shown ? "ok" : "failed");
        return 1;
    }

    std::printf("processor time over %lld s, idle, from %lld s after the window shows:\n",
                static_cast<long long>(kCpuWindowMs / 1000), static_cast<long long>(kSettleMs / 1000));
    std::printf("  program:        %.2f s   (exact run time %.2f s, %d processes)   goal: at most 0.5 s\n",
                program.cpuStat, program.cpuExact, program.processes);
    std::printf("  minimal window: %.2f s   (exact run time %.2f s, %d processes)\n", minimal.cpuStat,
                minimal.cpuExact, minimal.processes);
    std::printf("program memory (resident): %.0f MB at 5 s, %.0f MB at %lld s   "
                "(with its helper processes: %.0f MB, %.0f MB)\n",
                program.rssEarly, program.rssLate, static_cast<long long>(watchMs / 1000), program.treeRssEarly,
                program.treeRssLate);
    std::printf("minimal window memory (resident): %.0f MB at 5 s (with its helper processes: %.0f MB)\n",
                minimal.rssEarly, minimal.treeRssEarly);
    return 0;
}
