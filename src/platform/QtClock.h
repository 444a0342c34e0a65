#pragma once

#include "Clock.h"

// The program's clock: each timer is a QTimer of the calling thread's event loop.
class QtClock final : public Clock {
public:
    std::unique_ptr<Timer> makeTimer(std::function<void()> onTimeout) override;

    // One for the whole program; it holds nothing.
    static QtClock &instance();
};
