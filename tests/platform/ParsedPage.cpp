#include "ParsedPage.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>

namespace {

QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

void collect(xmlNode *node, int parent, QList<PageElement> &out)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        PageElement element;
        element.name = fromXml(node->name).toLower();
        for (xmlAttr *a = node->properties; a; a = a->next) {
            xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNode *>(a));
            element.attributes.insert(fromXml(a->name).toLower(), fromXml(value));
            xmlFree(value);
        }
        xmlChar *text = xmlNodeGetContent(node);
        element.text = fromXml(text);
        xmlFree(text);
        element.parent = parent;
        if (parent >= 0)
            ++out[parent].childElements;
        out.append(element);
        collect(node->children, static_cast<int>(out.size()) - 1, out);
    }
}

} // namespace

ParsedPage::ParsedPage(const QString &html)
{
    const QByteArray utf8 = html.toUtf8();
    // The text is already decoded; the page's own charset declaration must not re-decode it.
    const int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), "page.htm", "UTF-8", options),
        &xmlFreeDoc);
    if (doc)
        collect(xmlDocGetRootElement(doc.get()), -1, m_elements);
}

QList<const PageElement *> ParsedPage::named(const QString &tag) const
{
    QList<const PageElement *> found;
    for (const auto &e : m_elements)
        if (e.name == tag)
            found.append(&e);
    return found;
}

QList<const PageElement *> ParsedPage::withId(const QString &id) const
{
    QList<const PageElement *> found;
    for (const auto &e : m_elements)
        if (e.attributes.contains(QStringLiteral("id")) && e.id() == id)
            found.append(&e);
    return found;
}

QList<const PageElement *> ParsedPage::links() const
{
    QList<const PageElement *> found;
    for (const auto &e : m_elements)
        if (e.name == QLatin1String("a") && e.attributes.contains(QStringLiteral("href")))
            found.append(&e);
    return found;
}

bool ParsedPage::isInside(const PageElement &element, const PageElement &ancestor) const
{
    for (int i = element.parent; i >= 0; i = m_elements[i].parent)
        if (&m_elements[i] == &ancestor)
            return true;
    return false;
}
