#pragma once

#include "Clock.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <utility>

// A clock that stands still until the test moves it on with advance(). Timers time out
// exactly when due, in order of time (at the same time, the one made first first), each
// as often as it comes due; every timeout is logged with its time.
class ManualClock final : public Clock {
public:
    struct Timeout {
        qint64 at;
        const Clock::Timer *timer;
    };

    ~ManualClock() override { Q_ASSERT(m_timers.isEmpty()); }

    std::unique_ptr<Timer> makeTimer(std::function<void()> onTimeout) override
    {
        return std::make_unique<ManualTimer>(*this, std::move(onTimeout));
    }

    qint64 now() const { return m_now; }
    const QList<Timeout> &timeouts() const { return m_timeouts; }

    // Moves the time on by `ms`, timing out every timer due on the way.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        while (ManualTimer *next = nextDue(end)) {
            m_now = next->m_due;
            next->m_due = m_now + next->m_interval; // a timeout handler may change it again
            m_timeouts.append({m_now, next});
            next->m_onTimeout();
        }
        m_now = end;
    }

private:
    class ManualTimer final : public Timer {
    public:
        ManualTimer(ManualClock &clock, std::function<void()> onTimeout)
            : m_clock(clock)
            , m_onTimeout(std::move(onTimeout))
        {
            m_clock.m_timers.append(this);
        }
        ~ManualTimer() override { m_clock.m_timers.removeOne(this); }

        void setInterval(int ms) override
        {
            m_interval = ms;
            if (m_active)
                m_due = m_clock.m_now + ms;
        }
        int interval() const override { return m_interval; }
        void start() override
        {
            m_active = true;
            m_due = m_clock.m_now + m_interval;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int remainingTime() const override { return m_active ? int(m_due - m_clock.m_now) : -1; }

        ManualClock &m_clock;
        std::function<void()> m_onTimeout;
        int m_interval = 0;
        bool m_active = false;
        qint64 m_due = 0;
    };

    ManualTimer *nextDue(qint64 end) const
    {
        ManualTimer *next = nullptr;
        for (ManualTimer *t : m_timers) {
            if (t->m_active && t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        }
        return next;
    }

    qint64 m_now = 0;
    QList<ManualTimer *> m_timers; // in the order they were made
    QList<Timeout> m_timeouts;
};
