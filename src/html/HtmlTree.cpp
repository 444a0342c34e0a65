/*
 * Wraps the libxml2 calls that the HTML classes use. These calls parse text into a tree that
 * always has html, head and body, replace an element's children with parsed markup or with text,
 * serialise back to UTF-8, walk elements in document order, and read or write attributes by a name
 * matched without regard to ASCII case. Every text crosses to libxml2 as UTF-8 and comes back
 * through text(). Document trees go to the caller, who frees them with xmlFreeDoc; fragment trees
 * parsed here are freed here once their nodes are copied.
 */
#include "HtmlTree.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

namespace HtmlTree {

namespace {

// Recover from any markup, print nothing, never fetch anything, and take the text as
// the UTF-8 we hand over even when a page declares its own code page in a meta tag.
// No default doctype: a page without one renders in the browser's compatibility mode,
// as these pages were written for.
constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NODEFDTD | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING
                              | HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC;

const xmlChar *xml(const char *latin)
{
    return reinterpret_cast<const xmlChar *>(latin);
}

bool isElement(xmlNodePtr node, const char *name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, xml(name)) == 0;
}

xmlDocPtr parseBytes(const QByteArray &utf8)
{
    // The function-local static runs xmlInitParser once, on the first parse, and the language
    // makes that initialisation thread-safe.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised);
    return htmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", kParseOptions);
}

void removeChildren(xmlNodePtr parent)
{
    xmlNodePtr child = parent->children;
    while (child) {
        // The next sibling is saved first, since the child cannot be read once freed.
        xmlNodePtr next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
}

// Gives a parsed document the html, head and body every page view expects.
void ensureStructure(xmlDocPtr doc)
{
    xmlNodePtr root = xmlDocGetRootElement(doc);
    // A root that is not html, say a lone p, is moved into a new body under a new html root; a
    // tree with no root just gets html.
    if (!isElement(root, "html")) {
        xmlNodePtr html = xmlNewDocNode(doc, nullptr, xml("html"), nullptr);
        if (root) {
            xmlReplaceNode(root, html);
            xmlNodePtr body = xmlNewChild(html, nullptr, xml("body"), nullptr);
            xmlAddChild(body, root);
        } else {
            xmlDocSetRootElement(doc, html);
        }
        root = html;
    }
    if (!childElement(root, "head")) {
        xmlNodePtr head = xmlNewDocNode(doc, nullptr, xml("head"), nullptr);
        // head goes before every existing child, so a body that is already there stays after it.
        if (root->children)
            xmlAddPrevSibling(root->children, head);
        else
            xmlAddChild(root, head);
    }
    if (!childElement(root, "body"))
        xmlNewChild(root, nullptr, xml("body"), nullptr);
}

QString bufferText(xmlOutputBufferPtr out)
{
    // The content is copied into the QString before the close frees the buffer.
    xmlOutputBufferFlush(out);
    QString s = QString::fromUtf8(reinterpret_cast<const char *>(xmlOutputBufferGetContent(out)),
                                  static_cast<qsizetype>(xmlOutputBufferGetSize(out)));
    xmlOutputBufferClose(out);
    return s;
}

} // namespace

QString text(const unsigned char *xmlText)
{
    return xmlText ? QString::fromUtf8(reinterpret_cast<const char *>(xmlText)) : QString();
}

xmlDocPtr emptyDocument()
{
    xmlDocPtr doc = htmlNewDocNoDtD(nullptr, nullptr);
    ensureStructure(doc);
    return doc;
}

xmlDocPtr parseDocument(const QString &html)
{
    xmlDocPtr doc = parseBytes(html.toUtf8());
    // A failed parse gives the empty document instead of null, so the owner never holds a null
    // tree.
    if (!doc)
        return emptyDocument();
    ensureStructure(doc);
    return doc;
}

void replaceChildren(xmlNodePtr parent, const QString &html)
{
    removeChildren(parent);
    // Opening html and body first makes the parser treat everything as body content,
    // as a browser does for innerHTML: leading text gets no implied paragraph, and a
    // whole document's own html, head and body tags are dropped as misplaced.
    xmlDocPtr fragment = parseBytes(QByteArrayLiteral("<html><body>") + html.toUtf8());
    if (!fragment)
        return;
    // Nodes are deep-copied into the target document because the fragment's own nodes are freed
    // with it below.
    auto adopt = [parent](xmlNodePtr node) { xmlAddChild(parent, xmlDocCopyNode(node, parent->doc, 1)); };
    if (xmlNodePtr root = xmlDocGetRootElement(fragment)) {
        for (xmlNodePtr node = root->children; node; node = node->next) {
            // Whatever the parser placed under head or body is copied without that wrapper, in
            // order.
            if (isElement(node, "head") || isElement(node, "body")) {
                for (xmlNodePtr inner = node->children; inner; inner = inner->next)
                    adopt(inner);
            } else {
                adopt(node);
            }
        }
    }
    xmlFreeDoc(fragment);
}

void replaceChildrenWithText(xmlNodePtr parent, const QString &text)
{
    removeChildren(parent);
    // Empty text leaves the element with no children rather than an empty text node; the UTF-8
    // temporary lives until the end of the full expression, so the bytes are valid while they are
    // read.
    if (!text.isEmpty())
        xmlAddChild(parent, xmlNewDocText(parent->doc, reinterpret_cast<const xmlChar *>(text.toUtf8().constData())));
}

QString serialiseNode(xmlNodePtr node)
{
    xmlOutputBufferPtr out = xmlAllocOutputBuffer(nullptr);
    htmlNodeDumpFormatOutput(out, node->doc, node, nullptr, 0);
    return bufferText(out);
}

QString serialiseChildren(xmlNodePtr node)
{
    xmlOutputBufferPtr out = xmlAllocOutputBuffer(nullptr);
    for (xmlNodePtr child = node->children; child; child = child->next)
        htmlNodeDumpFormatOutput(out, node->doc, child, nullptr, 0);
    return bufferText(out);
}

QString serialiseDocument(xmlDocPtr doc)
{
    // Without an output encoder the text stays UTF-8, whatever the page's meta tags say.
    xmlOutputBufferPtr out = xmlAllocOutputBuffer(nullptr);
    htmlDocContentDumpFormatOutput(out, doc, nullptr, 0);
    return bufferText(out);
}

void forEachElement(xmlNodePtr root, const std::function<bool(xmlNodePtr)> &visit)
{
    // Walks the subtree of `root` in document order without recursion. Each step visits the node,
    // descends into an element's children, or else climbs to the nearest ancestor that has a next
    // sibling. Text and other nodes are stepped over but not visited, and a false from `visit`
    // stops the walk at once.
    xmlNodePtr node = root;
    while (node) {
        if (node->type == XML_ELEMENT_NODE && !visit(node))
            return;
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        // Climbing stops at root, so its own siblings are never reached: with root a in
        // `<a><b/></a><c/>`, the walk visits a and b, climbs back to a and ends without c.
        while (node && node != root && !node->next)
            node = node->parent;
        if (!node || node == root)
            return;
        node = node->next;
    }
}

xmlNodePtr childElement(xmlNodePtr parent, const char *name)
{
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next) {
        if (isElement(child, name))
            return child;
    }
    return nullptr;
}

xmlAttrPtr findAttribute(xmlNodePtr element, const QString &name)
{
    // The first attribute whose name matches in ASCII letter case wins, so "ID" finds id.
    const QByteArray wanted = name.toUtf8();
    for (xmlAttrPtr attr = element->properties; attr; attr = attr->next) {
        if (xmlStrcasecmp(attr->name, reinterpret_cast<const xmlChar *>(wanted.constData())) == 0)
            return attr;
    }
    return nullptr;
}

QString attributeValue(xmlNodePtr element, const QString &name)
{
    xmlAttrPtr attr = findAttribute(element, name);
    if (!attr)
        return {};
    // xmlNodeGetContent returns a newly allocated copy, freed once it has been converted.
    xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attr));
    QString result = text(value);
    xmlFree(value);
    return result;
}

void setAttributeValue(xmlNodePtr element, const QString &name, const QString &value)
{
    xmlAttrPtr existing = findAttribute(element, name);
    // An existing attribute keeps its spelling, so setting "ID" on id="x" rewrites id; a new
    // attribute is written in lower case.
    const QByteArray attrName = existing ? QByteArray(reinterpret_cast<const char *>(existing->name))
                                         : name.toLower().toUtf8();
    xmlSetProp(element, reinterpret_cast<const xmlChar *>(attrName.constData()),
               reinterpret_cast<const xmlChar *>(value.toUtf8().constData()));
}

} // namespace HtmlTree
