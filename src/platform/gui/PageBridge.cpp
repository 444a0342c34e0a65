#include "PageBridge.h"

namespace {

// Script numbers are doubles; anything that is not a page number is page 0, which no page has.
quint64 pageNumber(double page)
{
    return page >= 1 && page < 9.0e15 ? static_cast<quint64>(page) : 0;
}

} // namespace

void PageBridge::clicked(double page, const QString &id)
{
    emit elementClicked(pageNumber(page), id);
}

void PageBridge::typed(double page, const QString &id, int ordinal, const QString &value)
{
    if (ordinal >= 0)
        emit valueTyped(pageNumber(page), id, ordinal, value);
}

QVariant PageBridge::ready(double page)
{
    emit scriptReady(pageNumber(page));
    if (m_routing.routesAll() || !m_routing.routesAny())
        return m_routing.routesAll();
    return m_routing.routedIds();
}

QJsonObject PageBridge::methodNumbers()
{
    // The channel names a method by its index in the meta-object.
    const QMetaObject &meta = staticMetaObject;
    return {{QStringLiteral("clicked"), meta.indexOfMethod("clicked(double,QString)")},
            {QStringLiteral("typed"), meta.indexOfMethod("typed(double,QString,int,QString)")},
            {QStringLiteral("ready"), meta.indexOfMethod("ready(double)")}};
}
