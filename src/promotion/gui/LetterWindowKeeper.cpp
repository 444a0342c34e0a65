/*
 * Creates the window through the factory on first need, and again once the QPointer has gone null
 * after a close deleted it.
 */
#include "LetterWindowKeeper.h"

#include <utility>

LetterWindowKeeper::LetterWindowKeeper(Factory create)
    : m_create(std::move(create))
{
}

LetterWindow &LetterWindowKeeper::ensure()
{
    if (!m_window)
        m_window = m_create();
    return *m_window;
}

void LetterWindowKeeper::hide()
{
    ensure().hide();
}

void LetterWindowKeeper::show()
{
    LetterWindow &window = ensure();
    window.show();
    window.raise();
    window.activateWindow();
}
