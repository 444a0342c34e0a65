/*
 * Reads HTML with the program's document model, either as body content or as a whole document. It
 * lists every element in document order with its tag name, text and subtree size. The look-ups
 * return pointers into that list, valid as long as the page lives. isInside works on positions in
 * the list: an element's descendants are exactly the entries that follow it within its subtree
 * size.
 */
#include "ParsedPage.h"

#include <QRegularExpression>

namespace {

// The model serialises every element with a start tag and escapes "<" in texts and
// attribute values, so the start tags in an element's markup are the elements of its
// subtree.
int elementsIn(const QString &outerHtml)
{
    static const QRegularExpression startTag(QStringLiteral("<[A-Za-z]"));
    return static_cast<int>(outerHtml.count(startTag));
}

} // namespace

ParsedPage::ParsedPage(const QString &html, Reading reading)
{
    if (reading == Reading::AsBody)
        m_document.setBodyInnerHtml(html);
    else
        m_document.setDocument(html);
    for (const HtmlElement &element : m_document.all())
        m_elements.append({element, element.tagName(), element.innerText(), elementsIn(element.outerHtml())});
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
        if (e.element.hasAttribute(QStringLiteral("id")) && e.id() == id)
            found.append(&e);
    return found;
}

QList<const PageElement *> ParsedPage::links() const
{
    QList<const PageElement *> found;
    for (const auto &e : m_elements)
        if (e.name == QLatin1String("a") && e.element.hasAttribute(QStringLiteral("href")))
            found.append(&e);
    return found;
}

bool ParsedPage::isInside(const PageElement &element, const PageElement &ancestor) const
{
    // For example, an ancestor at 2 with subtreeSize 4 holds the entries at 3, 4 and 5; the
    // element itself does not count as inside.
    const qsizetype at = &element - m_elements.constData();
    const qsizetype from = &ancestor - m_elements.constData();
    return at > from && at < from + ancestor.subtreeSize;
}
