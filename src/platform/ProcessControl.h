#pragma once

#include "Failure.h"

#include <QString>
#include <QStringList>

#include <optional>

// Starting another program and ending this one. Programs are started directly with
// an argument list, never through a command interpreter, so no name or setting can
// be read as a command.
// Why `program` did not start when the system would not start it, as far as the file
// tells: Qt's own reason is English.
Failure whyNotStarted(const QString &program);

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Starts `program` on its own, not as a child this process waits for. Returns why it
    // did not start, if it did not.
    virtual std::optional<Failure> startDetached(const QString &program, const QStringList &arguments) = 0;
    // Ends this process at once with status 0: no window is closed in an orderly way
    // and nothing else of the program runs. Only a test double returns from it.
    virtual void endNow() = 0;
};

class SystemProcessControl final : public ProcessControl {
public:
    std::optional<Failure> startDetached(const QString &program, const QStringList &arguments) override;
    [[noreturn]] void endNow() override;
};
