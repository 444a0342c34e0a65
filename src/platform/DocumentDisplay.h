#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// Which clicks of a shown document go to the program, reported by the id of their
// element, instead of doing what they would (a link opening outside). Ids compare exactly.
class ClickRouting final {
public:
    // No click: every link does what it does.
    static ClickRouting none() { return ClickRouting(false, {}); }
    // Every click: nothing in the page does anything by itself.
    static ClickRouting all() { return ClickRouting(true, {}); }
    // Clicks on elements with these ids; every other link does what it does.
    static ClickRouting ids(QStringList ids) { return ClickRouting(false, std::move(ids)); }

    bool routesAll() const { return m_all; }
    bool routesAny() const { return m_all || !m_ids.isEmpty(); }
    bool routes(const QString &id) const { return m_all || m_ids.contains(id); }
    const QStringList &routedIds() const { return m_ids; }

    bool operator==(const ClickRouting &other) const { return m_all == other.m_all && m_ids == other.m_ids; }

private:
    ClickRouting(bool all, QStringList ids)
        : m_all(all)
        , m_ids(std::move(ids))
    {
    }

    bool m_all;
    QStringList m_ids;
};

// Where an HtmlDocument is shown: the page view of a window. The document stays the
// one true copy; the display only projects it.
class DocumentDisplay {
public:
    virtual ~DocumentDisplay() = default;
    // Shows what the document holds now, replacing what was shown, with its clicks
    // routed as `routing` says.
    virtual void showDocument(const ClickRouting &routing) = 0;
};
