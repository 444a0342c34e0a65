#include "SectionPages.h"

#include "Cp1251.h"
#include "CurrentPageFile.h"
#include "PageArea.h"
#include "Placeholders.h"
#include "SectionButtons.h"
#include "UserNotifier.h"
#include "WizardPageHooks.h"

SectionPages::SectionPages(const ProjectSettings &settings, PageArea &area, CurrentPageFile &currentPage,
                           UserNotifier &notifier, PageLoader loader)
    : m_settings(settings)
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
    // A block may hold any values, also ones that name each other until a page outgrows
    // the memory: such a page is not shown, and the program goes on.
    const std::optional<QString> expanded = expandPlaceholdersWithin(m_settings, Cp1251::decode(*bytes));
    if (!expanded) {
        m_notifier.showMessage(QStringLiteral("Страница «%1» не показана: с подставленными настройками она заняла бы "
                                              "больше %2 МБ. Настройки этой копии программы ссылаются друг на друга "
                                              "слишком много раз.")
                                   .arg(name)
                                   .arg(kMaxExpandedPageLength * 2 / (1024 * 1024)));
        return;
    }
    const QString &text = *expanded;
    m_area.setBody(text);
    if (SectionButtons::routesClicks(index)) {
        m_area.routeClicks();
        if (m_hooks)
            m_hooks->fillWizardFields(m_area.document());
    }
    m_area.show();
    m_currentPage.write(text);
}
