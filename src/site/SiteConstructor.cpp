#include "SiteConstructor.h"

#include "DocumentDisplay.h"
#include "HtmlDocument.h"
#include "ResourceStore.h"
#include "CurrentPageFile.h"
#include "UserDialogs.h"
#include "Placeholders.h"
#include "ColourConversions.h"
#include "SiteFolderWriter.h"
#include "SitePalette.h"
#include "SiteSizeLists.h"
#include "SiteTemplate.h"
#include "SiteTransfers.h"

const QString SiteConstructor::kCloseQuestion = QStringLiteral(
    "Сайт изменён, но ещё не скомпилирован в папку. Если закрыть конструктор, "
    "изменения пропадут.\n\nЗакрыть конструктор?");

namespace {

// `into` names the page in the accusative: "шаблон сайта", "справку".
QString tooLargeWithSettings(const QString &into)
{
    return QStringLiteral(
               "Конструктор сайтов не может подставить настройки в %1: страница заняла бы больше %2 МБ. "
               "Настройки этой копии программы ссылаются друг на друга слишком много раз.")
        .arg(into)
        .arg(kMaxExpandedPageLength * 2 / (1024 * 1024));
}

} // namespace

SiteConstructor::SiteConstructor(SiteConstructorView &view, HtmlDocument &preview, DocumentDisplay &previewDisplay,
                                 HtmlDocument &help, DocumentDisplay &helpDisplay, const ProjectSettings &settings,
                                 UserDialogs &dialogs, CurrentPageFile &currentPage, const WorkingFolder &workingFolder)
    : m_view(view)
    , m_preview(preview)
    , m_previewDisplay(previewDisplay)
    , m_help(help)
    , m_helpDisplay(helpDisplay)
    , m_settings(settings)
    , m_dialogs(dialogs)
    , m_currentPage(currentPage)
    , m_workingFolder(workingFolder)
    , m_page(preview)
    , m_buttons(view, m_design, m_page)
{
}

// Every opening starts from the template: the controls the design is first read from
// go back to their first state, whatever an earlier opening left in them.
void SiteConstructor::resetControls()
{
    m_design = SiteDesign();
    m_activeSwatch = SiteSwatch::HeadingColour;
    m_paletteOpen = false;
    m_view.setPaletteVisible(false);
    m_selectedTab = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_view.setTabFace(tab, tab == 0 ? kSelectedTabFace : kTabFace);
        if (tab != kHelpTab)
            m_view.setPaneVisible(tab, tab == 0);
    }
    for (const SiteSizeList list :
         {SiteSizeList::HeadingSize, SiteSizeList::GlowStrength, SiteSizeList::MainTextSize,
          SiteSizeList::ExtraTextSize, SiteSizeList::FrameBorder, SiteSizeList::ButtonTextSize})
        m_view.setListText(list, SiteSizeLists::firstText(list));
    m_view.setSwatchColour(SiteSwatch::HeadingColour, kButtonFaceColour);
    m_view.setSwatchColour(SiteSwatch::GlowColour, kButtonFaceColour);
}

// PrepareSiteTemplate. Settings that name each other too often would grow the page
// beyond any memory: the participant hears why, and the constructor works on an empty page.
void SiteConstructor::prepareTemplate()
{
    const std::optional<QString> prepared = SiteTemplate::prepare(m_settings);
    if (!prepared)
        m_dialogs.showMessage(tooLargeWithSettings(QStringLiteral("шаблон сайта")));
    m_siteHtml = prepared.value_or(QString());
}

// cur.htm is only a record of the last page; when it cannot be written the participant
// hears why, once a run, and the constructor works on. The template counts as written
// when prepared: a page another window handed in since then came after it and stays.
void SiteConstructor::writeCurrentPage()
{
    if (m_currentPage.pagesHandedIn() == m_pagesBeforePrepare)
        m_currentPage.write(m_siteHtml);
}

void SiteConstructor::prepare()
{
    m_pagesBeforePrepare = m_currentPage.pagesHandedIn();
    prepareTemplate();
    m_helpPage =
        expandPlaceholdersWithin(m_settings, ResourceStore::loadText(QStringLiteral("SHELP.HTM")).value_or(QString()));
    if (!m_helpPage)
        m_dialogs.showMessage(tooLargeWithSettings(QStringLiteral("справку")));
    m_prepared = true;
}

void SiteConstructor::fill()
{
    if (!m_prepared)
        prepare();
    m_prepared = false; // the next load starts from the template again
    writeCurrentPage();
    resetControls();

    m_preview.setDocument(m_siteHtml);

    m_help.setDocument(m_helpPage.value_or(QString()));
    m_helpPage.reset();
    m_view.setHelpVisible(false);
    m_helpDisplay.showDocument(ClickRouting::all());

    SiteTransfers::readDesignFromPage(m_design, m_page, m_view);
    for (int n = SiteDesign::kFirstButton; n <= SiteDesign::kLastButton; ++n) {
        m_buttons.pointAt(n);
        m_buttons.readButton(n);
    }
    m_buttons.setSelectedButton(1);

    rebuildPreview();
    SiteTransfers::writeDesignToPage(m_design, m_page);
    SiteTransfers::showDesignInForm(m_design, m_view);
    // Filling a box counts as its edit: the title follows the heading, and both e-mail
    // anchors take the address. The others write back what is already there.
    const SiteDesign shown = m_design;
    textEdited(SiteTextBox::HeadingText, shown.headingText);
    textEdited(SiteTextBox::MainText, shown.mainText);
    textEdited(SiteTextBox::ExtraText, shown.extraText);
    textEdited(SiteTextBox::DownloadLink, shown.downloadLink);
    textEdited(SiteTextBox::Email, shown.email);
    textEdited(SiteTextBox::Description, shown.description);
    textEdited(SiteTextBox::Keywords, shown.keywords);
    m_writtenDesign = m_design;
}

void SiteConstructor::load()
{
    prepare();
    fill();
}

// NazvaChange: the page made again from the template with the heading style, then the
// whole design put back onto it. The view is shown the new page only once it is complete.
void SiteConstructor::rebuildPreview()
{
    m_preview.setDocument(SiteTemplate::withHeadingStyle(m_siteHtml, m_design));
    SiteTransfers::writeDesignToPage(m_design, m_page);
    m_page.setTitle(m_design.headingText);
    SiteTransfers::setEmail(m_page, m_design.email);
    for (int n = SiteDesign::kFirstButton; n <= SiteDesign::kLastButton; ++n)
        SiteTransfers::writeButton(m_page, n, m_design.button(n));
    m_buttons.pointAt(m_buttons.selectedButton());
    m_page.showEdgesEverywhere();
    m_previewDisplay.showDocument(ClickRouting::all());
}

void SiteConstructor::tabClicked(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    m_view.setHelpVisible(tab == kHelpTab);
    for (int k = 0; k < kTabCount; ++k) {
        m_view.setTabFace(k, k == tab ? kSelectedTabFace : kTabFace);
        // The help tab leaves the open pane where it is, under the help view.
        if (tab != kHelpTab && k != kHelpTab)
            m_view.setPaneVisible(k, k == tab);
    }
    m_selectedTab = tab;
    if (tab == kButtonsTab)
        m_buttons.openPane();
}

void SiteConstructor::textEdited(SiteTextBox box, const QString &text)
{
    switch (box) {
    case SiteTextBox::HeadingText:
        m_page.heading().setInnerText(text);
        m_page.setTitle(text);
        m_design.headingText = text;
        break;
    case SiteTextBox::MainText:
        m_page.mainText().setInnerText(text);
        m_design.mainText = text;
        break;
    case SiteTextBox::ExtraText:
        m_page.extraText().setInnerText(text);
        m_design.extraText = text;
        break;
    case SiteTextBox::Description:
        m_page.descriptionMeta().setAttribute(QStringLiteral("content"), text);
        m_design.description = text;
        break;
    case SiteTextBox::Keywords:
        m_page.keywordsMeta().setAttribute(QStringLiteral("content"), text);
        m_design.keywords = text;
        break;
    case SiteTextBox::ButtonCaption:
        m_buttons.captionEdited(text);
        break;
    case SiteTextBox::ButtonLink:
        m_buttons.linkEdited(text);
        break;
    case SiteTextBox::FolderName:
        break; // read when the site is written
    case SiteTextBox::Email:
        SiteTransfers::setEmail(m_page, text);
        m_design.email = text;
        break;
    case SiteTextBox::DownloadLink:
        m_page.anchor(SitePage::kDownloadAnchor).setAttribute(QStringLiteral("href"), text);
        m_design.downloadLink = text;
        break;
    }
}

void SiteConstructor::sizeChosen(SiteSizeList list, const QString &entry)
{
    // Only the list's own entries: the heading values go into the page's style text.
    if (!SiteSizeLists::isEntry(list, entry))
        return;
    switch (list) {
    case SiteSizeList::HeadingSize:
        m_design.headingSize = entry;
        rebuildPreview();
        break;
    case SiteSizeList::GlowStrength:
        m_design.glowStrength = entry;
        rebuildPreview();
        break;
    case SiteSizeList::MainTextSize:
        m_design.mainTextSize = entry;
        m_page.mainText().setAttribute(QStringLiteral("size"), entry);
        break;
    case SiteSizeList::ExtraTextSize:
        m_design.extraTextSize = entry;
        m_page.extraText().setAttribute(QStringLiteral("size"), entry);
        break;
    case SiteSizeList::FrameBorder:
        m_design.frameBorder = entry;
        SitePage::setBorder(m_page.frameTable(), entry);
        break;
    case SiteSizeList::ButtonTextSize:
        m_buttons.sizeChosen(entry);
        break;
    }
}

void SiteConstructor::swatchClicked(SiteSwatch swatch)
{
    m_activeSwatch = swatch;
    m_paletteOpen = true;
    m_view.setPaletteVisible(true);
}

void SiteConstructor::paletteCellClicked(int cell)
{
    if (!m_paletteOpen || cell < 0 || cell >= SitePalette::cellCount)
        return;
    const std::int32_t colour = SitePalette::colour(cell);
    m_view.setSwatchColour(m_activeSwatch, colour);
    m_view.setPaletteVisible(false);
    m_paletteOpen = false;
    switch (m_activeSwatch) {
    case SiteSwatch::ButtonTextColour:
    case SiteSwatch::ButtonColour:
    case SiteSwatch::ButtonDarkEdge:
    case SiteSwatch::ButtonLightEdge:
        m_buttons.colourPicked(m_activeSwatch, colour);
        break;
    default:
        applyColour(m_activeSwatch, colourNumberToHex(colour));
        break;
    }
}

void SiteConstructor::applyColour(SiteSwatch swatch, const QString &colour)
{
    switch (swatch) {
    case SiteSwatch::HeadingColour:
        m_design.headingColour = colour;
        rebuildPreview();
        break;
    case SiteSwatch::GlowColour:
        m_design.glowColour = colour;
        rebuildPreview();
        break;
    case SiteSwatch::MainTextColour:
        m_design.mainTextColour = colour;
        SitePage::setColour(m_page.mainText(), QStringLiteral("color"), colour);
        break;
    case SiteSwatch::ExtraTextColour:
        m_design.extraTextColour = colour;
        SitePage::setColour(m_page.extraText(), QStringLiteral("color"), colour);
        break;
    case SiteSwatch::FrameLight:
        m_design.frameColourLight = colour;
        SitePage::setLightEdge(m_page.frameTable(), colour);
        break;
    case SiteSwatch::Background:
        m_design.background = colour;
        m_page.setBackground(colour);
        break;
    case SiteSwatch::FrameDark:
        m_design.frameColourDark = colour;
        SitePage::setDarkEdge(m_page.frameTable(), colour);
        break;
    default:
        break;
    }
}

void SiteConstructor::buttonSelected(int button)
{
    m_buttons.select(button);
}

void SiteConstructor::compileClicked()
{
    SiteFolderWriter writer(m_workingFolder, m_settings, m_dialogs);
    if (writer.write(m_view.boxText(SiteTextBox::FolderName), m_preview))
        m_writtenDesign = m_design;
}

bool SiteConstructor::mayClose()
{
    return !hasUnwrittenChanges() || m_dialogs.askYesNo(kCloseQuestion);
}
