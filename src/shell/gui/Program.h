#pragma once

#include <QStringList>

// Starts the windowed program and returns its exit status. `arguments` is the command
// line as the process received it, without the program itself: Qt takes its own
// options (such as -reverse) out of argv, and the start role must not see that.
int runProgram(int argc, char **argv, const QStringList &arguments);
