#pragma once

#include "LinkOpener.h"

#include <QStringList>

// Records what the program would have opened, in order. The desktop takes everything
// unless `refusal` says otherwise.
class RecordingLinkOpener final : public LinkOpener {
public:
    QStringList opened;
    std::optional<Failure> refusal;

protected:
    void open(const QString &text, Outcome outcome) override
    {
        opened << text;
        if (outcome)
            outcome(refusal);
    }
};
