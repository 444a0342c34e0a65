#pragma once

#include "UserNotifier.h"

// Message boxes that can also ask: a question with the answers "Да" and "Нет".
class UserDialogs : public UserNotifier {
public:
    // True for "Да". Returns when the participant has answered; a box closed without an
    // answer means "Нет".
    virtual bool askYesNo(const QString &question) = 0;
};
