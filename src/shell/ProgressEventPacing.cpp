/*
 * Decides, for each progress report, whether the splash processes events. A changed bar, or 128
 * unchanged reports, leads to the clock, which then allows at most one trip per 16 ms.
 */
#include "ProgressEventPacing.h"

#include <QElapsedTimer>

#include <utility>

ProgressEventPacing::ProgressEventPacing(Clock clock)
    : m_clock(std::move(clock))
{
}

bool ProgressEventPacing::shouldProcess(int shown)
{
    const bool changed = shown != m_lastShown;
    m_lastShown = shown;
    // Most reports end here, without even reading the clock.
    if (!changed && ++m_unchanged < kReportsWhileUnchanged)
        return false;
    m_unchanged = 0;
    const qint64 now = m_clock();
    // The first report to reach the clock is always processed.
    if (m_processed && now - m_lastProcessedMs < kFrameMs)
        return false;
    m_processed = true;
    m_lastProcessedMs = now;
    return true;
}

qint64 steadyClockMs()
{
    // The timer starts at the first call, so times count from then.
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}
