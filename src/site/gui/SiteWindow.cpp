#include "SiteWindow.h"

#include "PageView.h"
#include "PlainTextBox.h"
#include "SiteConstructor.h"
#include "ColourSwatch.h"
#include "FaceButton.h"
#include "PaletteFrame.h"
#include "SitePanes.h"
#include "SiteSizeLists.h"
#include "SizeListBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QWindow>

const QString SiteWindow::kTitle = QStringLiteral("Конструктор Сайтов Проекта Ларитон");

namespace {

constexpr QRect kViewPlace(0, 0, 825, 369);

template <typename Key, typename Widget>
Widget *controlOf(const std::map<Key, Widget *> &widgets, Key key)
{
    const auto found = widgets.find(key);
    return found == widgets.end() ? nullptr : found->second;
}

template <typename Widget, std::size_t N>
Widget *at(const std::array<Widget *, N> &widgets, int index)
{
    return index >= 0 && std::size_t(index) < N ? widgets[std::size_t(index)] : nullptr;
}

PageView *newView(const QString &name, QWidget *parent)
{
    auto *view = new PageView(parent);
    view->setObjectName(name);
    view->setGeometry(kViewPlace);
    return view;
}

} // namespace

SiteWindow::SiteWindow(const ProjectSettings &settings, UserDialogs &dialogs, CurrentPageFile &currentPage,
                       const WorkingFolder &workingFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSite"));
    setWindowTitle(kTitle);
    setFixedSize(822, 538);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    m_preview = newView(QStringLiteral("WB"), this);
    // The preview is rebuilt under the participant's eyes: it stays where it was scrolled to.
    m_preview->setKeepsScrollPosition(true);
    // The participant looks at both views; they take the focus only when clicked into.
    m_preview->setFocusOnClickOnly(true);
    // Shown, and so loaded, once the window is on the screen (see fill()).
    m_preview->hide();
    m_helpView = newView(QStringLiteral("WBhelp"), this);
    m_helpView->setFocusOnClickOnly(true);
    m_helpView->hide();

    m_logic = std::make_unique<SiteConstructor>(*this, m_preview->document(), *m_preview, m_helpView->document(),
                                                *m_helpView, settings, dialogs, currentPage, workingFolder);
    connectLogic();
    m_logic->prepare(); // Form_Load, first half; fill() does the rest
}

// The logic goes first: it holds the documents of the views.
SiteWindow::~SiteWindow()
{
    m_logic.reset();
    // The style keeps pictures of drawn controls (the lists' frames and arrows) in the
    // program's pixmap cache under their palettes' numbers, and every window gives its
    // controls new palettes: those pictures would never be drawn again, yet stay until the
    // cache is full (10 MB), a few dozen kilobytes for every opening. They go with the
    // window; the main window's few are drawn again once.
    QPixmapCache::clear();
}

// The window maps as soon as it is shown: it holds nothing yet but its two views, both
// hidden. When it is first exposed, and before it is first drawn, its controls are made
// and filled with the design and the preview is shown, which starts its load: the first
// picture of the window shows the design's values, and the preview's place the window's
// colour until the page comes.
void SiteWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_filled && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool SiteWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_filled && event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        fill();
    }
    return QWidget::eventFilter(watched, event);
}

void SiteWindow::fill()
{
    m_filled = true;
    m_controls = SitePanes::build(this);
    connectTabs();
    connectPane(0);
    m_logic->fill(); // Form_Load, second half
    // The activation came while the window had no control to take the focus.
    if (isActiveWindow() && (!focusWidget() || focusWidget() == this))
        focusNextChild();
    m_preview->show();
}

void SiteWindow::connectLogic()
{
    SiteConstructor *logic = m_logic.get();
    connect(this, &SiteWindow::textEdited, this,
            [logic](SiteTextBox box, const QString &text) { logic->textEdited(box, text); });
    connect(this, &SiteWindow::sizeChosen, this,
            [logic](SiteSizeList list, const QString &entry) { logic->sizeChosen(list, entry); });
    connect(this, &SiteWindow::swatchClicked, this, [logic](SiteSwatch swatch) { logic->swatchClicked(swatch); });
    connect(this, &SiteWindow::paletteCellClicked, this, [logic](int cell) { logic->paletteCellClicked(cell); });
    connect(this, &SiteWindow::tabClicked, this, [logic](int tab) { logic->tabClicked(tab); });
    connect(this, &SiteWindow::buttonSelected, this, [logic](int button) { logic->buttonSelected(button); });
    connect(this, &SiteWindow::compileClicked, this, [logic] { logic->compileClicked(); });
}

void SiteWindow::connectTabs()
{
    for (std::size_t i = 0; i < m_controls.tabs.size(); ++i) {
        connect(m_controls.tabs[i], &QPushButton::clicked, this, [this, i] {
            // The focus leaves a pane about to be hidden for the tab clicked, not for
            // whatever comes next in the window.
            const QWidget *focused = focusWidget();
            for (const QFrame *pane : m_controls.panes) {
                if (pane->isAncestorOf(focused))
                    m_controls.tabs[i]->setFocus(Qt::MouseFocusReason);
            }
            emit tabClicked(int(i));
        });
    }
}

// Connects the controls that lie on `pane`, made just now.
void SiteWindow::connectPane(int pane)
{
    const QFrame *frame = at(m_controls.panes, pane);
    auto onPane = [frame](const QWidget *widget) { return widget->parentWidget() == frame; };
    for (const auto &[box, edit] : m_controls.lineBoxes) {
        // textEdited: typing only, never setText.
        if (onPane(edit))
            connect(edit, &QLineEdit::textEdited, this,
                    [this, box = box](const QString &text) { emit textEdited(box, text); });
    }
    for (const auto &[box, edit] : m_controls.textBoxes) {
        if (onPane(edit))
            connect(edit, &QPlainTextEdit::textChanged, this, [this, box = box, edit = edit] {
                if (!m_filling)
                    emit textEdited(box, edit->toPlainText());
            });
    }
    for (const auto &[list, combo] : m_controls.lists) {
        if (onPane(combo))
            connect(combo, &SizeListBox::sizeChosen, this,
                    [this, list = list](const QString &entry) { emit sizeChosen(list, entry); });
    }
    for (const auto &[swatch, box] : m_controls.swatches) {
        if (onPane(box))
            connect(box, &ColourSwatch::clicked, this, [this, swatch = swatch] { emit swatchClicked(swatch); });
    }
    for (std::size_t i = 0; i < m_controls.selectors.size(); ++i) {
        if (m_controls.selectors[i] && onPane(m_controls.selectors[i]))
            connect(m_controls.selectors[i], &QPushButton::clicked, this,
                    [this, i] { emit buttonSelected(int(i) + 1); });
    }
    if (m_controls.compile && onPane(m_controls.compile))
        connect(m_controls.compile, &QPushButton::clicked, this, &SiteWindow::compileClicked);
}

void SiteWindow::ensurePane(int pane)
{
    if (!SitePanes::buildPane(m_controls, pane))
        return;
    const QFrame *frame = at(m_controls.panes, pane);
    auto onPane = [frame](const QWidget *widget) { return widget && widget->parentWidget() == frame; };
    for (auto held = m_heldTexts.begin(); held != m_heldTexts.end();) {
        const QWidget *line = controlOf(m_controls.lineBoxes, held->first);
        const QWidget *several = controlOf(m_controls.textBoxes, held->first);
        if (onPane(line) || onPane(several)) {
            const auto [box, text] = *held;
            held = m_heldTexts.erase(held);
            setBoxText(box, text);
        } else {
            ++held;
        }
    }
    for (auto held = m_heldSizes.begin(); held != m_heldSizes.end();) {
        if (onPane(controlOf(m_controls.lists, held->first))) {
            const auto [list, size] = *held;
            held = m_heldSizes.erase(held);
            setListText(list, size);
        } else {
            ++held;
        }
    }
    for (auto held = m_heldColours.begin(); held != m_heldColours.end();) {
        if (onPane(controlOf(m_controls.swatches, held->first))) {
            const auto [swatch, colour] = *held;
            held = m_heldColours.erase(held);
            setSwatchColour(swatch, colour);
        } else {
            ++held;
        }
    }
    for (auto held = m_heldSelectorFaces.begin(); held != m_heldSelectorFaces.end();) {
        if (onPane(at(m_controls.selectors, held->first - 1))) {
            const auto [button, face] = *held;
            held = m_heldSelectorFaces.erase(held);
            setSelectorFace(button, face);
        } else {
            ++held;
        }
    }
    if (onPane(m_controls.buttonPaneHeading) && !m_heldButtonPaneHeading.isNull()) {
        m_controls.buttonPaneHeading->setText(m_heldButtonPaneHeading);
        m_heldButtonPaneHeading = QString();
    }
    connectPane(pane);
}

PaletteFrame &SiteWindow::paletteFrame()
{
    if (!m_palette) {
        m_palette = new PaletteFrame(this);
        m_palette->hide();
        connect(m_palette, &PaletteFrame::cellClicked, this, &SiteWindow::paletteCellClicked);
    }
    return *m_palette;
}

void SiteWindow::closeEvent(QCloseEvent *event)
{
    if (m_logic->mayClose())
        event->accept();
    else
        event->ignore();
}

void SiteWindow::setBoxText(SiteTextBox box, const QString &text)
{
    m_filling = true;
    if (QLineEdit *edit = controlOf(m_controls.lineBoxes, box)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (QPlainTextEdit *several = controlOf(m_controls.textBoxes, box)) {
        if (several->toPlainText() != text)
            several->setPlainText(text);
    } else {
        m_heldTexts[box] = text;
    }
    m_filling = false;
}

QString SiteWindow::boxText(SiteTextBox box) const
{
    if (const QLineEdit *edit = controlOf(m_controls.lineBoxes, box))
        return edit->text();
    if (const QPlainTextEdit *several = controlOf(m_controls.textBoxes, box))
        return several->toPlainText();
    const auto held = m_heldTexts.find(box);
    return held != m_heldTexts.end() ? held->second : SitePanes::firstText(box);
}

void SiteWindow::setListText(SiteSizeList list, const QString &text)
{
    if (SizeListBox *combo = controlOf(m_controls.lists, list))
        combo->showSize(text);
    else
        m_heldSizes[list] = text;
}

QString SiteWindow::listText(SiteSizeList list) const
{
    if (const SizeListBox *combo = controlOf(m_controls.lists, list))
        return combo->currentText();
    const auto held = m_heldSizes.find(list);
    return held != m_heldSizes.end() ? held->second : SiteSizeLists::firstText(list);
}

void SiteWindow::setSwatchColour(SiteSwatch swatch, std::int32_t colour)
{
    if (ColourSwatch *box = controlOf(m_controls.swatches, swatch))
        box->setColour(colour);
    else
        m_heldColours[swatch] = colour;
}

std::int32_t SiteWindow::swatchColour(SiteSwatch swatch) const
{
    if (const ColourSwatch *box = controlOf(m_controls.swatches, swatch))
        return box->colour();
    const auto held = m_heldColours.find(swatch);
    return held != m_heldColours.end() ? held->second : ColourSwatch::kButtonFace;
}

void SiteWindow::setTabFace(int tab, FaceRgb face)
{
    if (FaceButton *button = at(m_controls.tabs, tab))
        button->setFace(face);
}

void SiteWindow::setPaneVisible(int pane, bool visible)
{
    if (QFrame *frame = at(m_controls.panes, pane)) {
        if (visible)
            ensurePane(pane);
        // A hidden pane hands the focus on to the next control that takes it; the window
        // keeps it instead, so it never falls to whatever that is.
        if (!visible && frame->isAncestorOf(focusWidget()))
            setFocus(Qt::OtherFocusReason);
        frame->setVisible(visible);
    }
}

void SiteWindow::setHelpVisible(bool visible)
{
    m_helpView->setVisible(visible);
    if (visible && m_palette)
        m_palette->raise(); // the palette stays over whichever view is shown
}

void SiteWindow::setPaletteVisible(bool visible)
{
    if (!visible && !m_palette)
        return;
    paletteFrame().setVisible(visible);
    if (visible)
        m_palette->raise();
}

void SiteWindow::setSelectorFace(int button, FaceRgb face)
{
    if (FaceButton *selector = at(m_controls.selectors, button - 1))
        selector->setFace(face);
    else if (button >= 1 && button <= int(m_controls.selectors.size()))
        m_heldSelectorFaces[button] = face;
}

void SiteWindow::setButtonPaneHeading(const QString &text)
{
    if (m_controls.buttonPaneHeading)
        m_controls.buttonPaneHeading->setText(text);
    else
        m_heldButtonPaneHeading = text;
}
