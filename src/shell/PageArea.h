#pragma once

#include "DocumentDisplay.h"
#include "HtmlDocument.h"

#include <QStringList>

#include <optional>

// The page view of the main window as its handlers see it: the document it shows
// (`WB`'s document) and `iDoc`, the document whose clicks on elements with the routed ids
// go to the program. Every other link of iDoc opens as it would without.
class PageArea final {
public:
    PageArea(HtmlDocument &document, DocumentDisplay &display, QStringList routedIds);

    HtmlDocument &document() { return m_document; }
    const HtmlDocument &document() const { return m_document; }

    // The empty document replaces whatever was shown; its clicks are not routed.
    void emptyPageView(); // WBIni
    // A page becomes the body of the current document (the document stays the same).
    void setBody(const QString &html);
    // From now on the current document's clicks on the routed ids go to the program
    // (iDoc = the document).
    void routeClicks();
    // True while iDoc is the document shown.
    bool routesClicks() const;
    // The view shows the document as it is now.
    void show();

private:
    HtmlDocument &m_document;
    DocumentDisplay &m_display;
    QStringList m_routedIds;
    std::optional<quint64> m_routedGeneration; // the generation of the routed document
};
