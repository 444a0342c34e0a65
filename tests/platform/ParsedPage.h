#pragma once

#include "HtmlDocument.h"

#include <QList>
#include <QString>

// One element of a ParsedPage, in document order.
struct PageElement {
    HtmlElement element;
    QString name;        // tag name, lower case
    QString text;        // all text inside the element
    int subtreeSize = 1; // the element and every element inside it
    QString attribute(const QString &attributeName) const { return element.attribute(attributeName); }
    QString id() const { return element.id(); }
    bool hasChildElements() const { return subtreeSize > 1; }
};

// A page read by the program's own document model, the way the program reads it: a
// section's page as the page view's body, a template as a whole document. Lets the
// tests ask what the program will find.
class ParsedPage final {
public:
    enum class Reading { AsBody, AsDocument };
    explicit ParsedPage(const QString &html, Reading reading = Reading::AsBody);
    ParsedPage(const ParsedPage &) = delete;
    ParsedPage &operator=(const ParsedPage &) = delete;

    const QList<PageElement> &elements() const { return m_elements; }
    // The document as the page view gets it.
    QString serialised() const { return m_document.toHtml(); }

    QList<const PageElement *> named(const QString &tag) const;
    QList<const PageElement *> withId(const QString &id) const; // exact, case-sensitive
    QList<const PageElement *> links() const;                   // anchors that have an href
    bool isInside(const PageElement &element, const PageElement &ancestor) const;

private:
    HtmlDocument m_document;
    QList<PageElement> m_elements;
};
