#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Whether the windowing system lets a program activate and place its own windows. X11
// does; Wayland leaves both to the compositor, which refuses a client's requests.
inline bool programActivatesAndPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Makes `window` the active window. Tests share one X display, and another test's window
// may take the activation between a request and its arrival; asking again settles it.
// On Wayland the program's request is refused, and a headless compositor (no seat)
// activates no window by itself: the test stands in for the compositor and reports the
// activation the way it reaches the program, as the focus window changing.
inline bool activateOnSharedDisplay(QWidget *window)
{
    if (!programActivatesAndPlacesWindows()) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        emit qGuiApp->focusWindowChanged(window->windowHandle());
        return true;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 1000))
            return true;
    }
    return false;
}
