#pragma once

#include <QString>

// The windows the section menu opens besides the page view. Each is created on first
// use by whoever implements it.

// The letter window: every section button hides it (creating it, hidden, at the first
// press of any), button 8 shows it.
class LetterWindowControl {
public:
    virtual ~LetterWindowControl() = default;
    virtual void hide() = 0;
    virtual void show() = 0;
};

// The site constructor: button 7 shows it, or brings it forward when it is open.
class SiteConstructorControl {
public:
    virtual ~SiteConstructorControl() = default;
    virtual void show() = 0;
};

// The main window's section buttons, as far as the menu changes them.
class SectionButtonCaptions {
public:
    virtual ~SectionButtonCaptions() = default;
    virtual void setButtonCaption(int index, const QString &caption) = 0;
};
