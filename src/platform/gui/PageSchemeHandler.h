#pragma once

#include <QWebEngineUrlSchemeHandler>

#include <QByteArray>

#include <functional>

// Serves a page view's document, as the view gives it at the moment it is asked for,
// and the pictures compiled into the program. Anything else is refused.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSchemeHandler)

public:
    // The page's text for a load number (PageScheme::pageNumber).
    using PageSource = std::function<QByteArray(quint64 page)>;

    PageSchemeHandler(PageSource page, QObject *parent);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    PageSource m_page;
};
