// How long one setting value full of distinct characters that Windows-1251 cannot hold
// takes to check: Cp1251::encode with the list of those characters (what the site writer
// and the text files use), and the check of settings before they are stored (what the wizard
// and --make-copy use). A value of n distinct characters beyond the Basic Multilingual
// Plane, each a surrogate pair; the settings file of --make-copy admits a million.
//
// Usage: bench_unencodable [n ...]   (default 50000 200000 1000000)

#include "BenchStats.h"
#include "Cp1251.h"
#include "StorableSettings.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QString distinctSupplementary(char32_t count)
{
    QString text;
    text.reserve(2 * qsizetype(count));
    for (char32_t c = 0x10000; c < 0x10000 + count; ++c)
        text.append(QString::fromUcs4(&c, 1));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QList<long> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << std::strtol(argv[i], nullptr, 10);
    if (sizes.isEmpty())
        sizes = {50000, 200000, 1000000};
    // One run for sizes that take long, so a slow build still ends.
    std::printf("%10s  %16s  %18s\n", "characters", "encode (best)", "value check (best)");
    for (const long n : sizes) {
        if (n <= 0 || n > 0x100000) {
            std::fprintf(stderr, "n must be 1 .. 1048576\n");
            return 2;
        }
        const QString value = distinctSupplementary(char32_t(n));
        ProjectSettings settings;
        registerSettingKeys(settings);
        setSetting(settings, QStringLiteral("nizrec"), value);
        qsizetype reported = 0;
        const double encodeMs = BenchStats::bestOf(n > 100000 ? 1 : 3, [&] {
            QString bad;
            Cp1251::encode(value, &bad);
            reported = bad.size() / 2;
        });
        bool refused = false;
        const double checkMs =
            BenchStats::bestOf(n > 100000 ? 1 : 3, [&] { refused = !checkStorable(settings).storable.has_value(); });
        if (reported != n || !refused) {
            std::fprintf(stderr, "wrong result: %lld reported of %ld\n", static_cast<long long>(reported), n);
            return 1;
        }
        std::printf("%10ld  %13.1f ms  %15.1f ms\n", n, encodeMs, checkMs);
    }
    return 0;
}
