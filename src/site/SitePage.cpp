#include "SitePage.h"

#include "InlineStyle.h"

namespace {

const QString kLightAttribute = QStringLiteral("bordercolorlight");
const QString kDarkAttribute = QStringLiteral("bordercolordark");
const QString kStyle = QStringLiteral("style");
const QString kBorderAttribute = QStringLiteral("border");
const QString kCellEdges = QStringLiteral("--cell-edges");

// Whether the cells of a table with this border attribute get a frame of their own:
// browsers draw one for any border but zero, an empty or unreadable value included.
bool framesCells(const QString &border)
{
    const QString text = border.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return true;
    bool ok = false;
    const qulonglong width = text.left(digits).toULongLong(&ok);
    return !ok || width != 0;
}

// Light on the top and left, dark on the bottom and right: the table stands out of the
// page, as the old browsers drew these two colours, and its cells sink into it with the
// same colours the other way round. Browsers differ in the cells' own border colour
// (some take the table's, some grey), so the cells get theirs through --cell-edges,
// which a rule of the page's style sheet draws. A side without its colour takes the
// grey browsers give table borders.
void showEdges(HtmlElement table)
{
    const QString light = table.attribute(kLightAttribute);
    const QString dark = table.attribute(kDarkAttribute);
    QString style = table.attribute(kStyle);
    if (!table.hasAttribute(kBorderAttribute) || (light.isEmpty() && dark.isEmpty())) {
        style = InlineStyle::withDeclaration(style, QStringLiteral("border-style"), {});
        style = InlineStyle::withDeclaration(style, QStringLiteral("border-color"), {});
        style = InlineStyle::withDeclaration(style, kCellEdges, {});
    } else {
        const QString top = light.isEmpty() ? QStringLiteral("gray") : light;
        const QString bottom = dark.isEmpty() ? QStringLiteral("gray") : dark;
        style = InlineStyle::withDeclaration(style, QStringLiteral("border-style"), QStringLiteral("solid"));
        style = InlineStyle::withDeclaration(style, QStringLiteral("border-color"),
                                             QStringLiteral("%1 %2 %2 %1").arg(top, bottom));
        style = InlineStyle::withDeclaration(style, kCellEdges,
                                             framesCells(table.attribute(kBorderAttribute))
                                                 ? QStringLiteral("%2 %1 %1 %2").arg(top, bottom)
                                                 : QString());
    }
    if (style.isEmpty())
        table.removeAttribute(kStyle);
    else if (style != table.attribute(kStyle))
        table.setAttribute(kStyle, style);
}

QString buttonId(const char *prefix, int n)
{
    return QLatin1String(prefix) + QString::number(n);
}

bool isButton(int n)
{
    return n >= 1 && n <= 4;
}

} // namespace

HtmlElement SitePage::heading() const
{
    return m_document.elementById(QStringLiteral("Nazva"));
}

HtmlElement SitePage::mainText() const
{
    return m_document.elementById(QStringLiteral("YourText1"));
}

HtmlElement SitePage::extraText() const
{
    return m_document.elementById(QStringLiteral("YourText2"));
}

HtmlElement SitePage::frameTable() const
{
    return m_document.elementById(QStringLiteral("table1"));
}

HtmlElement SitePage::keywordsMeta() const
{
    return m_document.elementAt(kKeywordsPosition);
}

HtmlElement SitePage::descriptionMeta() const
{
    return m_document.elementAt(kDescriptionPosition);
}

QList<HtmlElement> SitePage::anchors() const
{
    QList<HtmlElement> found;
    for (const HtmlElement &element : m_document.all()) {
        const QString tag = element.tagName();
        if ((tag == u"a" || tag == u"area") && element.hasAttribute(QStringLiteral("href")))
            found << element;
    }
    return found;
}

HtmlElement SitePage::anchor(int position) const
{
    const QList<HtmlElement> all = anchors();
    return position >= 0 && position < all.size() ? all.at(position) : HtmlElement();
}

HtmlElement SitePage::buttonTable(int n) const
{
    return isButton(n) ? m_document.elementById(buttonId("tRec", n)) : HtmlElement();
}

HtmlElement SitePage::buttonCaption(int n) const
{
    return isButton(n) ? m_document.elementById(buttonId("fRec", n)) : HtmlElement();
}

HtmlElement SitePage::buttonAnchor(int n) const
{
    return isButton(n) ? anchor(kSecondEmailAnchor + n) : HtmlElement();
}

HtmlElement SitePage::titleElement() const
{
    for (const HtmlElement &element : m_document.all()) {
        if (element.tagName() == u"title")
            return element;
    }
    return {};
}

QString SitePage::title() const
{
    return titleElement().innerText();
}

void SitePage::setTitle(const QString &title)
{
    titleElement().setInnerText(title);
}

QString SitePage::background() const
{
    return m_document.body().attribute(QStringLiteral("bgcolor"));
}

void SitePage::setBackground(const QString &colour)
{
    setColour(m_document.body(), QStringLiteral("bgcolor"), colour);
}

void SitePage::setColour(HtmlElement element, const QString &attribute, const QString &colour)
{
    if (colour.isEmpty())
        element.removeAttribute(attribute);
    else
        element.setAttribute(attribute, colour);
}

void SitePage::setLightEdge(const HtmlElement &table, const QString &colour)
{
    setColour(table, kLightAttribute, colour);
    showEdges(table);
}

void SitePage::setDarkEdge(const HtmlElement &table, const QString &colour)
{
    setColour(table, kDarkAttribute, colour);
    showEdges(table);
}

void SitePage::setBorder(HtmlElement table, const QString &width)
{
    table.setAttribute(kBorderAttribute, width);
    showEdges(table);
}

void SitePage::showEdgesEverywhere()
{
    for (const HtmlElement &element : m_document.all()) {
        if (element.hasAttribute(kLightAttribute) || element.hasAttribute(kDarkAttribute))
            showEdges(element);
    }
}
