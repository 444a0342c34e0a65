#include "PageScheme.h"

#include <QWebEngineUrlScheme>

namespace PageScheme {

void registerScheme()
{
    if (!QWebEngineUrlScheme::schemeByName(kName).name().isEmpty())
        return;
    QWebEngineUrlScheme scheme(kName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme
                    | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl pageUrl(quint64 loadNumber)
{
    return QUrl(QStringLiteral("%1://page/%2").arg(QLatin1String(kName)).arg(loadNumber));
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
Q_CONSTRUCTOR_FUNCTION(registerPageSchemeEarly)
