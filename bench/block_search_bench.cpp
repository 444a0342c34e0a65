// How long start-up spends finding the configuration block in a large executable,
// beside `grep -c -F` over the same file.
//
// Usage: bench_block_search <path of lariton> [size in MB, default 256]

#include "ConfigBlockFile.h"
#include "TestSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lariton> [megabytes]\n", argv[0]);
        return 2;
    }
    const qint64 megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 256;
    QTemporaryDir dir;
    const QString path = dir.filePath("padded");
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), path))
        return 1;

    // Pad with random bytes (an executable is not mostly zeros), then append a block.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return 1;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    auto *rng = QRandomGenerator::global();
    while (file.size() < megabytes * 1024 * 1024) {
        rng->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        chunk.replace("INFA>", "infa>"); // never a marker inside the padding
        file.write(chunk);
    }
    file.close();
    SettingsTables tables;
    tables.MyLinkNew = defaultProjectSettings();
    if (!file.open(QIODevice::ReadWrite) || !writeConfigBlock(tables, file).ok)
        return 1;
    file.close();

    int lastProgress = 0;
    bool found = false;
    const double ours = bestOf(5, [&] {
        SettingsTables t;
        registerSettingKeys(t.MyLink);
        found = readConfigBlock(t, path, [&](int v) { lastProgress = v; }).status == ReadBlockResult::Status::Found;
    });
    QString grepCount;
    const double grep = bestOf(5, [&] {
        QProcess p;
        p.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-F"), QStringLiteral("INFA>"), path});
        p.waitForFinished(-1);
        grepCount = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    });

    std::printf("file: %lld MB, block found: %s, last progress value: %d, grep -c: %s\n",
                static_cast<long long>(file.size() >> 20), found ? "yes" : "no", lastProgress,
                qPrintable(grepCount));
    std::printf("block search: %.1f ms   grep -c -F: %.1f ms   ratio: %.2f (goal: at most 1.5)\n", ours, grep,
                ours / grep);
    return found ? 0 : 1;
}
