#include "PageProfile.h"

#include "PageScheme.h"
#include "PageSchemeHandler.h"

#include <QWebEngineProfile>

std::shared_ptr<PageProfile> PageProfile::shared()
{
    static std::weak_ptr<PageProfile> current;
    std::shared_ptr<PageProfile> profile = current.lock();
    if (!profile) {
        profile.reset(new PageProfile());
        current = profile;
    }
    return profile;
}

PageProfile::PageProfile()
{
    PageScheme::registerScheme();        // no-op normally; warns if it is too late
    m_profile = new QWebEngineProfile(); // off the record: nothing is stored on disk
    m_profile->installUrlSchemeHandler(
        PageScheme::kName, new PageSchemeHandler([this](quint64 loadNumber) { return page(loadNumber); }, m_profile));
}

// The views, and so their pages, are gone before their profile.
PageProfile::~PageProfile()
{
    delete m_profile;
}

void PageProfile::serve(quint64 loadNumber, PageSource source)
{
    m_sources.emplace(loadNumber, std::move(source));
}

void PageProfile::withdraw(quint64 loadNumber)
{
    m_sources.remove(loadNumber);
}

std::optional<QByteArray> PageProfile::page(quint64 loadNumber) const
{
    const auto source = m_sources.constFind(loadNumber);
    if (source == m_sources.cend())
        return std::nullopt;
    return (*source)(loadNumber);
}
