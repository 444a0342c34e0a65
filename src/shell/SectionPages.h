#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class CurrentPageFile;
class PageArea;
class UserNotifier;
class WizardPageHooks;
struct ProjectSettings;

// Embedded pages by name (any letter case); nothing when the program has no such page.
using PageLoader = std::function<std::optional<QByteArray>(const QString &name)>;

// ShowPage: an embedded page, with the settings filled in, becomes the body of the
// page view's document and the content of "cur.htm".
class SectionPages final {
public:
    SectionPages(const ProjectSettings &settings, PageArea &area, CurrentPageFile &currentPage, UserNotifier &notifier,
                 PageLoader loader);

    void setWizardPageHooks(WizardPageHooks *hooks) { m_hooks = hooks; }

    // `index` is the pressed section button's: after 3 and 16 the document's clicks are
    // routed to the program and the wizard's fields are filled.
    void ShowPage(const QString &name, int index);

private:
    const ProjectSettings &m_settings;
    PageArea &m_area;
    CurrentPageFile &m_currentPage;
    UserNotifier &m_notifier;
    PageLoader m_loader;
    WizardPageHooks *m_hooks = nullptr;
};
