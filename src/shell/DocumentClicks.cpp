/*
 * Handles clicks on three element ids of the page view. One id starts rebranding of the area's
 * document through the wizard hooks. The other two open sponsor sites, taken by position from the
 * settings. Clicks count only while the area still routes clicks for its current document.
 */
#include "DocumentClicks.h"

#include "LinkOpener.h"
#include "PageArea.h"
#include "ProjectSettings.h"
#include "WizardPageHooks.h"

namespace {

// The sponsors are entries 6 to 12 of the settings, taken by position, not by key.
constexpr int kFirstSponsor = 6;
// "AllPostSpon" opens entries 6 to 10 (five sites); "AllSpon" opens entries 6 to 12 (seven sites).
constexpr int kLastMailSponsor = 10;
constexpr int kLastSponsor = 12;

} // namespace

DocumentClicks::DocumentClicks(const ProjectSettings &settings, LinkOpener &opener, const PageArea &area)
    : m_settings(settings)
    , m_opener(opener)
    , m_area(area)
{
}

QStringList DocumentClicks::routedIds()
{
    return {QStringLiteral("myproject"), QStringLiteral("AllPostSpon"), QStringLiteral("AllSpon")};
}

void DocumentClicks::onViewClick(const QString &id)
{
    if (m_area.routesClicks())
        handleRoutedClick(id);
}

void DocumentClicks::handleRoutedClick(const QString &id)
{
    if (id == QLatin1String("myproject")) {
        // With no hooks set, this click does nothing.
        if (m_hooks)
            m_hooks->startRebranding(m_area.document());
    } else if (id == QLatin1String("AllPostSpon")) {
        openSponsors(kLastMailSponsor);
    } else if (id == QLatin1String("AllSpon")) {
        openSponsors(kLastSponsor);
    }
}

void DocumentClicks::openSponsors(int lastIndex)
{
    for (int i = kFirstSponsor; i <= lastIndex; ++i)
        m_opener.shellOpen(QStringLiteral("http://") + m_settings[i].value);
}
