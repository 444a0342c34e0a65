#include "SiteWindow.h"

#include "PageView.h"
#include "PlainTextBox.h"
#include "SiteConstructor.h"
#include "ColourSwatch.h"
#include "FaceButton.h"
#include "PaletteFrame.h"
#include "SitePanes.h"
#include "SizeListBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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
    m_helpView = newView(QStringLiteral("WBhelp"), this);
    m_helpView->setFocusOnClickOnly(true);
    m_helpView->hide();
    m_controls = SitePanes::build(this);
    m_palette = new PaletteFrame(this);
    m_palette->hide();
    m_palette->raise();

    connectControls();
    m_logic = std::make_unique<SiteConstructor>(*this, m_preview->document(), *m_preview, m_helpView->document(),
                                                *m_helpView, settings, dialogs, currentPage, workingFolder);
    connectLogic();
    m_logic->load(); // Form_Load
}

// The logic goes first: it holds the documents of the views.
SiteWindow::~SiteWindow()
{
    m_logic.reset();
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

void SiteWindow::connectControls()
{
    for (const auto &[box, edit] : m_controls.lineBoxes) {
        // textEdited: typing only, never setText.
        connect(edit, &QLineEdit::textEdited, this,
                [this, box = box](const QString &text) { emit textEdited(box, text); });
    }
    for (const auto &[box, edit] : m_controls.textBoxes) {
        connect(edit, &QPlainTextEdit::textChanged, this, [this, box = box, edit = edit] {
            if (!m_filling)
                emit textEdited(box, edit->toPlainText());
        });
    }
    for (const auto &[list, combo] : m_controls.lists)
        connect(combo, &SizeListBox::sizeChosen, this,
                [this, list = list](const QString &entry) { emit sizeChosen(list, entry); });
    for (const auto &[swatch, box] : m_controls.swatches)
        connect(box, &ColourSwatch::clicked, this, [this, swatch = swatch] { emit swatchClicked(swatch); });
    connect(m_palette, &PaletteFrame::cellClicked, this, &SiteWindow::paletteCellClicked);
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
    for (std::size_t i = 0; i < m_controls.selectors.size(); ++i)
        connect(m_controls.selectors[i], &QPushButton::clicked, this, [this, i] { emit buttonSelected(int(i) + 1); });
    connect(m_controls.compile, &QPushButton::clicked, this, &SiteWindow::compileClicked);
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
    }
    m_filling = false;
}

QString SiteWindow::boxText(SiteTextBox box) const
{
    if (const QLineEdit *edit = controlOf(m_controls.lineBoxes, box))
        return edit->text();
    if (const QPlainTextEdit *several = controlOf(m_controls.textBoxes, box))
        return several->toPlainText();
    return {};
}

void SiteWindow::setListText(SiteSizeList list, const QString &text)
{
    if (SizeListBox *combo = controlOf(m_controls.lists, list))
        combo->showSize(text);
}

QString SiteWindow::listText(SiteSizeList list) const
{
    const SizeListBox *combo = controlOf(m_controls.lists, list);
    return combo ? combo->currentText() : QString();
}

void SiteWindow::setSwatchColour(SiteSwatch swatch, std::int32_t colour)
{
    if (ColourSwatch *box = controlOf(m_controls.swatches, swatch))
        box->setColour(colour);
}

std::int32_t SiteWindow::swatchColour(SiteSwatch swatch) const
{
    const ColourSwatch *box = controlOf(m_controls.swatches, swatch);
    return box ? box->colour() : 0;
}

void SiteWindow::setTabFace(int tab, FaceRgb face)
{
    if (FaceButton *button = at(m_controls.tabs, tab))
        button->setFace(face);
}

void SiteWindow::setPaneVisible(int pane, bool visible)
{
    if (QFrame *frame = at(m_controls.panes, pane)) {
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
    if (visible)
        m_palette->raise(); // the palette stays over whichever view is shown
}

void SiteWindow::setPaletteVisible(bool visible)
{
    m_palette->setVisible(visible);
    if (visible)
        m_palette->raise();
}

void SiteWindow::setSelectorFace(int button, FaceRgb face)
{
    if (FaceButton *selector = at(m_controls.selectors, button - 1))
        selector->setFace(face);
}

void SiteWindow::setButtonPaneHeading(const QString &text)
{
    m_controls.buttonPaneHeading->setText(text);
}
