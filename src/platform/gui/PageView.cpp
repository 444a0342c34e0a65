#include "PageView.h"

#include "HtmlDocument.h"
#include "PageBridge.h"
#include "PageProfile.h"
#include "PageScheme.h"
#include "PageWebPage.h"

#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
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
    // The script calls the bridge's methods by number, told here, instead of asking the
    // channel for them with every page.
    const QByteArray methods = QJsonDocument(PageBridge::methodNumbers()).toJson(QJsonDocument::Compact);
    script.setSourceCode(QStringLiteral("var laritonBridgeMethods = %1;\n").arg(QString::fromUtf8(methods))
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

// The attribute that names each element of a served page for the edits that follow.
const QString kReferenceAttribute = QStringLiteral("data-lariton-ref");

QString editKind(HtmlChange::Kind kind)
{
    switch (kind) {
    case HtmlChange::Kind::Attribute:
        return QStringLiteral("set");
    case HtmlChange::Kind::AttributeRemoved:
        return QStringLiteral("remove");
    case HtmlChange::Kind::Text:
    case HtmlChange::Kind::Structure:
        break;
    }
    return QStringLiteral("text");
}

// The edits as a script literal: JSON, with the two line separators JSON allows in
// strings escaped for older script parsers.
QString editsLiteral(const QList<ShownPageEdits::Edit> &edits)
{
    QJsonArray list;
    for (const ShownPageEdits::Edit &edit : edits)
        list.append(QJsonArray{edit.reference, editKind(edit.kind), edit.name, edit.value});
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))
        .replace(QChar(0x2028), QLatin1String("\\u2028"))
        .replace(QChar(0x2029), QLatin1String("\\u2029"));
}

} // namespace

PageView::PageView(QWidget *parent)
    : QWidget(parent)
{
    m_profile = PageProfile::shared();
    m_document.setChangeObserver([this](const HtmlChange &change) { followChange(change); });

    m_bridge = new PageBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("pageBridge"), m_bridge);

    m_view = new QWebEngineView(this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new PageWebPage(m_profile->profile(), m_view);
    lockDown(m_page->settings());
    m_page->scripts().insert(bridgeScript());
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    m_view->setPage(m_page);
    m_view->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // With every click routed the page's links open nothing, whatever button follows
    // them; with some routed, the page's script keeps those from becoming navigations.
    connect(m_page, &PageWebPage::externalLinkRequested, this, [this](const QUrl &url) {
        if (!m_bridge->routing().routesAll())
            emit externalLinkRequested(url);
    });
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

    // The view shows its document from the start, and the web engine warms up meanwhile,
    // unless its owner asks for a document first (then that load is the first).
    QTimer::singleShot(0, this, [this] {
        if (m_loadNumber == 0 && !m_loadWhenShown)
            showDocument(ClickRouting::none());
    });
}

// The page must go before its profile, and both before the document they serve.
PageView::~PageView()
{
    m_document.setChangeObserver({});
    m_profile->withdraw(m_loadNumber);
    delete m_view;
    m_profile.reset();
}

void PageView::showDocument(const ClickRouting &routing)
{
    m_bridge->setRouting(routing);
    m_recovered = false;
    // A view hidden on purpose (a help page under its tab) loads once it is shown: until
    // then the web engine starts nothing for it.
    if (isHidden()) {
        m_loadWhenShown = true;
        return;
    }
    // A load interrupted by another can leave the view without an end to either.
    if (m_loading)
        m_pending = true;
    else
        load();
}

void PageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loadWhenShown) {
        m_loadWhenShown = false;
        showDocument(m_bridge->routing());
    }
}

void PageView::setFocusOnClickOnly(bool onClickOnly)
{
    m_focusOnClickOnly = onClickOnly;
    applyFocusPolicy();
}

// The web engine shows the page in a widget of its own inside the view, made when the
// first page comes and again when the page's renderer changes; that widget is the one
// the focus goes to.
void PageView::applyFocusPolicy()
{
    const Qt::FocusPolicy policy = m_focusOnClickOnly ? Qt::ClickFocus : Qt::StrongFocus;
    m_view->setFocusPolicy(policy);
    if (QWidget *page = m_view->focusProxy())
        page->setFocusPolicy(policy);
}

bool PageView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildPolished && m_focusOnClickOnly)
        applyFocusPolicy();
    return QWidget::eventFilter(watched, event);
}

bool PageView::routesClicks() const
{
    return m_bridge->routing().routesAny();
}

void PageView::load()
{
    // The place of the page shown, unless it is still on its way: then the place it was
    // to be shown at stands.
    if (m_keepsScrollPosition && m_loaded && m_scriptReady)
        m_scrollPosition = m_page->scrollPosition().toPoint();
    // Reports of the page shown so far are dropped from now on.
    m_loading = true;
    m_pending = false;
    m_loaded = false;
    m_scriptReady = false;
    m_edits.pageRequested();
    m_profile->withdraw(m_loadNumber);
    m_loadNumber = m_profile->newLoadNumber();
    m_profile->serve(m_loadNumber, [this](quint64 page) { return servePage(page); });
    const QUrl url = PageScheme::pageUrl(m_loadNumber, m_keepsScrollPosition ? m_scrollPosition : QPoint());
    m_page->setDocumentUrl(url);
    m_page->load(url);
}

QByteArray PageView::servePage(quint64 page)
{
    // Only the page of the current load is followed; an older one is on its way out.
    if (page == m_loadNumber && m_loading) {
        m_edits.pageServed(int(m_document.all().size()));
        return m_document.toHtmlWithPositions(kReferenceAttribute).toUtf8();
    }
    return m_document.toHtml().toUtf8();
}

void PageView::applyTypedValue(quint64 page, const QString &id, int ordinal, const QString &value)
{
    if (!isCurrent(page))
        return;
    const QList<HtmlElement> fields = m_document.elementsWithExactId(id);
    if (ordinal < fields.size()) {
        // The page holds it already.
        m_takingTypedValue = true;
        HtmlElement field = fields.at(ordinal);
        field.setValue(value);
        m_takingTypedValue = false;
    }
}

void PageView::followChange(const HtmlChange &change)
{
    if (m_takingTypedValue && change.kind != HtmlChange::Kind::Structure)
        return;
    m_edits.take(change);
    // Straight on: the page applies them in order while this side goes on.
    sendEdits();
}

void PageView::sendEdits()
{
    if (!m_scriptReady || m_pending || !m_edits.hasQueued())
        return;
    const QString script = QStringLiteral("window.laritonApplyEdits && window.laritonApplyEdits(%1, %2)")
                               .arg(m_loadNumber)
                               .arg(editsLiteral(m_edits.takeQueued()));
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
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
    sendEdits();
    emitIfShown();
}

void PageView::emitIfShown()
{
    if (isDocumentShown())
        emit documentShown();
}
