#pragma once

#include <QString>

// Message boxes with an OK button and the program's title, and the system beep.
// Windows tell the participant things only through this, so tests can read what was said.
class UserNotifier {
public:
    virtual ~UserNotifier() = default;
    // Returns when the participant has closed the box.
    virtual void showMessage(const QString &text) = 0;
    virtual void beep() = 0;
};
