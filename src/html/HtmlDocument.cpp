/*
 * Holds the libxml2 tree that an HtmlDocument owns and gives out HtmlElement handles on its nodes.
 * Replacing the whole tree frees the old one, advances the generation and the shared epoch, and
 * tells the observer of a Structure change with position -1. Handles compare their copy of the
 * epoch with it and turn null. Lookups by index or id and the numbering done by notify and
 * toHtmlWithPositions all use the same HtmlTree::forEachElement walk, so their positions agree
 * with all().
 */
#include "HtmlDocument.h"

#include "HtmlTree.h"

#include <libxml/tree.h>

// The epoch sits in a shared_ptr that handles watch through weak pointers, so destroying the
// document also makes every handle's lock fail and turn null.
HtmlDocument::HtmlDocument()
    : m_doc(HtmlTree::emptyDocument())
    , m_epoch(std::make_shared<quint64>(0))
{
}

HtmlDocument::~HtmlDocument()
{
    xmlFreeDoc(m_doc);
}

void HtmlDocument::clear()
{
    replaceDocument(HtmlTree::emptyDocument());
}

void HtmlDocument::setDocument(const QString &html)
{
    replaceDocument(HtmlTree::parseDocument(html));
}

void HtmlDocument::replaceDocument(xmlDocPtr doc)
{
    xmlFreeDoc(m_doc);
    m_doc = doc;
    ++m_generation;
    // Bumping the epoch is what turns outstanding handles null; the generation alone would leave
    // them pointing into the freed tree.
    nodesChanged();
    if (m_observer)
        m_observer(HtmlChange{});
}

void HtmlDocument::notify(HtmlChange change, xmlNodePtr node) const
{
    if (!m_observer)
        return;
    // Counts the elements before `node` in the walk that all() uses, so the result is the index
    // elementAt takes; each told change costs one walk of the document.
    int position = 0;
    HtmlTree::forEachElement(xmlDocGetRootElement(m_doc), [&](xmlNodePtr element) {
        if (element == node)
            return false;
        ++position;
        return true;
    });
    change.position = position;
    m_observer(change);
}

void HtmlDocument::nodesChanged()
{
    ++*m_epoch;
}

HtmlElement HtmlDocument::wrap(xmlNodePtr node) const
{
    if (!node)
        return {};
    return HtmlElement(const_cast<HtmlDocument *>(this), node, m_epoch);
}

HtmlElement HtmlDocument::documentElement() const
{
    return wrap(xmlDocGetRootElement(m_doc));
}

HtmlElement HtmlDocument::head() const
{
    return wrap(HtmlTree::childElement(xmlDocGetRootElement(m_doc), "head"));
}

HtmlElement HtmlDocument::body() const
{
    return wrap(HtmlTree::childElement(xmlDocGetRootElement(m_doc), "body"));
}

void HtmlDocument::setBodyInnerHtml(const QString &html)
{
    body().setInnerHtml(html);
}

QString HtmlDocument::bodyInnerHtml() const
{
    return body().innerHtml();
}

QList<HtmlElement> HtmlDocument::all() const
{
    QList<HtmlElement> elements;
    HtmlTree::forEachElement(xmlDocGetRootElement(m_doc), [&](xmlNodePtr node) {
        elements.append(wrap(node));
        return true;
    });
    return elements;
}

HtmlElement HtmlDocument::elementAt(int index) const
{
    if (index < 0)
        return {};
    xmlNodePtr found = nullptr;
    int position = 0;
    HtmlTree::forEachElement(xmlDocGetRootElement(m_doc), [&](xmlNodePtr node) {
        if (position++ != index)
            return true;
        found = node;
        return false;
    });
    return wrap(found);
}

HtmlElement HtmlDocument::elementById(const QString &id) const
{
    // Without this check an empty id would match the html element, because attributeValue gives an
    // empty text when there is no id.
    if (id.isEmpty())
        return {};
    xmlNodePtr found = nullptr;
    HtmlTree::forEachElement(xmlDocGetRootElement(m_doc), [&](xmlNodePtr node) {
        if (HtmlTree::attributeValue(node, QStringLiteral("id")).compare(id, Qt::CaseInsensitive) != 0)
            return true;
        found = node;
        return false;
    });
    return wrap(found);
}

QList<HtmlElement> HtmlDocument::elementsWithExactId(const QString &id) const
{
    QList<HtmlElement> elements;
    if (id.isEmpty())
        return elements;
    HtmlTree::forEachElement(xmlDocGetRootElement(m_doc), [&](xmlNodePtr node) {
        if (HtmlTree::attributeValue(node, QStringLiteral("id")) == id)
            elements.append(wrap(node));
        return true;
    });
    return elements;
}

QString HtmlDocument::toHtml() const
{
    return HtmlTree::serialiseDocument(m_doc);
}

QString HtmlDocument::toHtmlWithPositions(const QString &attributeName) const
{
    // The position attributes go into a deep copy, so the live tree, its observer and its handles
    // see nothing of them; if copying fails, the text comes without positions.
    xmlDocPtr copy = xmlCopyDoc(m_doc, 1);
    if (!copy)
        return toHtml();
    int position = 0;
    HtmlTree::forEachElement(xmlDocGetRootElement(copy), [&](xmlNodePtr element) {
        HtmlTree::setAttributeValue(element, attributeName, QString::number(position++));
        return true;
    });
    QString html = HtmlTree::serialiseDocument(copy);
    xmlFreeDoc(copy);
    return html;
}
