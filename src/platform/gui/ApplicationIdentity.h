#pragma once

#include <QIcon>
#include <QString>

// How the desktop knows the program: its windows carry the class name "lariton" (the
// desktop entry's StartupWMClass), they name the desktop entry of the package, and every
// window shows the program's icon. A desktop thus puts the running program's windows
// under its menu entry, also for a renamed or rebranded copy.
namespace ApplicationIdentity {

// The application's name, and the class name of its windows.
inline const QString kName = QStringLiteral("lariton");
// The desktop entry's file name without ".desktop" (on Wayland, the windows' app id).
inline const QString kDesktopEntry = QStringLiteral("ru.lariton_project.lariton");

// The icon of the program's windows, in the sizes the program carries: 48, 64 and 128
// pixels, the sizes Qt hands to X for a window.
QIcon icon();

// Names the application and gives every window its icon; needs the application object.
void apply();

} // namespace ApplicationIdentity
