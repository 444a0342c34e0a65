/*
 * Assembles the window's behaviour from the parts it supplies, and passes the wizard hooks to the
 * two users.
 */
#include "MainWindowLogic.h"

// Members are built in declaration order, and each later member keeps references to earlier ones,
// so reordering the members breaks this.
MainWindowLogic::MainWindowLogic(const ProjectSettings &settings, HtmlDocument &document, const MainWindowParts &parts,
                                 PageLoader pages, const WorkingFolder &workingFolder)
    : m_area(document, parts.display, DocumentClicks::routedIds())
    , m_currentPage(workingFolder, parts.notifier)
    , m_pages(settings, m_area, m_currentPage, parts.notifier, std::move(pages))
    , m_clicks(settings, parts.opener, m_area)
    , m_menu(m_pages, settings, parts.opener, parts.notifier, parts.banner, parts.captions)
{
}

void MainWindowLogic::setWizardPageHooks(WizardPageHooks *hooks)
{
    m_pages.setWizardPageHooks(hooks);
    m_clicks.setWizardPageHooks(hooks);
}
