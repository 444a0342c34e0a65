#pragma once

#include <QString>

class LinkOpener;
class PageArea;
class WizardPageHooks;
struct ProjectSettings;

// The clicks of the sponsor page and the wizard page (iDoc_onclick), by element id
// (exact, letter case counts). The view has already cancelled each click's own action.
class DocumentClicks final {
public:
    DocumentClicks(const ProjectSettings &settings, LinkOpener &opener, const PageArea &area);

    void setWizardPageHooks(WizardPageHooks *hooks) { m_hooks = hooks; }

    // A click reported by the view: handled only while the view shows iDoc.
    void onViewClick(const QString &id);

private:
    void handleRoutedClick(const QString &id);
    void openSponsors(int lastIndex);

    const ProjectSettings &m_settings;
    LinkOpener &m_opener;
    const PageArea &m_area;
    WizardPageHooks *m_hooks = nullptr;
};
