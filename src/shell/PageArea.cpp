/*
 * Tracks whether the shown document is the routed one by remembering its generation when routing
 * began.
 */
#include "PageArea.h"

#include <utility>

PageArea::PageArea(HtmlDocument &document, DocumentDisplay &display, QStringList routedIds)
    : m_document(document)
    , m_display(display)
    , m_routedIds(std::move(routedIds))
{
}

void PageArea::emptyPageView()
{
    m_document.clear();
    show();
}

void PageArea::setBody(const QString &html)
{
    m_document.setBodyInnerHtml(html);
}

void PageArea::routeClicks()
{
    m_routedGeneration = m_document.generation();
}

// Before the first routeClicks the optional is empty, and an empty optional never equals a
// generation, so this is false.
bool PageArea::routesClicks() const
{
    return m_routedGeneration == m_document.generation();
}

void PageArea::show()
{
    // Only the routed document's view receives the routed ids; any other document is shown with
    // none.
    m_display.showDocument(routesClicks() ? ClickRouting::ids(m_routedIds) : ClickRouting::none());
}
