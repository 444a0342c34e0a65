#pragma once

#include "UserDialogs.h"

#include <QString>

// Writes each message as one line (UTF-8) to a file instead of showing a box, and the
// beep as the line "<beep>". For tests that run the real program without anyone to
// press OK: the program uses it when the environment variable LARITON_MESSAGE_LOG
// names a file (see Program.cpp). Lines are appended, so one file can follow several runs.
// A question is written as its line followed by " [Да]" and answered "Да", so an
// unattended run goes on as the participant asked it to.
class MessageLogNotifier final : public UserDialogs {
public:
    static constexpr char kEnvironmentVariable[] = "LARITON_MESSAGE_LOG";

    explicit MessageLogNotifier(const QString &path);
    void showMessage(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &question) override;

private:
    void append(const QString &line);

    QString m_path;
};
