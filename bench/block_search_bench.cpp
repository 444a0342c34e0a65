// How long start-up spends finding the configuration block in a large executable, as
// start-up runs it (the splash window shown, its bar fed every progress value), beside
// `grep -c -F` over the same file. Two copies of the program: one padded with random
// bytes, as an executable is, and one padded with zero bytes.
//
// Usage: bench_block_search <path of lariton> [size in MB, default 256]
// Needs a display, or runs offscreen.

#include "BenchStats.h"
#include "ConfigBlockFile.h"
#include "ProjectStartup.h"
#include "SplashScreen.h"
#include "TestSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRuns = 5;

// A copy of the program padded to `megabytes` with random or zero bytes, then a block.
bool makePaddedCopy(const QString &program, const QString &path, qint64 megabytes, bool random)
{
    if (!QFile::copy(program, path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    QByteArray chunk(1 << 20, '\0');
    auto *rng = QRandomGenerator::global();
    while (file.size() < megabytes * 1024 * 1024) {
        if (random) {
            rng->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            chunk.replace("INFA>", "infa>"); // never a marker inside the padding
        }
        if (file.write(chunk) != chunk.size())
            return false;
    }
    file.close();
    if (!file.open(QIODevice::ReadWrite) || writeSettingsBlock(file, defaultStorableSettings()))
        return false;
    return true;
}

// The real splash, counting what start-up hands it and the time of its pause at a full bar.
class CountingSplash final : public StartupProgressDisplay {
public:
    explicit CountingSplash(SplashScreen &splash)
        : m_splash(splash)
    {
    }
    void setProgress(int value) override
    {
        ++values;
        last = value;
        m_splash.setProgress(value);
    }
    void processPendingEvents() override { m_splash.processPendingEvents(); }
    void pauseAtFullBar() override
    {
        QElapsedTimer t;
        t.start();
        m_splash.pauseAtFullBar();
        pausedMs = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    qint64 values = 0;
    int last = 0;
    double pausedMs = 0;

private:
    SplashScreen &m_splash;
};

struct Figures {
    double search = 0;
    double alone = 0;
    double paused = 0;
    double grep = 0;
    bool found = false;
    qint64 values = 0;
    int last = 0;
    QString grepCount;
};

Figures measure(const QString &path)
{
    Figures f;
    // The splash is up and drawn before the clock starts, as it is when start-up reaches the search.
    f.search = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        SplashScreen splash;
        splash.show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        CountingSplash progress(splash);
        QElapsedTimer t;
        t.start();
        f.found = loadProjectSettings(path, progress).blockFound;
        f.search = std::min(f.search, static_cast<double>(t.nsecsElapsed()) / 1e6);
        f.values = progress.values;
        f.last = progress.last;
        f.paused = progress.pausedMs;
        splash.hide();
        delete splash.window();
    }
    f.alone = BenchStats::bestOf(kRuns, [&] { readSettingsBlock(path); });
    f.grep = BenchStats::bestOf(kRuns, [&] {
        QProcess p;
        p.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("INFA>"), path});
        p.waitForFinished(-1);
        f.grepCount = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    });
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lariton> [megabytes]\n", argv[0]);
        return 2;
    }
    const qint64 megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 256;
    QTemporaryDir dir;
    bool allFound = true;
    for (const bool random : {true, false}) {
        const QString path = dir.filePath(random ? QStringLiteral("random") : QStringLiteral("zeros"));
        if (!makePaddedCopy(QString::fromLocal8Bit(argv[1]), path, megabytes, random)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        const Figures f = measure(path);
        allFound = allFound && f.found;
        std::printf("%s padding: %lld MB, block found: %s, progress values: %lld (last %d), grep -c: %s\n",
                    random ? "random" : "zero", static_cast<long long>(QFile(path).size() >> 20),
                    f.found ? "yes" : "no", static_cast<long long>(f.values), f.last, qPrintable(f.grepCount));
        std::printf(
            "  block search with the splash: %.1f ms (pause at the full bar %.1f ms)   grep -c -F: %.1f ms   "
            "ratio: %.2f (goal: at most 0.3)\n",
            f.search, f.paused, f.grep, f.search / f.grep);
        std::printf("  the search alone, without progress: %.1f ms   ratio: %.2f\n", f.alone, f.alone / f.grep);
        QFile::remove(path);
    }
    return allFound ? 0 : 1;
}
