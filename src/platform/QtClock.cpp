/*
 * Supplies Clock timers backed by QTimer: each wraps one QTimer whose timeout signal calls the
 * function it was made with.
 */
#include "QtClock.h"

#include <QTimer>

#include <utility>

namespace {

class QtTimer final : public Clock::Timer {
public:
    explicit QtTimer(std::function<void()> onTimeout)
    {
        // The connection has no context object, so it ends with m_timer and the callback runs on
        // the timer's thread.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
    }

    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int remainingTime() const override { return m_timer.remainingTime(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Clock::Timer> QtClock::makeTimer(std::function<void()> onTimeout)
{
    return std::make_unique<QtTimer>(std::move(onTimeout));
}

QtClock &QtClock::instance()
{
    // A function-local static, created on the first call and shared by every caller.
    static QtClock clock;
    return clock;
}
