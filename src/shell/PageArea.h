#pragma once

#include "DocumentDisplay.h"
#include "HtmlDocument.h"

#include <optional>

// The page view of the main window as its handlers see it: the document it shows
// (`WB`'s document) and `iDoc`, the document whose clicks go to the program.
class PageArea final {
public:
    PageArea(HtmlDocument &document, DocumentDisplay &display);

    HtmlDocument &document() { return m_document; }
    const HtmlDocument &document() const { return m_document; }

    // The empty document replaces whatever was shown; its clicks are not routed.
    void WBIni();
    // A page becomes the body of the current document (the document stays the same).
    void setBody(const QString &html);
    // From now on the current document's clicks go to the program (iDoc = the document).
    void routeClicks();
    // True while iDoc is the document shown.
    bool routesClicks() const;
    // The view shows the document as it is now.
    void show();

private:
    HtmlDocument &m_document;
    DocumentDisplay &m_display;
    std::optional<quint64> m_iDoc; // the generation of the routed document
};
