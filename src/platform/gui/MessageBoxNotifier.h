#pragma once

#include "UserDialogs.h"

// Message boxes with an OK button only, and questions with "Да" and "Нет" ("Нет" the
// default), under the program's title.
class MessageBoxNotifier final : public UserDialogs {
public:
    explicit MessageBoxNotifier(const QString &title);
    void showMessage(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &question) override;

private:
    QString m_title;
};
