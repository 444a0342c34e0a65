#include "MainWindowLogic.h"

MainWindowLogic::MainWindowLogic(const ProjectSettings &MyLink, HtmlDocument &document,
                                 const MainWindowParts &parts, PageLoader pages, const QString &currentPagePath)
    : m_area(document, parts.display)
    , m_currentPage(currentPagePath, parts.notifier)
    , m_pages(MyLink, m_area, m_currentPage, parts.notifier, std::move(pages))
    , m_clicks(MyLink, parts.opener, m_area)
    , m_menu(m_pages, MyLink, parts.opener, parts.notifier, parts.banner, parts.captions)
{
}

void MainWindowLogic::setWizardPageHooks(WizardPageHooks *hooks)
{
    m_pages.setWizardPageHooks(hooks);
    m_clicks.setWizardPageHooks(hooks);
}
