#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A page that only ever shows the document its view loads. Every other navigation is
// refused; a followed web link is handed on as a request to open it outside.
class PageWebPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageWebPage)

public:
    PageWebPage(QWebEngineProfile *profile, QObject *parent);

    void setDocumentUrl(const QUrl &url) { m_documentUrl = url; }

signals:
    void externalLinkRequested(const QUrl &url);
    // What the page's scripts and the program's script in it write on the console.
    void consoleMessage(JavaScriptConsoleMessageLevel level, const QString &message);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    void offerExternally(const QUrl &url);

    QUrl m_documentUrl;
};
