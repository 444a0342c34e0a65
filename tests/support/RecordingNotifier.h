#pragma once

#include "UserNotifier.h"

#include <QStringList>

// Records the messages instead of showing them; "beep" is recorded as an entry too,
// so tests can check the order of message and beep.
class RecordingNotifier final : public UserNotifier {
public:
    void showMessage(const QString &text) override { events << text; }
    void beep() override { events << QStringLiteral("<beep>"); }
    QStringList events;
};
