#include "SplashScreen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace {

// A glimpse of the full bar, no more: it must not hold anyone up. (The block search
// also reaches exactly 100 in a program of 540,000 bytes or more, and pauses there too.)
constexpr int kFullBarPauseMs = 5;

} // namespace

SplashScreen::SplashScreen(ProgressEventPacing::Clock clock)
    : m_pacing(std::move(clock))
{
}

// The window has no parent; whoever ran the start-up is done with it when this goes.
SplashScreen::~SplashScreen()
{
    delete m_window;
}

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
    QCoreApplication::processEvents();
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
    if (m_pacing.shouldProcess(m_window ? m_window->progress() : -1))
        QCoreApplication::processEvents();
}

void SplashScreen::pauseAtFullBar()
{
    QEventLoop loop;
    QTimer::singleShot(kFullBarPauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}
