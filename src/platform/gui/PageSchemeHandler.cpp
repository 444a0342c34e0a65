/*
 * Answers the web engine's requests in the program's scheme. Only GET is served: the "page" host
 * asks the page source for the load number in the address, and the "res" host loads a picture by
 * its flat name. Every other request, and any lookup that finds nothing, ends in the not-found
 * failure at the end.
 */
#include "PageSchemeHandler.h"

#include "HtmlDocument.h"
#include "PageScheme.h"
#include "ResourceStore.h"

#include <QBuffer>
#include <QFileInfo>
#include <QWebEngineUrlRequestJob>

namespace {

QByteArray pictureType(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    // An empty type makes the request fall through to not-found.
    return {};
}

void replyWith(QWebEngineUrlRequestJob *job, const QByteArray &type, const QByteArray &data)
{
    // Parented to the job, so the buffer goes with it.
    auto *buffer = new QBuffer(job);
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    job->reply(type, buffer);
}

} // namespace

PageSchemeHandler::PageSchemeHandler(PageSource page, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_page(std::move(page))
{
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QUrl url = job->requestUrl();
    if (url.host() == QLatin1String("page")) {
        // A number the source does not know gives nothing, and the request drops to the failure
        // below.
        if (const std::optional<QByteArray> page = m_page(PageScheme::pageNumber(url))) {
            // The byte order mark settles the encoding whatever meta tags the page carries.
            replyWith(job, "text/html", QByteArrayLiteral("\xEF\xBB\xBF") + *page);
            return;
        }
    }
    if (url.host() == QLatin1String("res")) {
        const QString name = url.path().mid(1);
        const QByteArray type = pictureType(name);
        // A name with a "/" is refused: "/a/b.png" gives "a/b.png" and is never loaded.
        const auto data = type.isEmpty() || name.contains(QLatin1Char('/')) ? std::nullopt : ResourceStore::load(name);
        if (data) {
            replyWith(job, type, *data);
            return;
        }
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}
