#pragma once

#include <QStringList>

// Starts the windowed program and returns its exit status. `arguments` is the command
// line as the process received it, without the program itself: Qt takes its own
// options (such as -reverse) out of argv, and the start role must not see that.
// `installedExecutable` is where the package installs the program: run from there, it
// writes into a folder of the user's own.
int runProgram(int argc, char **argv, const QStringList &arguments, const QString &installedExecutable);
