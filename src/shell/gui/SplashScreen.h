#pragma once

#include "ProgressEventPacing.h"
#include "SplashWindow.h"
#include "StartupSplash.h"

#include <QPointer>

// The splash window through start-up: shown at the start (unless the program is the
// temporary copy of a rebranding), fed the progress values, hidden at the end. A
// window the participant has closed does not come back: the values that follow go to a
// new, hidden one.
class SplashScreen final : public StartupSplash {
public:
    explicit SplashScreen(ProgressEventPacing::Clock clock = steadyClockMs);
    ~SplashScreen() override;
    SplashScreen(const SplashScreen &) = delete;
    SplashScreen &operator=(const SplashScreen &) = delete;

    void show() override;
    void hide() override;
    SplashWindow *window() const { return m_window; }

    void setProgress(int value) override;
    void processPendingEvents() override;
    void pauseAtFullBar() override;

private:
    SplashWindow &ensure();

    QPointer<SplashWindow> m_window;
    ProgressEventPacing m_pacing;
};
