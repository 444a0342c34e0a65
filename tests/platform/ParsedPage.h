#pragma once

#include <QHash>
#include <QList>
#include <QString>

// An HTML page read by libxml2's HTML parser, the parser the program's document model uses,
// flattened into its elements in document order. Lets the tests ask what the program will find.
struct PageElement {
    QString name;                        // tag name, lower case
    QHash<QString, QString> attributes;  // attribute names lower case, values as written
    QString text;                        // all text inside the element
    int parent = -1;                     // index in elements(), -1 for the root
    int childElements = 0;

    QString attribute(const QString &attributeName) const { return attributes.value(attributeName); }
    QString id() const { return attribute(QStringLiteral("id")); }
};

class ParsedPage final {
public:
    explicit ParsedPage(const QString &html);

    const QList<PageElement> &elements() const { return m_elements; }

    QList<const PageElement *> named(const QString &tag) const;
    QList<const PageElement *> withId(const QString &id) const;  // exact, case-sensitive
    QList<const PageElement *> links() const;                    // anchors that have an href
    bool isInside(const PageElement &element, const PageElement &ancestor) const;

private:
    QList<PageElement> m_elements;
};
