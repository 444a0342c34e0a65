// The main window against a minimal Qt WebEngine window showing the same page, in one
// run: process start to the window shown (its view loaded and painted), and a section
// click to the page painted (loaded, for the program its clicks reported, then drawn).
// Medians with their spread, and their ratios. The program's start-up pauses on purpose
// when its splash bar is full; that time is also shown taken out. Beside the times, the
// processor time each run took, its web engine's processes included.
//
// Usage: bench_shell [rounds, default 7]   (needs a display, or runs offscreen)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchStats.h"

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Run {
    double startup = 0;
    double paused = 0;
    QList<double> clicks;
    int unpainted = 0;
    double cpuSeconds = 0; // the child and every process under it that it waited for
};

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QProcessEnvironment childEnvironment(const QTemporaryDir &scratch)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (geteuid() == 0)
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")) + QStringLiteral(" --disable-gpu"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = scratch.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QString::fromLatin1(name), path);
    }
    return env;
}

Run runChild(const QString &program, const QProcessEnvironment &env)
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    QByteArray pending;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
        pending += process.readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "shown")
                run.startup = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            else if (line.startsWith("paused "))
                run.paused = line.mid(7).toDouble();
            else if (line.startsWith("click "))
                run.clicks << line.mid(6).toDouble();
            else if (line == "unpainted")
                ++run.unpainted;
        }
    });
    const double cpuBefore = childrenCpuSeconds();
    clock.start();
    process.start(program);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString lariton = here.filePath(QStringLiteral("bench_shell_lariton"));
    const QString minimal = here.filePath(QStringLiteral("bench_shell_minimal"));
    QTemporaryDir scratch;
    const QProcessEnvironment env = childEnvironment(scratch);

    // A warm-up of each, so neither pays alone for cold files.
    runChild(lariton, env);
    runChild(minimal, env);

    QList<double> startup[2], clicks[2], cpu[2], unpaused;
    int unpainted[2] = {0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2; // alternate which goes first
            const Run run = runChild(which == 0 ? lariton : minimal, env);
            if (run.startup <= 0 || run.clicks.size() < 2) {
                std::fprintf(stderr, "%s did not report; is a display or the offscreen platform there?\n",
                             qPrintable(which == 0 ? lariton : minimal));
                return 1;
            }
            startup[which] << run.startup;
            cpu[which] << run.cpuSeconds * 1000.0;
            unpainted[which] += run.unpainted;
            if (which == 0)
                unpaused << run.startup - run.paused;
            clicks[which] << run.clicks.mid(1); // the first click warms the view up
        }
    }

    using BenchStats::median;
    using BenchStats::spread;
    const double s0 = median(startup[0]), s1 = median(startup[1]);
    const double c0 = median(clicks[0]), c1 = median(clicks[1]);
    std::printf("medians, in brackets the lowest and highest (or the middle half of 8 or more)\n");
    std::printf(
        "start to main window shown and painted (%d runs each): program %s ms   minimal window %s ms   "
        "ratio %.2f (goal: at most 1.3)\n",
        rounds, qPrintable(spread(startup[0], 0)), qPrintable(spread(startup[1], 0)), s0 / s1);
    std::printf("  the same without the splash's pauses at a full bar: program %s ms   ratio %.2f\n",
                qPrintable(spread(unpaused, 0)), median(unpaused) / s1);
    std::printf(
        "section click to page painted (%lld clicks each): program %s ms   minimal window %s ms   "
        "ratio %.2f (goal: at most 1.15)\n",
        static_cast<long long>(clicks[0].size()), qPrintable(spread(clicks[0])), qPrintable(spread(clicks[1])),
        c0 / c1);
    std::printf(
        "processor time of a whole run, web engine processes included: program %s ms   "
        "minimal window %s ms   ratio %.2f\n",
        qPrintable(spread(cpu[0], 0)), qPrintable(spread(cpu[1], 0)), median(cpu[0]) / median(cpu[1]));
    if (unpainted[0] + unpainted[1] > 0)
        std::printf("views that painted nothing new within a second after a load: program %d, minimal window %d\n",
                    unpainted[0], unpainted[1]);
    return 0;
}
