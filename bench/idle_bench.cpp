// What an idle main window costs: processor time of the program and all its helper
// processes (the web engine's) with its main window on screen and the banner running,
// nothing touched; beside the minimal Qt WebEngine window of the shell benchmark, which
// draws through the same renderer, left alone just as long, and beside the same minimal
// window moving a line as large as the program's running line one column every 100 ms in
// the plainest Qt way, and beside it once more, waking ten times a second and drawing
// nothing: the floors for anything that moves ten times a second. All run at
// the same time, so that other work on the machine weighs on all alike; counting starts
// 5 s after the windows show, when they have loaded their pages, and goes on minute by
// minute. Then one more minute with the program's window taken off the screen as a window
// manager does with a minimised window. Also the program's memory at that moment and at
// the end.
//
// Processor time is what the kernel's accounts in /proc/<pid>/stat say (user and
// system time, counted in clock ticks), summed over the process tree; beside it the
// kernel's exact run time of every thread (/proc/<pid>/task/<tid>/schedstat), which
// does not count a whole tick for a short wake-up that happens to meet one. A thread's
// exact time is counted from the minute's start, or from its own start when it began
// during the minute; a thread that ended during the minute takes its time with it, so
// the exact figure may fall short but never below zero. Ratios are taken of the exact
// times.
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
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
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
    double statSeconds = 0;         // utime + stime of the tree, and what its finished children left
    QHash<qint64, qint64> threadNs; // schedstat run time of every thread of the tree, by thread id
    int processes = 0;

    // The exact run time of the threads alive at `later` since this was taken.
    double exactSecondsUntil(const Cpu &later) const
    {
        qint64 ns = 0;
        for (auto thread = later.threadNs.cbegin(); thread != later.threadNs.cend(); ++thread)
            ns += thread.value() - threadNs.value(thread.key(), 0);
        return static_cast<double>(ns) / 1e9;
    }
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
                cpu.threadNs.insert(task.toLongLong(), schedstat.readAll().split(' ').value(0).toLongLong());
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

bool allRunning(const std::array<Watched *, 4> &watched)
{
    return std::all_of(watched.begin(), watched.end(), [](const Watched *w) { return w->running(); });
}

bool sleepUntil(const QElapsedTimer &clock, qint64 ms, const std::array<Watched *, 4> &watched)
{
    while (clock.elapsed() < ms) {
        if (!allRunning(watched))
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
    // All at once, so that whatever else the machine does weighs on all alike.
    Watched program(programPath, {});
    Watched minimal(QStringLiteral(MINIMAL_WINDOW_EXECUTABLE), {QStringLiteral("--idle")});
    Watched moving(QStringLiteral(MINIMAL_WINDOW_EXECUTABLE), {QStringLiteral("--idle-moving")});
    Watched waking(QStringLiteral(MINIMAL_WINDOW_EXECUTABLE), {QStringLiteral("--idle-waking")});
    const std::array<Watched *, 4> all{&program, &minimal, &moving, &waking};
    const std::array<const char *, 4> names{"program", "minimal window", "moving line", "waking only"};
    QElapsedTimer clock;
    clock.start();
    const auto allShown = [&all] {
        return std::all_of(all.begin(), all.end(), [](const Watched *w) { return w->shown; });
    };
    while (!allShown() && clock.elapsed() < kShowTimeoutMs && allRunning(all)) {
        for (const X11Windows::Window &w : windows.viewable()) {
            program.shown = program.shown || (w.pid == program.pid && w.title == caption);
            for (Watched *minimalKind : {&minimal, &moving, &waking})
                minimalKind->shown = minimalKind->shown || w.pid == minimalKind->pid;
        }
        QThread::msleep(20);
    }
    if (!allShown()) {
        for (std::size_t i = 0; i < all.size(); ++i)
            std::fprintf(stderr, "%s: %s\n", names[i], all[i]->shown ? "shown" : "did not show or ended");
        return 1;
    }

    clock.restart();
    if (!sleepUntil(clock, kSettleMs, all)) {
        std::fprintf(stderr, "a program ended on its own\n");
        return 1;
    }
    const double rssEarly = rssMegabytes(program.pid), treeRssEarly = treeRssMegabytes(program.pid);
    const double minimalRss = rssMegabytes(minimal.pid), minimalTreeRss = treeRssMegabytes(minimal.pid);

    std::printf("processor time a minute, idle, whole process trees, from %lld s after the windows show:\n",
                static_cast<long long>(kSettleMs / 1000));
    std::printf("  exact (by the kernel's ticks, processes)\n");
    std::printf("  minute  load   program             minimal window      moving line         waking only\n");
    std::array<QList<double>, 4> ticks, exact;
    std::array<Cpu, 4> before;
    for (std::size_t i = 0; i < all.size(); ++i)
        before[i] = cpuOf(all[i]->pid);
    for (int minute = 1; minute <= minutes; ++minute) {
        const double load = loadAverage();
        if (!sleepUntil(clock, kSettleMs + minute * kCpuWindowMs, all)) {
            std::fprintf(stderr, "a program ended on its own\n");
            return 1;
        }
        std::printf("  %-6d  %-5.1f", minute, (load + loadAverage()) / 2);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Cpu after = cpuOf(all[i]->pid);
            ticks[i] << after.statSeconds - before[i].statSeconds;
            exact[i] << before[i].exactSecondsUntil(after);
            std::printf("  %.2f (%.2f s, %d)  ", exact[i].last(), ticks[i].last(), after.processes);
            before[i] = after;
        }
        std::printf("\n");
    }
    const double rssLate = rssMegabytes(program.pid), treeRssLate = treeRssMegabytes(program.pid);

    // Minimised: the window manager unmaps the window.
    for (const X11Windows::Window &w : windows.viewable()) {
        if (w.pid == program.pid)
            windows.unmap(w.id);
    }
    const qint64 hiddenFrom = clock.elapsed();
    const Cpu hiddenBefore = cpuOf(program.pid), minimalHiddenBefore = cpuOf(minimal.pid);
    if (!sleepUntil(clock, hiddenFrom + kCpuWindowMs, all)) {
        std::fprintf(stderr, "a program ended on its own\n");
        return 1;
    }
    const double hidden = hiddenBefore.exactSecondsUntil(cpuOf(program.pid));
    const double minimalBeside = minimalHiddenBefore.exactSecondsUntil(cpuOf(minimal.pid));

    using BenchStats::spread;
    std::printf("medians (lowest-highest), exact:\n");
    for (std::size_t i = 0; i < all.size(); ++i)
        std::printf("  %-15s %s s   by the kernel's ticks %s s\n", names[i], qPrintable(spread(exact[i], 2)),
                    qPrintable(spread(ticks[i], 2)));
    std::printf("program / minimal window, minute by minute: %s   goal: at most 1.3\n",
                qPrintable(spread(BenchStats::ratios(exact[0], exact[1]), 2)));
    std::printf("program / moving line: %s   program / waking only: %s   waking only / minimal window: %s\n",
                qPrintable(spread(BenchStats::ratios(exact[0], exact[2]), 2)),
                qPrintable(spread(BenchStats::ratios(exact[0], exact[3]), 2)),
                qPrintable(spread(BenchStats::ratios(exact[3], exact[1]), 2)));
    std::printf(
        "program's window minimised, the next minute, exact: program %.2f s   minimal window %.2f s   ratio "
        "%.2f\n",
        hidden, minimalBeside, hidden / minimalBeside);
    std::printf(
        "program memory (resident): %.0f MB at 5 s, %.0f MB at %lld s   "
        "(with its helper processes: %.0f MB, %.0f MB)\n",
        rssEarly, rssLate, static_cast<long long>((kSettleMs + minutes * kCpuWindowMs) / 1000), treeRssEarly,
        treeRssLate);
    std::printf("minimal window memory (resident): %.0f MB at 5 s (with its helper processes: %.0f MB)\n", minimalRss,
                minimalTreeRss);
    return 0;
}
