#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

// Medians and their spread, as every benchmark prints them: one figure says little on a
// machine that other work shares.
namespace BenchStats {

// The value below which `share` (0 to 1) of the sorted values lie, between neighbours.
inline double quantile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const auto low = qsizetype(std::floor(at));
    const auto high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

// The shortest of `runs` runs of `work`, in milliseconds.
inline double bestOf(int runs, const std::function<void()> &work)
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

inline double median(const QList<double> &values)
{
    return quantile(values, 0.5);
}

// "12.3 (11.0-14.1)": the median, then the middle half of the values; with fewer than
// eight values, the lowest and highest.
inline QString spread(const QList<double> &values, int decimals = 1)
{
    const bool few = values.size() < 8;
    return QStringLiteral("%1 (%2-%3)")
        .arg(median(values), 0, 'f', decimals)
        .arg(quantile(values, few ? 0.0 : 0.25), 0, 'f', decimals)
        .arg(quantile(values, few ? 1.0 : 0.75), 0, 'f', decimals);
}

// The ratio of each pair taken in the same round.
inline QList<double> ratios(const QList<double> &program, const QList<double> &yardstick)
{
    QList<double> out;
    for (qsizetype i = 0; i < std::min(program.size(), yardstick.size()); ++i) {
        if (yardstick[i] > 0)
            out << program[i] / yardstick[i];
    }
    return out;
}

} // namespace BenchStats
