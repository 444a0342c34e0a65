#include "DocumentClicks.h"

#include "LinkOpener.h"
#include "ProjectSettings.h"
#include "WizardPageHooks.h"
#include "PageArea.h"

namespace {

// The sponsors are entries 6 to 12 of the settings, taken by position, not by key.
constexpr int kFirstSponsor = 6;
constexpr int kLastMailSponsor = 10;
constexpr int kLastSponsor = 12;

} // namespace

DocumentClicks::DocumentClicks(const ProjectSettings &MyLink, LinkOpener &opener, const PageArea &area)
    : m_MyLink(MyLink)
    , m_opener(opener)
    , m_area(area)
{
}

void DocumentClicks::onViewClick(const QString &id)
{
    if (m_area.routesClicks())
        iDoc_onclick(id);
}

void DocumentClicks::iDoc_onclick(const QString &id)
{
    if (id == QLatin1String("myproject")) {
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
        m_opener.shellOpen(QStringLiteral("http://") + m_MyLink[i].value);
}
