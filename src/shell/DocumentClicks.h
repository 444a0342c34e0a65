#pragma once

#include <QString>
#include <QStringList>

class LinkOpener;
class PageArea;
class WizardPageHooks;
struct ProjectSettings;

// The clicks of the sponsor page and the wizard page (iDoc_onclick), by element id
// (exact, letter case counts). The view has already cancelled each such click's own
// action; clicks on any other element do what they would, a link opening outside.
class DocumentClicks final {
public:
    DocumentClicks(const ProjectSettings &settings, LinkOpener &opener, const PageArea &area);

    // The ids whose clicks come here.
    static QStringList routedIds();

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
