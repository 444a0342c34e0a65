/*
 * Reads the three display variables and decides whether Qt will find a window system, probing an X
 * display only when Qt would go for xcb. The probe comes in as a function, so the decision can be
 * tried without an X server, and connectsToX11 is the probe used for real.
 */
#include "DisplayCheck.h"

#include <xcb/xcb.h>

DisplayEnvironment currentDisplayEnvironment()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

bool displayAvailable(const DisplayEnvironment &environment,
                      const std::function<bool(const QString &display)> &connectsToX11)
{
    // "xcb;offscreen" is a list of choices: the first one decides what is tried first.
    const QString platform = environment.qpaPlatform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    if (!platform.isEmpty() && platform != QLatin1String("xcb"))
        return true;
    // With no platform named, a Wayland display counts as usable without being checked.
    if (platform.isEmpty() && !environment.waylandDisplay.isEmpty())
        return true;
    // An empty DISPLAY gives false without calling the probe.
    return !environment.x11Display.isEmpty() && connectsToX11(environment.x11Display);
}

bool connectsToX11(const QString &display)
{
    const QByteArray name = display.toLocal8Bit();
    // xcb_connect returns a connection object even when it fails, so the error is read from it and
    // it is disconnected in both cases.
    xcb_connection_t *connection = xcb_connect(name.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

QString noDisplayMessage(const QString &programPath)
{
    return QStringLiteral(
               "Не найден графический дисплей: программе «Ларитон» нужен рабочий стол.\n"
               "Без рабочего стола её можно запустить на виртуальном дисплее Xvfb:  xvfb-run -a %1")
        .arg(programPath);
}
