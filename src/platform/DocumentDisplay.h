#pragma once

// Where an HtmlDocument is shown: the page view of a window. The document stays the
// one true copy; the display only projects it.
class DocumentDisplay {
public:
    virtual ~DocumentDisplay() = default;
    // Shows what the document holds now, replacing what was shown. With `routeClicks`,
    // every click in it is reported by the id of its element and does nothing else.
    virtual void showDocument(bool routeClicks) = 0;
};
