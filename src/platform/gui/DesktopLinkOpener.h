#pragma once

#include "LinkOpener.h"

// Opens links and files with the desktop's own handlers (the default browser, the
// editor for text files). The text goes to the desktop as one address, never through
// a command interpreter.
class DesktopLinkOpener final : public LinkOpener {
public:
    void shellOpen(const QString &text) override;
};
