#pragma once

#include <QString>

#include <memory>

class HtmlDocument;
struct _xmlNode;

// A handle on one element of an HtmlDocument. When the document frees elements (new
// content for an element that had child elements, a new document, the document itself
// gone), the handles taken before turn null: reads give empty texts, writes do nothing.
// Changing attributes, values and plain texts keeps every handle valid.
class HtmlElement final {
public:
    HtmlElement() = default;

    bool isNull() const { return live() == nullptr; }
    explicit operator bool() const { return !isNull(); }

    QString tagName() const; // lower case
    QString id() const;      // empty when the element has none

    // Attribute names are matched in any letter case.
    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name) const;
    void setAttribute(const QString &name, const QString &value);
    void removeAttribute(const QString &name);

    // What a form field holds: an input's value attribute, a text area's text, the
    // value of a list's selected option; for other elements the value attribute.
    QString value() const;
    void setValue(const QString &value);

    // The element's text without markup; setting it replaces the whole content by that text.
    QString innerText() const;
    void setInnerText(const QString &text);

    QString innerHtml() const;
    // Parsed as a browser's innerHTML would be (see HtmlDocument::setBodyInnerHtml).
    void setInnerHtml(const QString &html);
    QString outerHtml() const;

    bool operator==(const HtmlElement &other) const { return live() == other.live(); }

private:
    friend class HtmlDocument;
    HtmlElement(HtmlDocument *document, _xmlNode *node, const std::shared_ptr<quint64> &epoch);
    _xmlNode *live() const;
    void elementsFreed();

    HtmlDocument *m_document = nullptr;
    _xmlNode *m_node = nullptr;
    std::weak_ptr<quint64> m_epochToken;
    quint64 m_epoch = 0;
};
