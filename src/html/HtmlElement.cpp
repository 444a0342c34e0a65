/*
 * Implements the handle on one node of an HtmlDocument's tree. A handle holds the node pointer, a
 * weak pointer to the document's epoch and the epoch value it saw when it was made; live() gives
 * the node only while both still match, and every read or write starts from it. Writes go through
 * HtmlTree and then report to the document, which numbers the node and calls the observer. Writes
 * that can free child elements first bump the epoch through elementsFreed.
 */
#include "HtmlElement.h"

#include "HtmlDocument.h"
#include "HtmlTree.h"

#include <libxml/tree.h>

namespace {

bool hasName(xmlNodePtr node, const char *name)
{
    return xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0;
}

// A value attribute wins whenever it is present, even when empty; otherwise the text is
// simplified, so `<option> a  b </option>` gives "a b".
QString optionValue(xmlNodePtr option)
{
    if (HtmlTree::findAttribute(option, QStringLiteral("value")))
        return HtmlTree::attributeValue(option, QStringLiteral("value"));
    xmlChar *content = xmlNodeGetContent(option);
    QString text = HtmlTree::text(content).simplified();
    xmlFree(content);
    return text;
}

bool hasElementChildren(xmlNodePtr node)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            return true;
    }
    return false;
}

// Starts at -1 because forEachElement visits `node` first: for `<p><b><i></i></b></p>` the walk
// visits p, b and i and returns 2.
int elementsInside(xmlNodePtr node)
{
    int count = -1; // not the node itself
    HtmlTree::forEachElement(node, [&](xmlNodePtr) {
        ++count;
        return true;
    });
    return count;
}

// Names are lower-cased for the observer because matching ignores case; the position stays -1
// until notify fills it in.
HtmlChange attributeChange(const QString &name, const QString &value)
{
    return HtmlChange{HtmlChange::Kind::Attribute, -1, name.toLower(), value, 0};
}

HtmlChange attributeRemoval(const QString &name)
{
    return HtmlChange{HtmlChange::Kind::AttributeRemoved, -1, name.toLower(), {}, 0};
}

QList<xmlNodePtr> optionsOf(xmlNodePtr select)
{
    QList<xmlNodePtr> options;
    HtmlTree::forEachElement(select, [&](xmlNodePtr node) {
        if (hasName(node, "option"))
            options.append(node);
        return true;
    });
    return options;
}

} // namespace

// The token is weak, so a handle never keeps the counter alive after the document is gone; the
// value copied here is what live() compares against.
HtmlElement::HtmlElement(HtmlDocument *document, xmlNodePtr node, const std::shared_ptr<quint64> &epoch)
    : m_document(document)
    , m_node(node)
    , m_epochToken(epoch)
    , m_epoch(*epoch)
{
}

xmlNodePtr HtmlElement::live() const
{
    const std::shared_ptr<quint64> epoch = m_epochToken.lock();
    // Null once the document is destroyed (the lock fails) or once it has freed any nodes since
    // this handle was made, even nodes other than this one (the value differs).
    return epoch && *epoch == m_epoch ? m_node : nullptr;
}

QString HtmlElement::tagName() const
{
    const xmlNodePtr node = live();
    return node ? HtmlTree::text(node->name).toLower() : QString();
}

QString HtmlElement::id() const
{
    return attribute(QStringLiteral("id"));
}

bool HtmlElement::hasAttribute(const QString &name) const
{
    const xmlNodePtr node = live();
    return node && HtmlTree::findAttribute(node, name);
}

QString HtmlElement::attribute(const QString &name) const
{
    const xmlNodePtr node = live();
    return node ? HtmlTree::attributeValue(node, name) : QString();
}

void HtmlElement::setAttribute(const QString &name, const QString &value)
{
    const xmlNodePtr node = live();
    if (!node)
        return;
    // The old value is read only when someone listens, so an identical write is not told; without
    // an observer `unchanged` is false and notify returns at once.
    const bool unchanged = m_document->isObserved() && HtmlTree::findAttribute(node, name)
                           && HtmlTree::attributeValue(node, name) == value;
    HtmlTree::setAttributeValue(node, name, value);
    if (!unchanged)
        m_document->notify(attributeChange(name, value), node);
}

void HtmlElement::removeAttribute(const QString &name)
{
    const xmlNodePtr node = live();
    if (!node)
        return;
    // A missing attribute is neither removed nor told.
    if (xmlAttrPtr attr = HtmlTree::findAttribute(node, name)) {
        xmlRemoveProp(attr);
        m_document->notify(attributeRemoval(name), node);
    }
}

QString HtmlElement::value() const
{
    const xmlNodePtr node = live();
    if (!node)
        return {};
    if (hasName(node, "textarea"))
        return innerText();
    // The first option carrying a selected attribute wins; with none, the first option; with no
    // options, an empty text. Options are gathered from the whole subtree, so those inside nested
    // elements count.
    if (hasName(node, "select")) {
        const QList<xmlNodePtr> options = optionsOf(node);
        for (xmlNodePtr option : options) {
            if (HtmlTree::findAttribute(option, QStringLiteral("selected")))
                return optionValue(option);
        }
        return options.isEmpty() ? QString() : optionValue(options.first());
    }
    return attribute(QStringLiteral("value"));
}

void HtmlElement::setValue(const QString &value)
{
    const xmlNodePtr node = live();
    if (!node)
        return;
    if (hasName(node, "textarea")) {
        setInnerText(value);
        return;
    }
    if (hasName(node, "select")) {
        const QString selected = QStringLiteral("selected");
        for (xmlNodePtr option : optionsOf(node)) {
            // Each option is changed through its own handle, so every selected attribute added or
            // removed reaches the observer as a separate Attribute change.
            HtmlElement choice(m_document, option, m_epochToken.lock());
            if (optionValue(option) == value)
                choice.setAttribute(selected, selected);
            else
                choice.removeAttribute(selected);
        }
        return;
    }
    setAttribute(QStringLiteral("value"), value);
}

QString HtmlElement::innerText() const
{
    const xmlNodePtr node = live();
    if (!node)
        return {};
    xmlChar *content = xmlNodeGetContent(node);
    QString text = HtmlTree::text(content);
    xmlFree(content);
    return text;
}

void HtmlElement::setInnerText(const QString &text)
{
    const xmlNodePtr node = live();
    if (!node)
        return;
    // Counting and comparing happen only when the document is observed. Equal text counts as
    // unchanged only if no elements were inside, because dropping them changes the tree and shifts
    // later positions by `removed`.
    const int removed = m_document->isObserved() ? elementsInside(node) : 0;
    const bool unchanged = m_document->isObserved() && removed == 0 && innerText() == text;
    // Checked before the children go: replacing content that held only text frees no element, so
    // handles stay valid.
    const bool freesElements = hasElementChildren(node);
    HtmlTree::replaceChildrenWithText(node, text);
    if (freesElements)
        elementsFreed();
    if (!unchanged)
        m_document->notify(HtmlChange{HtmlChange::Kind::Text, -1, {}, text, removed}, node);
}

QString HtmlElement::innerHtml() const
{
    const xmlNodePtr node = live();
    return node ? HtmlTree::serialiseChildren(node) : QString();
}

void HtmlElement::setInnerHtml(const QString &html)
{
    if (const xmlNodePtr node = live()) {
        const bool freesElements = hasElementChildren(node);
        HtmlTree::replaceChildren(node, html);
        if (freesElements)
            elementsFreed();
        // Told even when the markup is the same, as a Structure change at this element's position.
        m_document->notify(HtmlChange{HtmlChange::Kind::Structure, -1, {}, {}, 0}, node);
    }
}

// Handles on the removed elements must turn null; this one stays valid.
void HtmlElement::elementsFreed()
{
    // The bump nulls every other handle, including handles on elements outside this one; copying
    // the new value afterwards keeps this handle, whose node survives, live.
    m_document->nodesChanged();
    m_epoch = *m_epochToken.lock();
}

QString HtmlElement::outerHtml() const
{
    const xmlNodePtr node = live();
    return node ? HtmlTree::serialiseNode(node) : QString();
}
