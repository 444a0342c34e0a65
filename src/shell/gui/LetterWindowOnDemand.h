#pragma once

#include "LetterWindowKeeper.h"
#include "SectionWindows.h"

class LinkOpener;
class UserNotifier;
class WorkingFolder;
struct ProjectSettings;

// frmEmail for the section menu: made at its first use, and again after the participant
// has closed it; filled from the settings each time it is made.
class LetterWindowOnDemand final : public LetterWindowControl {
public:
    LetterWindowOnDemand(const ProjectSettings &settings, LinkOpener &opener, UserNotifier &notifier,
                         const WorkingFolder &workingFolder);
    ~LetterWindowOnDemand() override;

    void hide() override { m_keeper.hide(); }
    void show() override { m_keeper.show(); }
    LetterWindow *window() const { return m_keeper.window(); }

private:
    LetterWindowKeeper m_keeper;
};
