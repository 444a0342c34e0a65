#pragma once

#include "UserDialogs.h"

#include <QList>
#include <QStringList>

// Records the messages instead of showing them; "beep" is recorded as an entry too,
// so tests can check the order of message and beep. A question is recorded like a
// message and answered with the next of `answers` ("Нет" when none is left).
class RecordingNotifier final : public UserDialogs {
public:
    void showMessage(const QString &text) override { events << text; }
    void beep() override { events << QStringLiteral("<beep>"); }
    bool askYesNo(const QString &question) override
    {
        events << question;
        return !answers.isEmpty() && answers.takeFirst();
    }
    QStringList events;
    QList<bool> answers;
};
