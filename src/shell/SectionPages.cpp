#include "SectionPages.h"

#include "Cp1251.h"
#include "UserNotifier.h"
#include "Placeholders.h"
#include "WizardPageHooks.h"
#include "CurrentPageFile.h"
#include "PageArea.h"
#include "SectionButtons.h"

SectionPages::SectionPages(const ProjectSettings &MyLink, PageArea &area, CurrentPageFile &currentPage,
                           UserNotifier &notifier, PageLoader loader)
    : m_MyLink(MyLink)
    , m_area(area)
    , m_currentPage(currentPage)
    , m_notifier(notifier)
    , m_loader(std::move(loader))
{
}

void SectionPages::ShowPage(const QString &name, int index)
{
    const std::optional<QByteArray> bytes = m_loader(name);
    if (!bytes) {
        // Every page of the menu is built in; a build without it is broken, not the participant's doing.
        m_notifier.showMessage(QStringLiteral("Страница «%1» отсутствует в этой сборке программы.").arg(name));
        return;
    }
    const QString text = expandPlaceholders(m_MyLink, Cp1251::decode(*bytes));
    m_area.setBody(text);
    if (SectionButtons::routesClicks(index)) {
        m_area.routeClicks();
        if (m_hooks)
            m_hooks->fillWizardFields(m_area.document());
    }
    m_area.show();
    m_currentPage.write(text);
}
