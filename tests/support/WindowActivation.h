#pragma once

#include <QTest>
#include <QWidget>

// Tests share one X display, and another test's window may take the activation between a
// request and its arrival; asking again settles it.
inline bool activateOnSharedDisplay(QWidget *window)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 1000))
            return true;
    }
    return false;
}
