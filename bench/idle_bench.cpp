// What an idle main window costs: processor time of the program and all its helper
// processes (the web engine's) with its main window on screen and the banner running,
// nothing touched; beside the minimal Qt WebEngine window of the shell benchmark, which
// draws through the same renderer, left alone just as long. Both run at the same time,
// so that other work on the machine weighs on both alike; counting starts 5 s after both
// windows show, when both have loaded their pages, and goes on minute by minute. Also
// the program's memory at that moment and at the end.
//
// Processor time is what the kernel's accounts in /proc/<pid>/stat say (user and
// system time, counted in clock ticks), summed over the process tree; beside it the
// kernel's exact run time of every thread (/proc/<pid>/task/<tid>/schedstat), which
// does not count a whole tick for a short wake-up that happens to meet one. Ratios are
// taken of the exact times.
//
// Usage, on an X display (the windows are watched through it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_idle [minutes, default 3] [program]
// (another build of the program can be watched in place of this build's)

#include "BenchStats.h"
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
            ticks += f[13].toLongLong() + f[14].toLongLong(); // cutime, cstime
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

double loadAverage()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    return loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').value(0).toDouble() : 0;
}

// A program started for the watch, ended when the watch ends.
class Watched final {
public:
    Watched(const QString &program, const QStringList &arguments)
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, arguments);
        if (m_process.waitForStarted())
            pid = m_process.processId();
    }
    ~Watched()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    Watched(const Watched &) = delete;
    Watched &operator=(const Watched &) = delete;

    bool running() const { return pid > 0 && m_process.state() == QProcess::Running; }

    qint64 pid = 0;
    bool shown = false;

private:
    QProcess m_process;
};

bool sleepUntil(const QElapsedTimer &clock, qint64 ms, const Watched &a, const Watched &b)
{
    while (clock.elapsed() < ms) {
        if (!a.running() || !b.running())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(100, ms - clock.elapsed())));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    QCoreApplication app(argc, argv);
    const int minutes = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 3);
    X11Windows windows;
    if (!windows.isConnected()) {
        std::fprintf(stderr, "needs an X display: run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }

    const QString caption = StartupSequence::mainCaption();
    const QString programPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(LARITON_EXECUTABLE);
    // Both at once, so that whatever else the machine does weighs on both alike.
    Watched program(programPath, {});
    Watched minimal(QStringLiteral(MINIMAL_WINDOW_EXECUTABLE), {QStringLiteral("--idle")});
    QElapsedTimer clock;
    clock.start();
    while ((!program.shown || !minimal.shown) && clock.elapsed() < kShowTimeoutMs && program.running()
           && minimal.running()) {
        for (const X11Windows::Window &w : windows.viewable()) {
            program.shown = program.shown || (w.pid == program.pid && w.title == caption);
            minimal.shown = minimal.shown || w.pid == minimal.pid;
        }
        QThread::msleep(20);
    }
    if (!program.shown || !minimal.shown) {
        std::fprintf(stderr, "a window did not show or its program ended (program: %s, minimal window: %s)\n",
                     program.shown ? "ok" : "failed", minimal.shown ? "ok" : "failed");
        return 1;
    }

    clock.restart();
    if (!sleepUntil(clock, kSettleMs, program, minimal)) {
        std::fprintf(stderr, "a program ended on its own\n");
        return 1;
    }
    const double rssEarly = rssMegabytes(program.pid), treeRssEarly = treeRssMegabytes(program.pid);
    const double minimalRss = rssMegabytes(minimal.pid), minimalTreeRss = treeRssMegabytes(minimal.pid);

    std::printf("processor time a minute, idle, whole process trees, from %lld s after both windows show:\n",
                static_cast<long long>(kSettleMs / 1000));
    std::printf("  minute  load   program (exact)        minimal window (exact)   ratio\n");
    QList<double> programCpu, minimalCpu, programExact, minimalExact, loads;
    Cpu programBefore = cpuOf(program.pid), minimalBefore = cpuOf(minimal.pid);
    for (int minute = 1; minute <= minutes; ++minute) {
        const double load = loadAverage();
        if (!sleepUntil(clock, kSettleMs + minute * kCpuWindowMs, program, minimal)) {
            std::fprintf(stderr, "a program ended on its own\n");
            return 1;
        }
        const Cpu programAfter = cpuOf(program.pid), minimalAfter = cpuOf(minimal.pid);
        programCpu << programAfter.statSeconds - programBefore.statSeconds;
        programExact << programAfter.exactSeconds - programBefore.exactSeconds;
        minimalCpu << minimalAfter.statSeconds - minimalBefore.statSeconds;
        minimalExact << minimalAfter.exactSeconds - minimalBefore.exactSeconds;
        loads << (load + loadAverage()) / 2;
        std::printf("  %-6d  %-5.1f  %.2f s (%.2f s, %d)   %.2f s (%.2f s, %d)        %.2f\n", minute, loads.last(),
                    programCpu.last(), programExact.last(), programAfter.processes, minimalCpu.last(),
                    minimalExact.last(), minimalAfter.processes, programExact.last() / minimalExact.last());
        programBefore = programAfter;
        minimalBefore = minimalAfter;
    }
    const double rssLate = rssMegabytes(program.pid), treeRssLate = treeRssMegabytes(program.pid);

    using BenchStats::spread;
    std::printf("medians (lowest-highest): program %s s, exact %s s   minimal window %s s, exact %s s\n",
                qPrintable(spread(programCpu, 2)), qPrintable(spread(programExact, 2)),
                qPrintable(spread(minimalCpu, 2)), qPrintable(spread(minimalExact, 2)));
    std::printf("ratio of exact run times, minute by minute: %s   goal: at most 1.3\n",
                qPrintable(spread(BenchStats::ratios(programExact, minimalExact), 2)));
    std::printf(
        "program memory (resident): %.0f MB at 5 s, %.0f MB at %lld s   "
        "(with its helper processes: %.0f MB, %.0f MB)\n",
        rssEarly, rssLate, static_cast<long long>((kSettleMs + minutes * kCpuWindowMs) / 1000), treeRssEarly,
        treeRssLate);
    std::printf("minimal window memory (resident): %.0f MB at 5 s (with its helper processes: %.0f MB)\n", minimalRss,
                minimalTreeRss);
    return 0;
}
