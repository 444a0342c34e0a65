#include "PageArea.h"

PageArea::PageArea(HtmlDocument &document, DocumentDisplay &display)
    : m_document(document)
    , m_display(display)
{
}

void PageArea::WBIni()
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
    m_iDoc = m_document.generation();
}

bool PageArea::routesClicks() const
{
    return m_iDoc == m_document.generation();
}

void PageArea::show()
{
    m_display.showDocument(routesClicks());
}
