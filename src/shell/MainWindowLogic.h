#pragma once

#include "CurrentPageFile.h"
#include "DocumentClicks.h"
#include "PageArea.h"
#include "SectionMenu.h"
#include "SectionPages.h"

class BannerControl;
class DocumentDisplay;
class HtmlDocument;
class LetterWindowControl;
class LinkOpener;
class SectionButtonCaptions;
class SiteConstructorControl;
class UserNotifier;
class WizardPageHooks;
struct ProjectSettings;

// What the main window's handlers act on; the window provides the parts and forwards
// its events here.
struct MainWindowParts {
    DocumentDisplay &display;
    SectionButtonCaptions &captions;
    BannerControl &banner;
    LinkOpener &opener;
    UserNotifier &notifier;
};

// The main window's behaviour without its widgets: the section menu, the page view's
// document and the routing of its clicks. "cur.htm" goes into `workingFolder`.
class MainWindowLogic final {
public:
    MainWindowLogic(const ProjectSettings &settings, HtmlDocument &document, const MainWindowParts &parts,
                    PageLoader pages, const WorkingFolder &workingFolder);

    void setLetterWindow(LetterWindowControl *window) { m_menu.setLetterWindow(window); }
    void setSiteConstructor(SiteConstructorControl *window) { m_menu.setSiteConstructor(window); }
    void setWizardPageHooks(WizardPageHooks *hooks);

    // Form_Activate.
    void emptyPageView() { m_area.emptyPageView(); }
    void sectionButtonClicked(int index) { m_menu.sectionButtonClicked(index); }
    // A click the page view reported.
    void onViewClick(const QString &id) { m_clicks.onViewClick(id); }

    const PageArea &pageArea() const { return m_area; }
    // "cur.htm", which the site constructor writes too.
    CurrentPageFile &currentPageFile() { return m_currentPage; }

private:
    PageArea m_area;
    CurrentPageFile m_currentPage;
    SectionPages m_pages;
    DocumentClicks m_clicks;
    SectionMenu m_menu;
};
