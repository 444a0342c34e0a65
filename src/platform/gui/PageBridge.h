#pragma once

#include <QObject>
#include <QString>

// The object the page view's script talks to. It takes element ids and field values,
// nothing else, and tells the script whether clicks are routed to the program.
class PageBridge final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageBridge)
    Q_PROPERTY(bool routing READ routing NOTIFY routingChanged)

public:
    using QObject::QObject;

    bool routing() const { return m_routing; }
    void setRouting(bool on);

    // Called by the script. `ordinal` tells elements with the same id apart (0 is the first).
    Q_INVOKABLE void clicked(const QString &id);
    Q_INVOKABLE void typed(const QString &id, int ordinal, const QString &value);
    Q_INVOKABLE void ready();

signals:
    void routingChanged();
    void elementClicked(const QString &id);
    void valueTyped(const QString &id, int ordinal, const QString &value);
    void scriptReady();

private:
    bool m_routing = false;
};
