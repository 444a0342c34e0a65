#include "PageView.h"

#include "HtmlDocument.h"
#include "PageBridge.h"
#include "PageScheme.h"
#include "PageSchemeHandler.h"
#include "PageWebPage.h"

#include <QFile>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The page view's script %s is missing from the program", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QWebEngineScript bridgeScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("lariton-page-bridge"));
    script.setSourceCode(resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n')
                         + resourceText(QStringLiteral(":/lariton/page-bridge.js")));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

void lockDown(QWebEngineSettings *settings)
{
    // The pages are the program's own static content: nothing of theirs runs.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
}

} // namespace

PageView::PageView(HtmlDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    PageScheme::registerScheme(); // no-op normally; warns if it is too late
    m_profile = new QWebEngineProfile(this); // off the record: nothing is stored on disk
    m_profile->installUrlSchemeHandler(PageScheme::kName, new PageSchemeHandler(m_document, m_profile));

    m_bridge = new PageBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("pageBridge"), m_bridge);

    m_view = new QWebEngineView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new PageWebPage(m_profile, m_view);
    lockDown(m_page->settings());
    m_page->scripts().insert(bridgeScript());
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    m_view->setPage(m_page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_page, &PageWebPage::externalLinkRequested, this, &PageView::externalLinkRequested);
    connect(m_page, &QWebEnginePage::loadFinished, this, &PageView::onLoadFinished);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                // The document is still here; showing it again restores the view once.
                if (status != QWebEnginePage::NormalTerminationStatus && !m_recovered) {
                    m_recovered = true;
                    load();
                }
            });
    connect(m_bridge, &PageBridge::scriptReady, this, &PageView::onScriptReady);
    connect(m_bridge, &PageBridge::elementClicked, this, [this](quint64 page, const QString &id) {
        if (isCurrent(page))
            emit elementClicked(id);
    });
    connect(m_bridge, &PageBridge::valueTyped, this, &PageView::applyTypedValue);

    // The view shows its document from the start; the web engine warms up meanwhile.
    showDocument(false);
}

// The page must go before its profile.
PageView::~PageView()
{
    delete m_view;
}

void PageView::showDocument(bool routeClicks)
{
    m_bridge->setRouting(routeClicks);
    m_recovered = false;
    // A load interrupted by another can leave the view without an end to either.
    if (m_loading)
        m_pending = true;
    else
        load();
}

bool PageView::routesClicks() const
{
    return m_bridge->routing();
}

void PageView::load()
{
    // Reports of the page shown so far are dropped from now on.
    m_loading = true;
    m_pending = false;
    m_loaded = false;
    m_scriptReady = false;
    const QUrl url = PageScheme::pageUrl(++m_loadNumber);
    m_page->setDocumentUrl(url);
    m_page->load(url);
}

void PageView::applyTypedValue(quint64 page, const QString &id, int ordinal, const QString &value)
{
    if (!isCurrent(page))
        return;
    const QList<HtmlElement> fields = m_document.elementsWithExactId(id);
    if (ordinal < fields.size()) {
        HtmlElement field = fields.at(ordinal);
        field.setValue(value);
    }
}

void PageView::onLoadFinished(bool ok)
{
    if (!m_loading)
        return; // a jump to an anchor of the page
    m_loading = false;
    if (m_pending) {
        load();
        return;
    }
    m_loaded = ok;
    emitIfShown();
}

void PageView::onScriptReady(quint64 page)
{
    if (page != m_loadNumber)
        return;
    m_scriptReady = true;
    emitIfShown();
}

void PageView::emitIfShown()
{
    if (isDocumentShown())
        emit documentShown();
}
