#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options that need no window: --print-settings, --make-copy, --help, --version.
// Returns the exit status when `arguments` (without the program itself) named one of
// them, nothing when the program should start normally. `installedExecutable` is where
// the package installs the program (see runProgram).
std::optional<int> runCommandLineOption(const QStringList &arguments, const QString &installedExecutable);

// True when the arguments name one of the options above, or an option nobody knows
// (which ends with status 2), so no display is needed.
bool isCommandLineOption(const QStringList &arguments);

// The first argument that looks like an option ("-..."), yet is neither one of the
// program's (first on the line) nor one of the windowing toolkit's own (-platform,
// -style, -session, ...).
std::optional<QString> unknownOption(const QStringList &arguments);
