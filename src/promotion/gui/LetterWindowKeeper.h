#pragma once

#include "LetterWindow.h"

#include <QPointer>

#include <functional>

// Holds the letter window for the main window: creates it on first need and again
// after the participant has closed (and so discarded) it.
class LetterWindowKeeper final {
public:
    using Factory = std::function<LetterWindow *()>;

    explicit LetterWindowKeeper(Factory create);

    // Every section button: hides the window, creating it hidden when there is none,
    // so its boxes are filled from the settings as early as the first press.
    void hide();
    // Section button 8.
    void show();

    LetterWindow *window() const { return m_window; }

private:
    LetterWindow &ensure();

    Factory m_create;
    QPointer<LetterWindow> m_window;
};
