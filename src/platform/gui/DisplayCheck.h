#pragma once

#include <QString>

#include <functional>

// Qt aborts the process when its window system cannot be reached. The program looks
// first, so that it can say so in words and end with a status of its own.

struct DisplayEnvironment {
    QString qpaPlatform;    // QT_QPA_PLATFORM
    QString x11Display;     // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// True unless Qt would go for an X display (its default, or "xcb" named first) and
// none answers: no Wayland display either, and `connectsToX11` fails for DISPLAY.
// Any other platform named (offscreen, wayland, vnc) is left to Qt.
bool displayAvailable(const DisplayEnvironment &environment,
                      const std::function<bool(const QString &display)> &connectsToX11);

// Opens and closes a connection to the X display `display`.
bool connectsToX11(const QString &display);

// What the program prints when it finds no display, for the executable at `programPath`.
QString noDisplayMessage(const QString &programPath);
