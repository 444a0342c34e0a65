/*
 * Builds the constructor's tab row and its eight option panes as children of the window and
 * records each control in a SiteControls. build() makes all nine tabs and all eight panes at once,
 * keeps the panes hidden, and fills only pane 0. buildPane() fills any other pane when asked and
 * does each pane only once. Inside a pane, a PaneBuilder places headings, captions, boxes, lists,
 * swatches and buttons at fixed pixel positions, then fitCaptions() picks one font size for all of
 * that pane's captions. The controls of a pane not yet filled are absent from the maps.
 */
#include "SitePanes.h"

#include "PlainTextBox.h"
#include "SiteSizeLists.h"
#include "SizeListBox.h"
#include "ColourSwatch.h"
#include "FaceButton.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace SitePanes {

namespace {

const QColor kPaneBackground(29, 36, 50);
const QColor kHeadingColour(255, 255, 0);
const QColor kCaptionColour(255, 128, 0);
const QColor kBoxBackground(255, 255, 128);

// A tab runs from 368 for 17 pixels, so a pane starting at 384 covers the tabs' last pixel row.
constexpr int kPaneTop = 384;
constexpr int kPaneWidth = 825;
constexpr int kPaneHeight = 153;
constexpr int kTabTop = 368;
constexpr int kTabHeight = 17;
constexpr int kSwatchWidth = 73;
constexpr int kSwatchHeight = 17;
constexpr qreal kCaptionPoints = 9.0;
// fitCaptions steps down from 9 points by half a point and stops at 6 even if some caption still
// does not fit.
constexpr qreal kSmallestCaptionPoints = 6.0;
constexpr int kCaptionLineRoom = 16; // a caption of one line: its height above its control

struct Tab {
    const char *caption;
    int left;
};

// BB(0..8); each reaches to the next one's left edge, the last to the window's edge.
constexpr std::array<Tab, 9> kTabs{{{"Название", 0},
                                    {"Осн.текст", 88},
                                    {"Доп.текст", 176},
                                    {"Личное", 264},
                                    {"Невидимое", 360},
                                    {"Оформление", 448},
                                    {"Реклама", 552},
                                    {"Компиляция", 648},
                                    {"Помощь", 744}}};
// The right end of the last tab, which starts at 744 and so is 78 pixels wide; the others are 88
// to 104 pixels wide.
constexpr int kTabRowEnd = 822;

// Asks for Verdana, with a sans-serif fallback where Verdana is not installed.
QFont verdana(qreal points, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Changes one colour role of the widget's palette and keeps its other colours.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

// A box of the program's own light colour gets the text and selection colours to go with
// it: the desktop's (white text under a dark theme) would not show on it.
void setBoxColours(QWidget *widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, kBoxBackground);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(colours);
}

QFont captionFont(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

// Puts the controls of one pane in place and records them in the window's controls.
class PaneBuilder {
public:
    // firstCaptionNumber is the Label2 index of this pane's first caption; each later caption
    // takes the next index.
    PaneBuilder(QFrame *pane, SiteControls &controls, int firstCaptionNumber)
        : m_pane(pane)
        , m_controls(controls)
        , m_captionNumber(firstCaptionNumber)
    {
    }

    // Headings are not recorded in the controls; a caller that needs one keeps the returned label
    // itself.
    QLabel *heading(int number, const QString &text, int left = 0, int top = 8, int width = 265)
    {
        auto *label = new QLabel(text, m_pane);
        label->setObjectName(QStringLiteral("Label1_%1").arg(number));
        label->setTextFormat(Qt::PlainText);
        label->setFont(verdana(9.75, true));
        setColour(label, QPalette::WindowText, kHeadingColour);
        label->setGeometry(left, top, width, 17);
        return label;
    }

    // A caption whose one line starts at `top`; with `lines` 2 it may wrap, growing
    // upwards, where the pane has room above it. Its font is set by fitCaptions().
    void caption(const QString &text, int left, int top, int width, int lines = 1)
    {
        auto *label = new QLabel(text, m_pane);
        label->setObjectName(QStringLiteral("Label2_%1").arg(m_captionNumber++));
        label->setTextFormat(Qt::PlainText);
        // Only a caption allowed two lines may wrap; a one-line caption has to fit on its line.
        label->setWordWrap(lines > 1);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setColour(label, QPalette::WindowText, kCaptionColour);
        // This height is provisional. fitCaptions resets it and keeps the bottom at top + 16, so
        // the text sits just above its control.
        label->setGeometry(left, top, width, kCaptionLineRoom);
        m_captions.push_back(Caption{label, top + kCaptionLineRoom, lines});
    }

    // All captions of a pane in one size: the usual one, or the largest smaller one at
    // which every caption is read whole in its room, wrapped where it may be.
    void fitCaptions()
    {
        // For example, if a caption fails at 9 and 8.5 points but every caption fits at 8, then 8
        // is used. At 6 the loop stops whether or not they fit.
        qreal points = kCaptionPoints;
        while (points > kSmallestCaptionPoints && !allFit(captionFont(points)))
            points -= 0.5;
        const QFont font = captionFont(points);
        const int lineHeight = QFontMetrics(font).height();
        for (const Caption &caption : m_captions) {
            caption.label->setFont(font);
            // A one-line caption is at least 16 pixels tall and a two-line one is two font lines
            // tall. The top moves up so the bottom stays fixed, which is how a wrapped caption
            // grows upwards.
            const int height = qMax(kCaptionLineRoom, caption.lines * lineHeight);
            caption.label->setGeometry(caption.label->x(), caption.bottom - height, caption.label->width(), height);
        }
    }

    void lineBox(SiteTextBox box, const QString &name, const QRect &place)
    {
        // The box starts with its pane's first text, which is empty for most boxes.
        auto *edit = new QLineEdit(firstText(box), m_pane);
        edit->setObjectName(name);
        edit->setGeometry(place);
        setBoxColours(edit);
        // The cursor is put at 0 so that a long first text shows from its beginning.
        edit->setCursorPosition(0);
        m_controls.lineBoxes[box] = edit;
    }

    void textBox(SiteTextBox box, const QString &name, const QRect &place)
    {
        auto *edit = new PlainTextBox(firstText(box), m_pane);
        edit->setObjectName(name);
        edit->setGeometry(place);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setBoxColours(edit);
        m_controls.textBoxes[box] = edit;
    }

    // An editable drop-down list; only an entry of the list counts (see SizeListBox).
    void list(SiteSizeList list, int number, const QRect &place)
    {
        // The list offers only its fixed entries and starts by showing its first text, such as 42
        // for the heading size.
        auto *combo = new SizeListBox(SiteSizeLists::entries(list), m_pane);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(number));
        combo->setMaxVisibleItems(12);
        combo->showSize(SiteSizeLists::firstText(list));
        combo->setGeometry(place);
        setBoxColours(combo);
        // The editable part of the list is a widget with its own palette, so it needs the box
        // colours as well.
        setBoxColours(combo->lineEdit());
        m_controls.lists[list] = combo;
    }

    void swatch(SiteSwatch swatch, int left, int top)
    {
        auto *box = new ColourSwatch(m_pane);
        // The swatch's Label3 index is its SiteSwatch value.
        box->setObjectName(QStringLiteral("Label3_%1").arg(int(swatch)));
        box->setGeometry(left, top, kSwatchWidth, kSwatchHeight);
        m_controls.swatches[swatch] = box;
    }

    // The button is not recorded here; the pane function that asks for it stores it in
    // SiteControls.
    FaceButton *button(const QString &name, const QString &text, std::uint32_t face, const QRect &place)
    {
        auto *button = new FaceButton(text, face, m_pane);
        button->setObjectName(name);
        button->setGeometry(place);
        return button;
    }

private:
    struct Caption {
        QLabel *label;
        int bottom; // where its control's row begins
        int lines;
    };

    // Lays out each caption word-wrapped in its own width on a tall area, then compares the result
    // with its room.
    bool allFit(const QFont &font) const
    {
        const QFontMetrics metrics(font);
        for (const Caption &caption : m_captions) {
            const int width = caption.label->width();
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, caption.label->text());
            // Too wide means a single word is longer than the label; too tall means the caption
            // needs more lines than it may take.
            if (needed.width() > width || needed.height() > caption.lines * metrics.height())
                return false;
        }
        return true;
    }

    QFrame *m_pane;
    SiteControls &m_controls;
    int m_captionNumber;
    std::vector<Caption> m_captions;
};

// This pane holds five captions, Label2_0 to Label2_4, which is why pane 1's captions start at 5.
void buildHeadingPane(PaneBuilder &pane)
{
    pane.heading(0, QStringLiteral("1. Заголовок сайта:"));
    pane.caption(QStringLiteral("1.1. Текст заголовка сайта:"), 8, 26, 400);
    pane.textBox(SiteTextBox::HeadingText, QStringLiteral("Text1_0"), QRect(0, 43, 817, 29));
    pane.caption(QStringLiteral("1.2. Размер текста (1-260):"), 8, 80, 196);
    pane.list(SiteSizeList::HeadingSize, 0, QRect(8, 98, 65, 21));
    pane.caption(QStringLiteral("1.4. Размер тени (1-64):"), 216, 80, 192);
    pane.list(SiteSizeList::GlowStrength, 1, QRect(216, 98, 57, 21));
    pane.caption(QStringLiteral("1.3. Цвет текста:"), 424, 80, 184);
    pane.swatch(SiteSwatch::HeadingColour, 424, 100);
    pane.caption(QStringLiteral("1.5. Цвет тени:"), 624, 80, 184);
    pane.swatch(SiteSwatch::GlowColour, 624, 100);
}

// The main and the additional text are laid out alike.
void buildTextPane(PaneBuilder &pane, int number, SiteTextBox box, SiteSizeList list, SiteSwatch swatch)
{
    // number is the pane's section number, 2 or 3. The heading and the text box take number - 1 as
    // their index, and the list takes number itself.
    const bool main = number == 2;
    pane.heading(number - 1, main ? QStringLiteral("2. Основной текст:") : QStringLiteral("3. Дополнительный текст:"));
    pane.caption(main ? QStringLiteral("2.1. Набор основного текста:")
                      : QStringLiteral("3.1. Набор дополнительного текста:"),
                 8, 26, 400);
    pane.textBox(box, QStringLiteral("Text1_%1").arg(number - 1), QRect(0, 42, 825, 81));
    pane.caption(QStringLiteral("%1.2. Размер текста:").arg(number), 8, 130, 140);
    pane.list(list, number, QRect(152, 128, 49, 21));
    pane.caption(QStringLiteral("%1.3. Цвет текста:").arg(number), 264, 130, 130);
    // The swatch sits at x 400 on its caption's row, not below it.
    pane.swatch(swatch, 400, 130);
}

void buildPersonalPane(PaneBuilder &pane)
{
    pane.heading(3, QStringLiteral("4. Личные данные:"));
    pane.caption(QStringLiteral("4.1. Email:"), 8, 40, 400);
    // This pane has one-line boxes, unlike the multi-line boxes of the text panes.
    pane.lineBox(SiteTextBox::Email, QStringLiteral("Text2_0"), QRect(8, 58, 400, 21));
    pane.caption(QStringLiteral("4.2. Ссылка для скачивания:"), 416, 40, 400);
    pane.lineBox(SiteTextBox::DownloadLink, QStringLiteral("Text2_1"), QRect(416, 58, 401, 21));
}

void buildMetaPane(PaneBuilder &pane)
{
    pane.heading(4, QStringLiteral("5. Невидимое (МЕТА-ТЕГИ):"));
    pane.caption(QStringLiteral("5.1. Ключевые слова:"), 8, 26, 400);
    pane.textBox(SiteTextBox::Keywords, QStringLiteral("Text1_4"), QRect(0, 42, 408, 105));
    pane.caption(QStringLiteral("5.2. Описание:"), 424, 26, 400);
    pane.textBox(SiteTextBox::Description, QStringLiteral("Text1_3"), QRect(416, 42, 409, 105));
}

void buildDesignPane(PaneBuilder &pane)
{
    pane.heading(5, QStringLiteral("6. Оформление страницы:"));
    pane.caption(QStringLiteral("6.1. Цвет фона:"), 8, 40, 260);
    pane.swatch(SiteSwatch::Background, 8, 58);
    pane.caption(QStringLiteral("6.3. Цвет обрамления (снаружи):"), 280, 40, 260);
    pane.swatch(SiteSwatch::FrameLight, 280, 58);
    pane.caption(QStringLiteral("6.2. Толщина обрамления:"), 8, 90, 260);
    pane.list(SiteSizeList::FrameBorder, 4, QRect(8, 108, 57, 21));
    pane.caption(QStringLiteral("6.4.Цвет обрамления (внутри):"), 280, 90, 260);
    pane.swatch(SiteSwatch::FrameDark, 280, 110);
}

void buildButtonPane(PaneBuilder &pane, SiteControls &controls)
{
    // This pane's heading is kept in the controls, unlike the headings of the other panes.
    controls.buttonPaneHeading = pane.heading(6, QStringLiteral("7. Рекламная кнопка-1:"));
    for (int n = 1; n <= 4; ++n) {
        // The selectors Command1_1 to Command1_4 sit 16 pixels apart from y 16, and only the first
        // starts with the marked face.
        controls.selectors[static_cast<std::size_t>(n - 1)] =
            pane.button(QStringLiteral("Command1_%1").arg(n), QStringLiteral("Кнопка-%1").arg(n),
                        n == 1 ? kMarkedSelector : kOtherSelector, QRect(672, 16 * n, 121, 17));
    }
    pane.caption(QStringLiteral("7.1. Текст в кнопке:"), 0, 32, 329);
    pane.lineBox(SiteTextBox::ButtonCaption, QStringLiteral("Text1_5"), QRect(0, 48, 329, 21));
    // Above these two the pane is free up to the heading's row.
    pane.caption(QStringLiteral("7.2. Размер текста:"), 352, 32, 124, 2);
    pane.list(SiteSizeList::ButtonTextSize, 5, QRect(352, 48, 41, 21));
    pane.caption(QStringLiteral("7.3. Цвет текста:"), 480, 32, 180, 2);
    pane.swatch(SiteSwatch::ButtonTextColour, 480, 48);
    pane.caption(QStringLiteral("7.4 Ссылка:"), 0, 72, 329);
    pane.lineBox(SiteTextBox::ButtonLink, QStringLiteral("Text1_6"), QRect(0, 88, 793, 19));
    pane.caption(QStringLiteral("7.5. Цвет кнопки:"), 8, 112, 102);
    pane.swatch(SiteSwatch::ButtonColour, 8, 128);
    pane.caption(QStringLiteral("7.6. Цвет светлой грани:"), 112, 112, 142);
    pane.swatch(SiteSwatch::ButtonDarkEdge, 112, 128);
    pane.caption(QStringLiteral("7.7. Цвет темной грани:"), 256, 112, 160);
    pane.swatch(SiteSwatch::ButtonLightEdge, 256, 128);
}

void buildCompilePane(PaneBuilder &pane, SiteControls &controls)
{
    pane.heading(54, QStringLiteral("Компиляция (создание) сайта:"));
    pane.caption(QStringLiteral("Введите навазние папки, в которую будет скомпилирован сайт:"), 16, 62, 793);
    pane.lineBox(SiteTextBox::FolderName, QStringLiteral("Text1_8"), QRect(16, 80, 793, 19));
    // The compile button is stored in the controls, with a fixed face of 0xFFC0C0.
    controls.compile =
        pane.button(QStringLiteral("Command3"), QStringLiteral("КОМПИЛИРОВАТЬ!"), 0xFFC0C0, QRect(88, 112, 625, 25));
    // This button gets a larger font than the rest of the panes: 13.5 points.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    controls.compile->setFont(font);
}

} // namespace

QString firstText(SiteTextBox box)
{
    switch (box) {
    case SiteTextBox::HeadingText:
        // Three first texts end in a newline and FolderName's does not; every other box starts
        // empty.
        return QStringLiteral("Текст Заголовка\n");
    case SiteTextBox::Keywords:
        return QStringLiteral("Ключевые слова через запятую\n");
    case SiteTextBox::Description:
        return QStringLiteral("Описание сайта\n");
    case SiteTextBox::FolderName:
        return QStringLiteral("Проект-1");
    default:
        return {};
    }
}

SiteControls build(QWidget *window)
{
    SiteControls controls;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        // Each tab reaches to the next tab's left edge, and the last one reaches to kTabRowEnd,
        // 822.
        const int right = i + 1 < kTabs.size() ? kTabs[i + 1].left : kTabRowEnd;
        // Only tab 0 starts with the selected face, in line with pane 0 being the pane that is
        // shown.
        auto *tab = new FaceButton(QString::fromUtf8(kTabs[i].caption), i == 0 ? kSelectedTab : kOtherTab, window);
        tab->setObjectName(QStringLiteral("BB_%1").arg(i));
        tab->setGeometry(kTabs[i].left, kTabTop, right - kTabs[i].left, kTabHeight);
        tab->setFont(verdana(9.75, false));
        controls.tabs[i] = tab;
    }
    for (std::size_t i = 0; i < controls.panes.size(); ++i) {
        auto *pane = new QFrame(window);
        pane->setObjectName(QStringLiteral("frmOpt_%1").arg(i));
        pane->setFrameShape(QFrame::NoFrame);
        pane->setGeometry(0, kPaneTop, kPaneWidth, kPaneHeight);
        pane->setAutoFillBackground(true);
        // The pane's own dark background, painted because autoFillBackground is on.
        setColour(pane, QPalette::Window, kPaneBackground);
        setColour(pane, QPalette::WindowText, Qt::black);
        // Every pane starts hidden. buildPane fills panes but does not show them; only pane 0 is
        // shown below.
        pane->hide();
        controls.panes[i] = pane;
    }
    buildPane(controls, 0);
    // Shown only now, so that on a window already on the screen the first pane's
    // controls show with it.
    for (FaceButton *tab : controls.tabs)
        tab->show();
    controls.panes[0]->show();
    return controls;
}

bool buildPane(SiteControls &controls, int pane)
{
    // A pane out of range or already built returns false and changes nothing, so asking for the
    // same pane again does no harm.
    if (pane < 0 || pane >= kPaneCount || controls.built[std::size_t(pane)])
        return false;
    // Captions are numbered in reading order over all panes, whichever is made first.
    constexpr std::array<int, kPaneCount> kFirstCaptionNumber{0, 5, 8, 11, 13, 15, 19, 26};
    // Each first number is the previous one plus that pane's caption count: 0 + 5, 5 + 3, 8 + 3,
    // 11 + 2, 13 + 2, 15 + 4 and 19 + 7.
    PaneBuilder builder(controls.panes[std::size_t(pane)], controls, kFirstCaptionNumber[std::size_t(pane)]);
    switch (pane) {
    case 0:
        buildHeadingPane(builder);
        break;
    case 1:
        buildTextPane(builder, 2, SiteTextBox::MainText, SiteSizeList::MainTextSize, SiteSwatch::MainTextColour);
        break;
    case 2:
        buildTextPane(builder, 3, SiteTextBox::ExtraText, SiteSizeList::ExtraTextSize, SiteSwatch::ExtraTextColour);
        break;
    case 3:
        buildPersonalPane(builder);
        break;
    case 4:
        buildMetaPane(builder);
        break;
    case 5:
        buildDesignPane(builder);
        break;
    case 6:
        buildButtonPane(builder, controls);
        break;
    // After the range check, only pane 7, the compile pane, can reach the default case.
    default:
        buildCompilePane(builder, controls);
        break;
    }
    // Captions get their final font and height only after the whole pane is placed, because one
    // size is chosen for all of them together.
    builder.fitCaptions();
    // The pane is marked built only once its controls exist, so a second request for it returns
    // false.
    controls.built[std::size_t(pane)] = true;
    return true;
}

} // namespace SitePanes
