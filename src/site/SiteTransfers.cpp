#include "site/SiteTransfers.h"

#include "site/ColourConversions.h"

namespace SiteTransfers {

namespace {

const QString kSize = QStringLiteral("size");
const QString kColor = QStringLiteral("color");
const QString kHref = QStringLiteral("href");
const QString kContent = QStringLiteral("content");
const QString kBorder = QStringLiteral("border");

} // namespace

void readDesignFromPage(SiteDesign &design, const SitePage &page, const SiteConstructorView &view)
{
    design.headingSize = view.listText(SiteSizeList::HeadingSize);
    design.headingColor = RGB2Hex(view.swatchColour(SiteSwatch::HeadingColour));
    design.glowColor = RGB2Hex(view.swatchColour(SiteSwatch::GlowColour));
    design.glowStrength = view.listText(SiteSizeList::GlowStrength);
    design.headingText = page.heading().innerText();

    const HtmlElement main = page.mainText();
    design.mainText = main.innerText();
    design.mainTextSize = main.attribute(kSize);
    design.mainTextColor = main.attribute(kColor);

    const HtmlElement extra = page.extraText();
    design.extraText = extra.innerText();
    design.extraTextSize = extra.attribute(kSize);
    design.extraTextColor = extra.attribute(kColor);

    design.downloadLink = page.anchor(SitePage::kDownloadAnchor).attribute(kHref);
    design.email = page.anchor(SitePage::kSecondEmailAnchor).innerText();
    design.description = page.descriptionMeta().attribute(kContent);
    design.keywords = page.keywordsMeta().attribute(kContent);

    design.background = page.background();
    const HtmlElement frame = page.frameTable();
    design.frameBorder = frame.attribute(kBorder);
    design.frameColorLight = frame.attribute(QStringLiteral("bordercolorlight"));
    design.frameColorDark = frame.attribute(QStringLiteral("bordercolordark"));
}

void writeDesignToPage(const SiteDesign &design, SitePage &page)
{
    page.heading().setInnerText(design.headingText);

    HtmlElement main = page.mainText();
    main.setInnerText(design.mainText);
    main.setAttribute(kSize, design.mainTextSize);
    SitePage::setColour(main, kColor, design.mainTextColor);

    HtmlElement extra = page.extraText();
    extra.setInnerText(design.extraText);
    extra.setAttribute(kSize, design.extraTextSize);
    SitePage::setColour(extra, kColor, design.extraTextColor);

    page.anchor(SitePage::kDownloadAnchor).setAttribute(kHref, design.downloadLink);
    page.anchor(SitePage::kSecondEmailAnchor).setInnerText(design.email);
    page.descriptionMeta().setAttribute(kContent, design.description);
    page.keywordsMeta().setAttribute(kContent, design.keywords);

    page.setBackground(design.background);
    HtmlElement frame = page.frameTable();
    frame.setAttribute(kBorder, design.frameBorder);
    SitePage::setLightEdge(frame, design.frameColorLight);
    SitePage::setDarkEdge(frame, design.frameColorDark);
}

void showDesignInForm(const SiteDesign &design, SiteConstructorView &view)
{
    view.setBoxText(SiteTextBox::HeadingText, design.headingText);
    view.setListText(SiteSizeList::HeadingSize, design.headingSize);
    view.setSwatchColour(SiteSwatch::HeadingColour, RGB2Dec(design.headingColor));
    view.setSwatchColour(SiteSwatch::GlowColour, RGB2Dec(design.glowColor));
    view.setListText(SiteSizeList::GlowStrength, design.glowStrength);
    view.setBoxText(SiteTextBox::MainText, design.mainText);
    view.setSwatchColour(SiteSwatch::MainTextColour, RGB2Dec(design.mainTextColor));
    view.setListText(SiteSizeList::MainTextSize, design.mainTextSize);
    view.setBoxText(SiteTextBox::ExtraText, design.extraText);
    view.setSwatchColour(SiteSwatch::ExtraTextColour, RGB2Dec(design.extraTextColor));
    view.setListText(SiteSizeList::ExtraTextSize, design.extraTextSize);
    view.setBoxText(SiteTextBox::DownloadLink, design.downloadLink);
    view.setBoxText(SiteTextBox::Email, design.email);
    view.setBoxText(SiteTextBox::Description, design.description);
    view.setBoxText(SiteTextBox::Keywords, design.keywords);
    view.setSwatchColour(SiteSwatch::Background, RGB2Dec(design.background));
    view.setListText(SiteSizeList::FrameBorder, design.frameBorder);
    view.setSwatchColour(SiteSwatch::FrameLight, RGB2Dec(design.frameColorLight));
    view.setSwatchColour(SiteSwatch::FrameDark, RGB2Dec(design.frameColorDark));
}

void setEmail(SitePage &page, const QString &email)
{
    for (const int position : {SitePage::kFirstEmailAnchor, SitePage::kSecondEmailAnchor}) {
        HtmlElement anchor = page.anchor(position);
        anchor.setInnerText(email);
        anchor.setAttribute(kHref, QStringLiteral("mailto:") + email);
    }
}

RecButton readButton(const SitePage &page, int n)
{
    const HtmlElement caption = page.buttonCaption(n);
    const HtmlElement table = page.buttonTable(n);
    RecButton button;
    button.text = caption.innerText();
    button.textSize = caption.attribute(kSize);
    button.textColor = caption.attribute(kColor);
    button.link = page.buttonAnchor(n).attribute(kHref);
    button.buttonColor = table.attribute(QStringLiteral("bgcolor"));
    button.darkEdge = table.attribute(QStringLiteral("bordercolordark"));
    button.lightEdge = table.attribute(QStringLiteral("bordercolorlight"));
    return button;
}

void writeButton(SitePage &page, int n, const RecButton &button)
{
    HtmlElement caption = page.buttonCaption(n);
    caption.setInnerText(button.text);
    page.buttonAnchor(n).setAttribute(kHref, button.link);
    caption.setAttribute(kSize, button.textSize);
    SitePage::setColour(caption, kColor, button.textColor);
    HtmlElement table = page.buttonTable(n);
    SitePage::setColour(table, QStringLiteral("bgcolor"), button.buttonColor);
    SitePage::setLightEdge(table, button.lightEdge);
    SitePage::setDarkEdge(table, button.darkEdge);
}

} // namespace SiteTransfers
