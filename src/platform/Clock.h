#pragma once

#include <functional>
#include <memory>

// Where the logic's timers come from. The program's run on Qt's event loop (QtClock);
// a test's run on a clock the test moves on itself, so that what happens after so many
// milliseconds is checked to the millisecond and without waiting.
class Clock {
public:
    // A repeating timer, as QTimer: setting the interval of a running timer, or starting
    // it again, starts its wait again from now.
    class Timer {
    public:
        virtual ~Timer() = default;
        virtual void setInterval(int ms) = 0;
        virtual int interval() const = 0;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
        // Milliseconds until the next timeout; -1 when stopped.
        virtual int remainingTime() const = 0;
    };

    virtual ~Clock() = default;
    // A stopped timer that calls `onTimeout` at each timeout. The clock must outlive it.
    virtual std::unique_ptr<Timer> makeTimer(std::function<void()> onTimeout) = 0;
};
