#include "LetterWindowOnDemand.h"

#include "LetterGenerator.h"
#include "LetterWindow.h"

LetterWindowOnDemand::LetterWindowOnDemand(const ProjectSettings &settings, LinkOpener &opener, UserNotifier &notifier,
                                           const WorkingFolder &workingFolder)
    : m_keeper([&settings, &opener, &notifier, workingFolder] {
        return new LetterWindow(settings, LetterGenerator(opener, notifier, workingFolder));
    })
{
}

// The window has no parent: it goes with the section menu that uses it.
LetterWindowOnDemand::~LetterWindowOnDemand()
{
    delete m_keeper.window();
}
