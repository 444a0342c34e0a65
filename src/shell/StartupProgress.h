#pragma once

// What the start-up needs from the splash window's progress bar.
class StartupProgressDisplay {
public:
    virtual ~StartupProgressDisplay() = default;
    // Sets the bar; creates the window (hidden) when it does not exist yet.
    virtual void setProgress(int value) = 0;
    // Lets the window system redraw the bar and handle pending clicks and keys.
    virtual void processPendingEvents() = 0;
    // Keeps the full bar on screen for a moment.
    virtual void pauseAtFullBar() = 0;
};

// Sets the bar, lets it redraw, and at exactly 100 pauses before returning.
void showStartupProgress(StartupProgressDisplay &display, int value);

// A display for starts that show no window (command-line options, tests).
class SilentProgress final : public StartupProgressDisplay {
public:
    void setProgress(int) override {}
    void processPendingEvents() override {}
    void pauseAtFullBar() override {}
};
