#include "PageWebPage.h"

#include <QWebEngineNewWindowRequest>

PageWebPage::PageWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    // Links that ask for a window of their own: no window, the address goes outside.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (request.isUserInitiated())
            offerExternally(request.requestedUrl());
    });
}

bool PageWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The document itself, reloads of it and jumps to its own anchors.
    if (isMainFrame && url.adjusted(QUrl::RemoveFragment) == m_documentUrl)
        return true;
    if (type == NavigationTypeLinkClicked)
        offerExternally(url);
    return false;
}

void PageWebPage::offerExternally(const QUrl &url)
{
    static const QStringList kExternalSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                              QStringLiteral("mailto")};
    if (kExternalSchemes.contains(url.scheme()))
        emit externalLinkRequested(url);
}

void PageWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                           const QString &source)
{
    emit consoleMessage(level, message);
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}
