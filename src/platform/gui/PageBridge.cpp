#include "platform/gui/PageBridge.h"

void PageBridge::setRouting(bool on)
{
    if (m_routing == on)
        return;
    m_routing = on;
    emit routingChanged();
}

void PageBridge::clicked(const QString &id)
{
    emit elementClicked(id);
}

void PageBridge::typed(const QString &id, int ordinal, const QString &value)
{
    if (ordinal >= 0)
        emit valueTyped(id, ordinal, value);
}

void PageBridge::ready()
{
    emit scriptReady();
}
