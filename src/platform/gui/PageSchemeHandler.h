#pragma once

#include <QWebEngineUrlSchemeHandler>

#include <QByteArray>

#include <functional>
#include <optional>

// Serves the page views' documents, as a view gives its own at the moment it is asked
// for, and the pictures compiled into the program. Anything else is refused.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSchemeHandler)

public:
    // The page's text for a load number (PageScheme::pageNumber); nothing for a number
    // no view shows.
    using PageSource = std::function<std::optional<QByteArray>(quint64 page)>;

    PageSchemeHandler(PageSource page, QObject *parent);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    PageSource m_page;
};
