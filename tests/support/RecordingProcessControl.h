#pragma once

#include "ProcessControl.h"

#include <QList>
#include <QStringList>

// Records the programs this process would have started and whether it would have
// ended, so logic that hands over to another process can run inside a test.
class RecordingProcessControl final : public ProcessControl {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    std::optional<Failure> startDetached(const QString &program, const QStringList &arguments) override
    {
        started << Start{program, arguments};
        return refusal;
    }
    void endNow() override { ++ended; }

    std::optional<Failure> refusal; // when set, every start fails with this
    QList<Start> started;
    int ended = 0;
};
