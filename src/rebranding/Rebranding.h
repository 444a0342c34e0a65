#pragma once

#include "HtmlDocument.h"
#include "ProcessControl.h"
#include "ProjectSettings.h"
#include "RebrandingFiles.h"
#include "UserNotifier.h"
#include "WizardPageHooks.h"

// The rebranding page: its fields show the current settings, and its start button
// makes the rebranded program.
class Rebranding final : public WizardPageHooks {
public:
    // `current` is the program's settings, filled by start-up and read at every use.
    Rebranding(const ProjectSettings &current, RebrandingFiles files, ProcessControl &process, UserNotifier &notifier);
    Rebranding(const Rebranding &) = delete;
    Rebranding &operator=(const Rebranding &) = delete;

    void fillWizardFields(HtmlDocument &page) override;
    // The warning, then the new settings from the page's fields, then the new copy and the
    // hand-over, which ends the process. Returns only when the program goes on (the
    // participant has been told why). What can be known to stop the new copy (a value
    // that cannot be stored, a working folder that takes no files) is said instead of
    // the warning, so no failure follows the promise of a restart. A click that arrives
    // while a rebranding is under way, such as one queued behind the warning, does nothing.
    void startRebranding(const HtmlDocument &page) override;

    bool underWay() const { return m_underWay; }

    static const QString kWarning;

private:
    const ProjectSettings &m_current;
    const RebrandingFiles m_files;
    ProcessControl &m_process;
    UserNotifier &m_notifier;
    bool m_underWay = false;
};
