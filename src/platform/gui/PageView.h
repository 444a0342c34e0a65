#pragma once

#include "DocumentDisplay.h"
#include "HtmlDocument.h"
#include "ShownPageEdits.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class PageBridge;
class PageProfile;
class PageWebPage;
class QWebChannel;
class QWebEngineView;

// The page view of a window: shows its HtmlDocument in Qt WebEngine and reports back.
//
// The view owns the document it shows, so the document outlives everything of the web
// engine that serves it. The document is served to the view at each showDocument()
// through the program's own address scheme, one load at a time: a showDocument() during
// a load is done when that load is over, so the view always ends up with the document as
// it is last. Edits of single elements (attributes, texts, values) are carried into the
// page shown without loading it again; edits made while a page is on its way reach it
// once it is there. Markup parsed into the document shows at the next showDocument().
//
// All views share one web engine profile (PageProfile), which serves each its document.
// The page's scripts are switched off; a script of the program in an isolated world
// reports clicks (element ids) and typed values over a web channel, and takes the edits.
// Typed values go straight into the document, so it always holds what the participant
// typed, and they arrive before any click that follows them. The view never leaves the
// document: a followed web link becomes externalLinkRequested(), unless its click is routed.
class PageView final : public QWidget, public DocumentDisplay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageView)

public:
    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // The view follows the document's edits through its change observer: set no other.
    HtmlDocument &document() { return m_document; }
    const HtmlDocument &document() const { return m_document; }

    // A view hidden on purpose (hide()) loads its document when it is shown.
    void showDocument(const ClickRouting &routing) override;
    // Whether any click of the document shown is routed.
    bool routesClicks() const;
    // The document last handed over is loaded and its clicks and values are reported.
    bool isDocumentShown() const { return !m_loading && !m_pending && m_loaded && m_scriptReady; }
    // With it, a document shown again appears where the page before it was scrolled to
    // (a preview rebuilt while the participant looks at it); without, at its top.
    void setKeepsScrollPosition(bool keep) { m_keepsScrollPosition = keep; }
    // With it, the page takes the keyboard focus only when the participant clicks into
    // it: not with the Tab key, and not when the window's focused control is hidden (the
    // page would then mark its first link and scroll to it).
    void setFocusOnClickOnly(bool onClickOnly);

    QWebEngineView *webView() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

signals:
    void elementClicked(const QString &id);
    void externalLinkRequested(const QUrl &url);
    void documentShown();

private:
    bool isCurrent(quint64 page) const { return page == m_loadNumber && !m_pending; }
    QByteArray servePage(quint64 page);
    void applyTypedValue(quint64 page, const QString &id, int ordinal, const QString &value);
    void followChange(const HtmlChange &change);
    void sendEdits();
    void onLoadFinished(bool ok);
    void onScriptReady(quint64 page);
    void emitIfShown();
    void load();
    void applyFocusPolicy();

    // Declared first: it goes last, after the engine parts deleted in the destructor.
    HtmlDocument m_document;
    ShownPageEdits m_edits;
    std::shared_ptr<PageProfile> m_profile;
    PageBridge *m_bridge = nullptr;
    QWebChannel *m_channel = nullptr;
    PageWebPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    quint64 m_loadNumber = 0;
    QPoint m_scrollPosition;
    bool m_keepsScrollPosition = false;
    bool m_focusOnClickOnly = false;
    bool m_loading = false; // a load is under way
    bool m_pending = false; // the document changed during it
    bool m_loaded = false;
    bool m_scriptReady = false;
    bool m_recovered = false;
    bool m_takingTypedValue = false;
    bool m_loadWhenShown = false; // asked to show while hidden
};
