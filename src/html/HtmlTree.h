#pragma once

#include <QString>

#include <functional>

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

// The libxml2 work behind HtmlDocument and HtmlElement: parsing, serialising, walking.
namespace HtmlTree {

QString text(const unsigned char *xmlText);

// A whole document; never null: a text the parser gives up on yields the empty document.
// The result always has html, head and body.
_xmlDoc *parseDocument(const QString &html);
_xmlDoc *emptyDocument();

// Replaces the children of `parent` by `html` parsed as body content.
void replaceChildren(_xmlNode *parent, const QString &html);
void replaceChildrenWithText(_xmlNode *parent, const QString &text);

QString serialiseNode(_xmlNode *node);
QString serialiseChildren(_xmlNode *node);
QString serialiseDocument(_xmlDoc *doc);

// Pre-order walk over the elements under and including `root`; stops when `visit` returns false.
void forEachElement(_xmlNode *root, const std::function<bool(_xmlNode *)> &visit);

_xmlNode *childElement(_xmlNode *parent, const char *name);
_xmlAttr *findAttribute(_xmlNode *element, const QString &name);
QString attributeValue(_xmlNode *element, const QString &name);
void setAttributeValue(_xmlNode *element, const QString &name, const QString &value);

} // namespace HtmlTree
