#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options that need no window: --print-settings, --make-copy, --help, --version.
// Returns the exit status when `arguments` (without the program itself) named one of
// them, nothing when the program should start normally. `installedExecutable` is where
// the package installs the program (see runProgram).
std::optional<int> runCommandLineOption(const QStringList &arguments, const QString &installedExecutable);

// True when the arguments name one of the options above, so no display is needed.
bool isCommandLineOption(const QStringList &arguments);
