#include "LetterWindowOnDemand.h"

#include "LetterGenerator.h"
#include "LetterWindow.h"

LetterWindowOnDemand::LetterWindowOnDemand(const ProjectSettings &MyLink, LinkOpener &opener,
                                           UserNotifier &notifier, const QString &programFolder)
    : m_keeper([&MyLink, &opener, &notifier, programFolder] {
        return new LetterWindow(MyLink, LetterGenerator(opener, notifier, programFolder));
    })
{
}

// The window has no parent: it goes with the section menu that uses it.
LetterWindowOnDemand::~LetterWindowOnDemand()
{
    delete m_keeper.window();
}
