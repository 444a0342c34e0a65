#pragma once

#include <QtGlobal>

#include <climits>
#include <functional>

// When the splash is worth a trip through the event loop. The block search reports
// progress every 6,000 bytes, tens of thousands of times in a large program, and in a
// small one the bar runs from 11 to 100 within a millisecond. A trip costs microseconds
// (and a drawing of the bar much more), as much in all as the search itself, while a
// screen shows one picture per frame. So the trip is made at most once a frame: looked
// at when the bar has changed, and while it stands still after every so many reports,
// so that a key or a click still closes the splash at once.
class ProgressEventPacing final {
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back

    static constexpr qint64 kFrameMs = 16;
    // About 0.8 MB of the search between looks at the clock while the bar stands still.
    static constexpr int kReportsWhileUnchanged = 128;

    explicit ProgressEventPacing(Clock clock);

    // After a report that leaves the bar at `shown`: whether to process events now.
    bool shouldProcess(int shown);

private:
    Clock m_clock;
    int m_lastShown = INT_MIN;
    int m_unchanged = 0;
    bool m_processed = false;
    qint64 m_lastProcessedMs = 0;
};

// The monotonic clock of the system.
qint64 steadyClockMs();
