#include "HtmlElement.h"

#include "HtmlDocument.h"
#include "HtmlTree.h"

#include <libxml/tree.h>

namespace {

bool hasName(xmlNodePtr node, const char *name)
{
    return xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0;
}

QString optionValue(xmlNodePtr option)
{
    if (HtmlTree::findAttribute(option, QStringLiteral("value")))
        return HtmlTree::attributeValue(option, QStringLiteral("value"));
    xmlChar *content = xmlNodeGetContent(option);
    const QString text = HtmlTree::text(content).simplified();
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
    if (const xmlNodePtr node = live())
        HtmlTree::setAttributeValue(node, name, value);
}

void HtmlElement::removeAttribute(const QString &name)
{
    const xmlNodePtr node = live();
    if (!node)
        return;
    if (xmlAttrPtr attr = HtmlTree::findAttribute(node, name))
        xmlRemoveProp(attr);
}

QString HtmlElement::value() const
{
    const xmlNodePtr node = live();
    if (!node)
        return {};
    if (hasName(node, "textarea"))
        return innerText();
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
        for (xmlNodePtr option : optionsOf(node)) {
            if (xmlAttrPtr selected = HtmlTree::findAttribute(option, QStringLiteral("selected")))
                xmlRemoveProp(selected);
            if (optionValue(option) == value)
                HtmlTree::setAttributeValue(option, QStringLiteral("selected"), QStringLiteral("selected"));
        }
        return;
    }
    HtmlTree::setAttributeValue(node, QStringLiteral("value"), value);
}

QString HtmlElement::innerText() const
{
    const xmlNodePtr node = live();
    if (!node)
        return {};
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = HtmlTree::text(content);
    xmlFree(content);
    return text;
}

void HtmlElement::setInnerText(const QString &text)
{
    if (const xmlNodePtr node = live()) {
        const bool freesElements = hasElementChildren(node);
        HtmlTree::replaceChildrenWithText(node, text);
        if (freesElements)
            elementsFreed();
    }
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
    }
}

// Handles on the removed elements must turn null; this one stays valid.
void HtmlElement::elementsFreed()
{
    m_document->nodesChanged();
    m_epoch = *m_epochToken.lock();
}

QString HtmlElement::outerHtml() const
{
    const xmlNodePtr node = live();
    return node ? HtmlTree::serialiseNode(node) : QString();
}
