/*
 * Shows the start-up splash window, creating it on first need, and forwards progress values and
 * event processing to it.
 */
#include "shell/SplashScreen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough to see the full bar, short enough not to hold anyone up.
constexpr int kFullBarPauseMs = 250;

} // namespace

SplashWindow &SplashScreen::ensure()
{
    if (!m_window)
        m_window = new SplashWindow;
    return *m_window;
}

void SplashScreen::show()
{
    ensure().show();
    m_window->raise();
    m_window->activateWindow();
    // Processing events here lets the window be painted before show returns.
    processPendingEvents();
}

void SplashScreen::hide()
{
    if (m_window)
        m_window->hide();
}

void SplashScreen::setProgress(int value)
{
    ensure().setProgress(value);
}

void SplashScreen::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void SplashScreen::pauseAtFullBar()
{
    QEventLoop loop;
    QTimer::singleShot(kFullBarPauseMs, &loop, &QEventLoop::quit);
    // A local event loop is used rather than a sleep, so the window keeps repainting and handling
    // input during the pause.
    loop.exec();
}
