/*
 * Drives the advertising-button pane with three indices. m_selected chooses the design record that
 * edits go to, m_referenced chooses the page elements they go to, and m_markedSelector chooses the
 * selector painted as marked. select and openPane set all three to one button, while pointAt and
 * setSelectedButton move just one, so the indices can differ until the next select. Each edit
 * handler writes the page through m_referenced and the record through m_selected. Indices that
 * SiteDesign::isButton rejects are ignored by every method that takes a number.
 */
#include "ButtonEditor.h"

#include "ColourConversions.h"
#include "SiteTransfers.h"

ButtonEditor::ButtonEditor(SiteConstructorView &view, SiteDesign &design, SitePage &page)
    : m_view(view)
    , m_design(design)
    , m_page(page)
{
}

void ButtonEditor::pointAt(int n)
{
    if (SiteDesign::isButton(n))
        m_referenced = n;
}

void ButtonEditor::readButton(int n)
{
    if (SiteDesign::isButton(n))
        m_design.button(n) = SiteTransfers::readButton(m_page, m_referenced);
}

void ButtonEditor::showButton(int n)
{
    if (!SiteDesign::isButton(n))
        return;
    const AdvertisingButton &button = m_design.button(n);
    m_view.setBoxText(SiteTextBox::ButtonCaption, button.text);
    m_view.setBoxText(SiteTextBox::ButtonLink, button.link);
    m_view.setListText(SiteSizeList::ButtonTextSize, button.textSize);
    // The record holds "#RRGGBB" texts; the swatches take colour numbers.
    m_view.setSwatchColour(SiteSwatch::ButtonTextColour, hexToColourNumber(button.textColour));
    m_view.setSwatchColour(SiteSwatch::ButtonColour, hexToColourNumber(button.buttonColour));
    m_view.setSwatchColour(SiteSwatch::ButtonDarkEdge, hexToColourNumber(button.darkEdge));
    m_view.setSwatchColour(SiteSwatch::ButtonLightEdge, hexToColourNumber(button.lightEdge));
}

void ButtonEditor::showHeading(int n)
{
    // For example, n = 3 gives the heading "7. Рекламная кнопка-3.".
    m_view.setButtonPaneHeading(QStringLiteral("7. Рекламная кнопка-%1.").arg(n));
}

void ButtonEditor::select(int i)
{
    if (!SiteDesign::isButton(i))
        return;
    // The previously marked selector is unmarked before i is marked. When i is already marked, the
    // second call marks it again.
    m_view.setSelectorFace(m_markedSelector, kSelectorFace);
    m_view.setSelectorFace(i, kMarkedSelectorFace);
    showHeading(i);
    pointAt(i);
    m_selected = i;
    showButton(i);
    m_markedSelector = i;
}

void ButtonEditor::openPane()
{
    // All faces are reset whatever was marked before: selector 1 is marked, and 2 up to
    // kLastButton are plain.
    m_view.setSelectorFace(1, kMarkedSelectorFace);
    for (int n = 2; n <= SiteDesign::kLastButton; ++n)
        m_view.setSelectorFace(n, kSelectorFace);
    showHeading(1);
    m_markedSelector = 1;
    pointAt(1);
    m_selected = 1;
    showButton(1);
}

void ButtonEditor::setSelectedButton(int n)
{
    if (SiteDesign::isButton(n))
        m_selected = n;
}

void ButtonEditor::captionEdited(const QString &text)
{
    // The page element comes from m_referenced and the record from m_selected.
    m_page.buttonCaption(m_referenced).setInnerText(text);
    selectedDesign().text = text;
}

void ButtonEditor::linkEdited(const QString &text)
{
    // The link lives in the href of the button's anchor.
    m_page.buttonAnchor(m_referenced).setAttribute(QStringLiteral("href"), text);
    selectedDesign().link = text;
}

void ButtonEditor::sizeChosen(const QString &size)
{
    // The chosen size is stored unchanged, both as the caption's size attribute and in the record.
    m_page.buttonCaption(m_referenced).setAttribute(QStringLiteral("size"), size);
    selectedDesign().textSize = size;
}

// The button's value first, then the page from it. The two edge swatches are crossed
// over: the one captioned "light" holds the dark edge, and the other way round.
void ButtonEditor::colourPicked(SiteSwatch swatch, std::int32_t colour)
{
    // Red is the low byte, so a colour number of 0x0000FF gives "#FF0000".
    const QString hex = colourNumberToHex(colour);
    AdvertisingButton &button = selectedDesign();
    switch (swatch) {
    case SiteSwatch::ButtonTextColour:
        button.textColour = hex;
        SitePage::setColour(m_page.buttonCaption(m_referenced), QStringLiteral("color"), button.textColour);
        break;
    case SiteSwatch::ButtonColour:
        button.buttonColour = hex;
        SitePage::setColour(m_page.buttonTable(m_referenced), QStringLiteral("bgcolor"), button.buttonColour);
        break;
    case SiteSwatch::ButtonDarkEdge:
        button.darkEdge = hex;
        SitePage::setDarkEdge(m_page.buttonTable(m_referenced), button.darkEdge);
        break;
    case SiteSwatch::ButtonLightEdge:
        button.lightEdge = hex;
        SitePage::setLightEdge(m_page.buttonTable(m_referenced), button.lightEdge);
        break;
    // Any other swatch leaves both the record and the page as they were.
    default:
        break;
    }
}
