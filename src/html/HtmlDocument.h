#pragma once

#include "HtmlChange.h"
#include "HtmlElement.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// An HTML document held in memory on libxml2's HTML parser. It is the one true copy of
// what a page view shows: the view only displays it and reports clicks and typed values.
//
// A new document is the empty document: html, head and an empty body.
class HtmlDocument final {
public:
    HtmlDocument();
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument &) = delete;
    HtmlDocument &operator=(const HtmlDocument &) = delete;

    // Replaces the whole document by the empty one.
    void clear();
    // Replaces the whole document by `html`; a text without html, head or body gets them.
    void setDocument(const QString &html);
    // Counts the replacements of the whole document: a new body keeps the number, so
    // whoever holds on to "this document" can tell when it is gone.
    quint64 generation() const { return m_generation; }

    HtmlElement documentElement() const;
    HtmlElement head() const;
    HtmlElement body() const;

    // The body's content, as a browser's innerHTML: `html` is parsed in the body, and
    // the tags of a whole document in it (html, head, body, doctype) are dropped while
    // their content (title, style, meta, the body's content) stays, in order.
    void setBodyInnerHtml(const QString &html);
    QString bodyInnerHtml() const;

    // Every element in document order, html, head and body included (the "All" collection).
    QList<HtmlElement> all() const;
    // The element at `index` of all(); null when out of range.
    HtmlElement elementAt(int index) const;
    // The first element, in document order, whose id equals `id` in any letter case.
    HtmlElement elementById(const QString &id) const;
    // Every element whose id is exactly `id`, in document order.
    QList<HtmlElement> elementsWithExactId(const QString &id) const;

    // The serialised document, doctype included when the document has one.
    QString toHtml() const;
    // The same, with every element carrying its position in all() as the attribute
    // `attributeName`; the document itself does not get it.
    QString toHtmlWithPositions(const QString &attributeName) const;

    // Told of every change made through this document and its elements, after it is made.
    // Changes that leave the document as it was are not told.
    using ChangeObserver = std::function<void(const HtmlChange &)>;
    void setChangeObserver(ChangeObserver observer) { m_observer = std::move(observer); }

private:
    friend class HtmlElement;
    void replaceDocument(struct _xmlDoc *doc);
    HtmlElement wrap(struct _xmlNode *node) const;
    void nodesChanged();
    bool isObserved() const { return bool(m_observer); }
    // Fills in the position of `node` and tells the observer.
    void notify(HtmlChange change, struct _xmlNode *node) const;

    struct _xmlDoc *m_doc = nullptr;
    quint64 m_generation = 0;
    // Bumped whenever nodes are freed; element handles compare against it.
    std::shared_ptr<quint64> m_epoch;
    ChangeObserver m_observer;
};
