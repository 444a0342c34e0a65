#pragma once

#include "UserNotifier.h"

// Message boxes with an OK button only and the program's title.
class MessageBoxNotifier final : public UserNotifier {
public:
    explicit MessageBoxNotifier(const QString &title);
    void showMessage(const QString &text) override;
    void beep() override;

private:
    QString m_title;
};
