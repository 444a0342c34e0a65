/*
 * Looks up resources compiled into the executable under :/custom/ with the name upper-cased, and
 * decodes text resources from Windows-1251.
 */
#include "ResourceStore.h"

#include "Cp1251.h"

#include <QFile>

namespace ResourceStore {

QString path(const QString &name)
{
    // Upper-casing makes lookups ignore case: "page.htm" and "PAGE.HTM" both give
    // ":/custom/PAGE.HTM".
    return QStringLiteral(":/custom/") + name.toUpper();
}

std::optional<QByteArray> load(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> loadText(const QString &name)
{
    const auto bytes = load(name);
    if (!bytes)
        return std::nullopt;
    return Cp1251::decode(*bytes);
}

} // namespace ResourceStore
