#pragma once

#include <QWebEngineUrlSchemeHandler>

class HtmlDocument;

// Serves a page view's document, serialised at the moment the view asks, and the
// pictures compiled into the program. Anything else is refused.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSchemeHandler)

public:
    PageSchemeHandler(const HtmlDocument &document, QObject *parent);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    const HtmlDocument &m_document;
};
