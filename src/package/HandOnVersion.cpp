/*
 * Derives the version of a package to hand on from the installed version and a digest of the
 * settings block, builds its Debian file name, and recognises file names of that form.
 */
#include "HandOnVersion.h"

#include <QCryptographicHash>
#include <QRegularExpression>

QString handOnVersion(const QString &installedVersion, const QByteArray &block)
{
    const QByteArray digest = QCryptographicHash::hash(block, QCryptographicHash::Sha256).toHex();
    // Takes the first eight hex digits of the digest, so "1.2-1" becomes "1.2-1+p" followed by
    // those eight.
    return installedVersion + QStringLiteral("+p") + QString::fromLatin1(digest.left(8));
}

QString debFileName(const QString &package, const QString &version, const QString &architecture)
{
    const qsizetype colon = version.indexOf(QLatin1Char(':'));
    // Drops the epoch: "2:1.0-1" gives "NAME_1.0-1_ARCH.deb".
    return QStringLiteral("%1_%2_%3.deb").arg(package, colon >= 0 ? version.mid(colon + 1) : version, architecture);
}

bool isHandOnPackageFileName(const QString &fileName, const QString &package)
{
    // Version characters as Debian allows them, ending in a block's mark; an architecture name.
    static const QRegularExpression tail(
        QRegularExpression::anchoredPattern(QStringLiteral("_[0-9][A-Za-z0-9.+~-]*\\+p[0-9a-f]{8}_[a-z0-9-]+\\.deb")));
    // What follows the package name must start with "_" and a digit, so "foo" does not claim
    // "foo-bar_1+p…".
    return fileName.startsWith(package) && tail.match(fileName.mid(package.size())).hasMatch();
}
