#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// The dpkg tools the package is built with. They are looked for only in the system's own
// folders, never through the user's PATH, and run with a fixed PATH of those folders:
// nothing from the home folder is ever started, not even a helper a tool starts itself.
namespace SystemTool {

// The system's folders of programs, in the order they are searched.
const QStringList &systemFolders();

// The full path of `name` in the first of `folders` that holds it as an executable file;
// empty when none does.
QString find(const QString &name, const QStringList &folders = systemFolders());

struct Run {
    bool started = false;
    bool finished = false; // ended on its own within the time allowed
    int exitCode = -1;
    QByteArray output; // standard output
    QByteArray errors; // standard error

    bool ok() const { return started && finished && exitCode == 0; }
    // The tool's last words for a message: its last non-empty line of standard error.
    QString lastErrorLine() const;
};

// Runs `program` with `arguments` (no shell), in the C locale, and waits at most `limit`;
// a tool still running then is killed.
Run run(const QString &program, const QStringList &arguments, std::chrono::milliseconds limit);

} // namespace SystemTool
