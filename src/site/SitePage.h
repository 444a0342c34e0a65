#pragma once

#include "HtmlDocument.h"

#include <QList>

// The elements of the site page that the constructor reads and edits, found afresh in
// the preview's current document at every call: ids in any letter case, positions
// counted over elements, and over anchors with an address, in document order.
class SitePage final {
public:
    // Positions in the list of all elements, and among the anchors.
    static constexpr int kKeywordsPosition = 5;
    static constexpr int kDescriptionPosition = 6;
    static constexpr int kFirstEmailAnchor = 0;
    static constexpr int kDownloadAnchor = 1;
    static constexpr int kSecondEmailAnchor = 3;

    explicit SitePage(HtmlDocument &document)
        : m_document(document)
    {
    }

    HtmlDocument &document() const { return m_document; }

    HtmlElement heading() const;         // Nazva
    HtmlElement mainText() const;        // YourText1
    HtmlElement extraText() const;       // YourText2
    HtmlElement frameTable() const;      // TABLE1
    HtmlElement keywordsMeta() const;    // element 5
    HtmlElement descriptionMeta() const; // element 6
    HtmlElement anchor(int position) const;
    QList<HtmlElement> anchors() const;

    // Advertising button n (1..4): its table tRecN, caption fRecN and anchor (3 + n).
    HtmlElement buttonTable(int n) const;
    HtmlElement buttonCaption(int n) const;
    HtmlElement buttonAnchor(int n) const;

    // The title element's text; a page without one has an empty title that cannot be set.
    QString title() const;
    void setTitle(const QString &title);
    // The body's bgcolor; empty removes it.
    QString background() const;
    void setBackground(const QString &colour);

    // Sets a colour attribute; an empty colour removes it, so the element has none.
    static void setColour(HtmlElement element, const QString &attribute, const QString &colour);

    // The light and dark edges of a table. Browsers today ignore bordercolorlight and
    // bordercolordark, so the table's style carries the same colours as a raised edge,
    // and --cell-edges the sunken edges of its cells when its border frames them.
    static void setLightEdge(const HtmlElement &table, const QString &colour);
    static void setDarkEdge(const HtmlElement &table, const QString &colour);
    // The table's border width, with its edges brought in step.
    static void setBorder(HtmlElement table, const QString &width);
    // Brings the style of every table with edge colours in step with its attributes,
    // as a freshly built page needs.
    void showEdgesEverywhere();

private:
    HtmlElement titleElement() const;

    HtmlDocument &m_document;
};
