#pragma once

#include <QString>

// The one way the program opens anything outside itself: a link in the browser or a
// file in its associated program. Hands the text over and returns at once; nothing
// is reported back.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void shellOpen(const QString &text) = 0;
};
