#pragma once

#include "LinkOpener.h"

#include <QStringList>

// Records what the program would have opened, in order.
class RecordingLinkOpener final : public LinkOpener {
public:
    void shellOpen(const QString &text) override { opened << text; }
    QStringList opened;
};
