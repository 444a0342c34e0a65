#include "PageScheme.h"

#include <QWebEngineUrlScheme>

namespace PageScheme {

void registerScheme()
{
    // An unregistered name yields a scheme with an empty name, so only the first call registers.
    if (!QWebEngineUrlScheme::schemeByName(kName).name().isEmpty())
        return;
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme
                    | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl pageUrl(quint64 loadNumber, QPoint scrollTo)
{
    QUrl url(QStringLiteral("%1://page/%2").arg(QLatin1String(kName)).arg(loadNumber));
    // (0,0) counts as null, so a page scrolled to its top gets no query.
    if (!scrollTo.isNull())
        url.setQuery(QStringLiteral("x=%1&y=%2").arg(scrollTo.x()).arg(scrollTo.y()));
    return url;
}

quint64 pageNumber(const QUrl &url)
{
    if (!isPageUrl(url))
        return 0;
    bool ok = false;
    // "/42" becomes "42", and a path that is no number gives 0.
    const quint64 number = url.path().mid(1).toULongLong(&ok);
    return ok ? number : 0;
}

bool isPageUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(kName) && url.host() == QLatin1String("page");
}

} // namespace PageScheme

// Every program that has a page view gets the scheme before its QApplication exists.
static void registerPageSchemeEarly()
{
    PageScheme::registerScheme();
}
// Runs during static initialisation, before main.
Q_CONSTRUCTOR_FUNCTION(registerPageSchemeEarly)
