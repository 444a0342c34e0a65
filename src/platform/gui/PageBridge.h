#pragma once

#include "DocumentDisplay.h"

#include <QJsonObject>
#include <QVariant>
#include <QObject>
#include <QString>

// The object the page view's script talks to. It takes element ids and field values,
// nothing else, and tells the script which clicks are routed to the program. Every
// report names the page it comes from by its number, so reports of a page that has
// been replaced meanwhile can be told apart.
//
// The routing is no property of the channel: a property's change notice can reach a
// page whose script has not yet met the channel's objects, which then complains on the
// console. Each page asks for it once instead, when its script is ready; it only changes
// with a new page.
class PageBridge final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageBridge)

public:
    using QObject::QObject;

    const ClickRouting &routing() const { return m_routing; }
    void setRouting(const ClickRouting &routing) { m_routing = routing; }

    // Called by the script. `ordinal` tells elements with the same id apart (0 is the first).
    Q_INVOKABLE void clicked(double page, const QString &id);
    Q_INVOKABLE void typed(double page, const QString &id, int ordinal, const QString &value);
    // The script is up; answers which of the page's clicks are routed: true (all), false
    // (none) or the list of the routed element ids.
    Q_INVOKABLE QVariant ready(double page);

    // The web channel's numbers of the three methods above, by name, for the script.
    static QJsonObject methodNumbers();

signals:
    void elementClicked(quint64 page, const QString &id);
    void valueTyped(quint64 page, const QString &id, int ordinal, const QString &value);
    void scriptReady(quint64 page);

private:
    ClickRouting m_routing = ClickRouting::none();
};
