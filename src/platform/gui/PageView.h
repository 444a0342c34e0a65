#pragma once

#include "DocumentDisplay.h"

#include <QWidget>

class HtmlDocument;
class PageBridge;
class PageWebPage;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;

// The page view of a window: shows an HtmlDocument in Qt WebEngine and reports back.
//
// The document is served to the view at each showDocument() through the program's own
// address scheme, one load at a time: a showDocument() during a load is done when that
// load is over, so the view always ends up with the document as it is last. The page's scripts are switched off; a script of the program in an
// isolated world reports clicks (element ids) and typed values over a web channel.
// Typed values go straight into the document, so it always holds what the participant
// typed, and they arrive before any click that follows them. The view never leaves
// the document: a followed web link becomes externalLinkRequested().
class PageView final : public QWidget, public DocumentDisplay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageView)

public:
    explicit PageView(HtmlDocument &document, QWidget *parent = nullptr);
    ~PageView() override;

    void showDocument(bool routeClicks) override;
    bool routesClicks() const;
    // The document last handed over is loaded and its clicks and values are reported.
    bool isDocumentShown() const { return !m_loading && !m_pending && m_loaded && m_scriptReady; }

    QWebEngineView *webView() const { return m_view; }

signals:
    void elementClicked(const QString &id);
    void externalLinkRequested(const QUrl &url);
    void documentShown();

private:
    bool isCurrent(quint64 page) const { return page == m_loadNumber && !m_pending; }
    void applyTypedValue(quint64 page, const QString &id, int ordinal, const QString &value);
    void onLoadFinished(bool ok);
    void onScriptReady(quint64 page);
    void emitIfShown();
    void load();

    HtmlDocument &m_document;
    QWebEngineProfile *m_profile = nullptr;
    PageBridge *m_bridge = nullptr;
    QWebChannel *m_channel = nullptr;
    PageWebPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    quint64 m_loadNumber = 0;
    bool m_loading = false; // a load is under way
    bool m_pending = false; // the document changed during it
    bool m_loaded = false;
    bool m_scriptReady = false;
    bool m_recovered = false;
};
