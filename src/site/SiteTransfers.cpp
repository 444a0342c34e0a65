/*
 * Moves a site design between the design record, the preview page reached through SitePage, and
 * the constructor window's controls. Reading takes the heading's size, colours and glow from the
 * controls and everything else from the page's elements and attributes. Writing puts the same
 * fields back through SitePage's setters, which drop a colour attribute whose value is empty.
 * Colours are hex text in the design and colour numbers in the swatches, and they are converted on
 * the way. The e-mail address and the advertising buttons have their own calls, one button at a
 * time.
 */
#include "SiteTransfers.h"

#include "ColourConversions.h"

namespace SiteTransfers {

namespace {

// Attribute names shared by the reads and the writes, so both sides name the same attribute.
const QString kSize = QStringLiteral("size");
const QString kColourAttribute = QStringLiteral("color");
const QString kHref = QStringLiteral("href");
const QString kContent = QStringLiteral("content");
const QString kBorder = QStringLiteral("border");

} // namespace

void readDesignFromPage(SiteDesign &design, const SitePage &page, const SiteConstructorView &view)
{
    design.headingSize = view.listText(SiteSizeList::HeadingSize);
    // A swatch holds a colour number and the design holds hex text; colourNumberToHex converts
    // from one to the other.
    design.headingColour = colourNumberToHex(view.swatchColour(SiteSwatch::HeadingColour));
    design.glowColour = colourNumberToHex(view.swatchColour(SiteSwatch::GlowColour));
    design.glowStrength = view.listText(SiteSizeList::GlowStrength);
    // Only the heading's text comes from the page; its style was read from the controls above.
    design.headingText = page.heading().innerText();

    const HtmlElement main = page.mainText();
    design.mainText = main.innerText();
    design.mainTextSize = main.attribute(kSize);
    design.mainTextColour = main.attribute(kColourAttribute);

    const HtmlElement extra = page.extraText();
    design.extraText = extra.innerText();
    design.extraTextSize = extra.attribute(kSize);
    design.extraTextColour = extra.attribute(kColourAttribute);

    design.downloadLink = page.anchor(SitePage::kDownloadAnchor).attribute(kHref);
    // The address is read from the second e-mail anchor, which setEmail fills with the same
    // address as the first.
    design.email = page.anchor(SitePage::kSecondEmailAnchor).innerText();
    design.description = page.descriptionMeta().attribute(kContent);
    design.keywords = page.keywordsMeta().attribute(kContent);

    // An empty string here means the body carries no bgcolor.
    design.background = page.background();
    const HtmlElement frame = page.frameTable();
    design.frameBorder = frame.attribute(kBorder);
    design.frameColourLight = frame.attribute(QStringLiteral("bordercolorlight"));
    design.frameColourDark = frame.attribute(QStringLiteral("bordercolordark"));
}

void writeDesignToPage(const SiteDesign &design, SitePage &page)
{
    page.heading().setInnerText(design.headingText);

    HtmlElement main = page.mainText();
    main.setInnerText(design.mainText);
    main.setAttribute(kSize, design.mainTextSize);
    // This goes through setColour, so an empty colour removes the attribute instead of leaving
    // color="" behind.
    SitePage::setColour(main, kColourAttribute, design.mainTextColour);

    HtmlElement extra = page.extraText();
    extra.setInnerText(design.extraText);
    extra.setAttribute(kSize, design.extraTextSize);
    SitePage::setColour(extra, kColourAttribute, design.extraTextColour);

    // Positions count only anchors that have an address, so the download link is the second such
    // anchor.
    page.anchor(SitePage::kDownloadAnchor).setAttribute(kHref, design.downloadLink);
    page.anchor(SitePage::kSecondEmailAnchor).setInnerText(design.email);
    page.descriptionMeta().setAttribute(kContent, design.description);
    page.keywordsMeta().setAttribute(kContent, design.keywords);

    page.setBackground(design.background);
    HtmlElement frame = page.frameTable();
    // The border is set before the two edge colours, and each of the three calls brings the
    // table's edge style in step with its attributes.
    SitePage::setBorder(frame, design.frameBorder);
    SitePage::setLightEdge(frame, design.frameColourLight);
    SitePage::setDarkEdge(frame, design.frameColourDark);
}

void showDesignInForm(const SiteDesign &design, SiteConstructorView &view)
{
    view.setBoxText(SiteTextBox::HeadingText, design.headingText);
    view.setListText(SiteSizeList::HeadingSize, design.headingSize);
    // hexToColourNumber turns each design colour back into the number a swatch shows.
    view.setSwatchColour(SiteSwatch::HeadingColour, hexToColourNumber(design.headingColour));
    view.setSwatchColour(SiteSwatch::GlowColour, hexToColourNumber(design.glowColour));
    view.setListText(SiteSizeList::GlowStrength, design.glowStrength);
    view.setBoxText(SiteTextBox::MainText, design.mainText);
    view.setSwatchColour(SiteSwatch::MainTextColour, hexToColourNumber(design.mainTextColour));
    view.setListText(SiteSizeList::MainTextSize, design.mainTextSize);
    view.setBoxText(SiteTextBox::ExtraText, design.extraText);
    view.setSwatchColour(SiteSwatch::ExtraTextColour, hexToColourNumber(design.extraTextColour));
    view.setListText(SiteSizeList::ExtraTextSize, design.extraTextSize);
    view.setBoxText(SiteTextBox::DownloadLink, design.downloadLink);
    view.setBoxText(SiteTextBox::Email, design.email);
    view.setBoxText(SiteTextBox::Description, design.description);
    view.setBoxText(SiteTextBox::Keywords, design.keywords);
    view.setSwatchColour(SiteSwatch::Background, hexToColourNumber(design.background));
    view.setListText(SiteSizeList::FrameBorder, design.frameBorder);
    view.setSwatchColour(SiteSwatch::FrameLight, hexToColourNumber(design.frameColourLight));
    view.setSwatchColour(SiteSwatch::FrameDark, hexToColourNumber(design.frameColourDark));
}

void setEmail(SitePage &page, const QString &email)
{
    // Both anchors are written the same way. Only anchors with an address are counted, so
    // positions 0 and 3 pick the first and the fourth of them.
    for (const int position : {SitePage::kFirstEmailAnchor, SitePage::kSecondEmailAnchor}) {
        HtmlElement anchor = page.anchor(position);
        anchor.setInnerText(email);
        // An empty address leaves the href as "mailto:" alone.
        anchor.setAttribute(kHref, QStringLiteral("mailto:") + email);
    }
}

AdvertisingButton readButton(const SitePage &page, int n)
{
    const HtmlElement caption = page.buttonCaption(n);
    const HtmlElement table = page.buttonTable(n);
    AdvertisingButton button;
    button.text = caption.innerText();
    button.textSize = caption.attribute(kSize);
    button.textColour = caption.attribute(kColourAttribute);
    // The link sits on the button's own anchor, the text size and colour on its caption, and the
    // button colour and edges on its table.
    button.link = page.buttonAnchor(n).attribute(kHref);
    button.buttonColour = table.attribute(QStringLiteral("bgcolor"));
    button.darkEdge = table.attribute(QStringLiteral("bordercolordark"));
    button.lightEdge = table.attribute(QStringLiteral("bordercolorlight"));
    return button;
}

void writeButton(SitePage &page, int n, const AdvertisingButton &button)
{
    HtmlElement caption = page.buttonCaption(n);
    caption.setInnerText(button.text);
    page.buttonAnchor(n).setAttribute(kHref, button.link);
    caption.setAttribute(kSize, button.textSize);
    SitePage::setColour(caption, kColourAttribute, button.textColour);
    HtmlElement table = page.buttonTable(n);
    // An empty button colour removes the table's bgcolor. The edges go through the edge setters,
    // so the table's style follows them as well.
    SitePage::setColour(table, QStringLiteral("bgcolor"), button.buttonColour);
    SitePage::setLightEdge(table, button.lightEdge);
    SitePage::setDarkEdge(table, button.darkEdge);
}

} // namespace SiteTransfers
