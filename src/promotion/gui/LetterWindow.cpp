/*
 * Builds the five-field letter window with fixed geometry and colours, fills the boxes from the
 * settings, and hands their contents to the generator when the button is clicked. The constructor
 * sets the window's fixed size first and then lays out the intro. Each prompt and box comes from
 * addBox, stepping down by the field pitch, and the button is placed against the bottom edge.
 * fillFromSettings runs last, once every box exists. fields() reads the five boxes, and
 * generateLetter passes them to the generator with a callback that hides the window.
 */
#include "LetterWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

const QString LetterWindow::kTitle = QStringLiteral("Создание E-mail-сообщения");

namespace {

// The window's layout is fixed and measured in twips; 15 twips are one pixel.
constexpr int px(int twips)
{
    // Integer division drops any remainder: px(8775) is 585 and px(285) is 19, and anything under
    // 15 twips gives 0.
    return twips / 15;
}

constexpr int kLeft = px(120);
constexpr int kBoxWidth = px(8775);
constexpr int kBoxHeight = px(285);
constexpr int kLabelHeight = 32; // room for a prompt of two lines
constexpr int kFirstFieldTop = 48;
constexpr int kFieldPitch = 70; // label, box and a gap

const QColor kBackground(32, 46, 31);
const QColor kIntroColour(255, 255, 0);
const QColor kLabelColour(192, 255, 192);
const QColor kButtonColour(255, 192, 128);

// Copies the widget's palette and changes one role, so the widget keeps its other colours.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

} // namespace

LetterWindow::LetterWindow(const ProjectSettings &settings, LetterGenerator generator, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_generator(std::move(generator))
{
    setObjectName(QStringLiteral("frmEmail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    // The button's placement below reads width() and height(), so this size (602 by 449 pixels)
    // must be set before it.
    setFixedSize(px(9030), px(6735));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kBackground);

    auto *intro = new QLabel(
        QStringLiteral("Здесь Вы можете сгенерировать Email-сообщение с призывом вступления в проект."), this);
    intro->setObjectName(QStringLiteral("Label6"));
    intro->setWordWrap(true);
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);
    setColour(intro, QPalette::WindowText, kIntroColour);
    intro->setGeometry(kLeft, px(120), kBoxWidth, kLabelHeight);

    // Fields start at 48 and step by 70, giving tops 48, 118, 188, 258 and 328; each `top +=` runs
    // before its call, so each box sits one pitch below the one before.
    int top = kFirstFieldTop;
    m_greeting = addBox(QStringLiteral("Text1"), QStringLiteral("1. "),
                        QStringLiteral("Введите обращение к получателю письма, например: «Привет!», "
                                       "«Здравствуйте, друзья!» или «Уважаемый пользователь Интернета!»:"),
                        top);
    m_downloadLink = addBox(QStringLiteral("Text2"), QStringLiteral("2. "),
                            QStringLiteral("Введите ссылку для скачивания программы (можно оставить имеющуюся):"),
                            top += kFieldPitch);
    m_signature = addBox(QStringLiteral("Text4"), QStringLiteral("3. "),
                         QStringLiteral("Как Вы хотите подписать письмо? Например: «Иван Петров», "
                                        "«Твой друг» или «Участник проекта Ларитон»:"),
                         top += kFieldPitch);
    m_siteLink = addBox(QStringLiteral("Text5"), QStringLiteral("4. "),
                        QStringLiteral("Введите ссылку на сайт с подробностями о проекте (можно оставить "
                                       "ссылку на сайт программы или оставить поле пустым):"),
                        top += kFieldPitch);
    m_email = addBox(QStringLiteral("Text6"), QStringLiteral("5. "), QStringLiteral("Ваш Email для обратной связи:"),
                     top += kFieldPitch);

    m_generateButton = new QPushButton(QStringLiteral("Генерировать Email-сообщение!"), this);
    m_generateButton->setObjectName(QStringLiteral("Command2"));
    setColour(m_generateButton, QPalette::Button, kButtonColour);
    setColour(m_generateButton, QPalette::ButtonText, Qt::black);
    const int buttonWidth = px(8415);
    const int buttonHeight = px(495);
    // Centred and lifted 8 pixels off the bottom: x is (602 − 561) / 2 = 20 and y is 449 − 33 − 8
    // = 408, below the last box, which ends at 381.
    m_generateButton->setGeometry((width() - buttonWidth) / 2, height() - buttonHeight - px(120), buttonWidth,
                                  buttonHeight);
    connect(m_generateButton, &QPushButton::clicked, this, &LetterWindow::generateLetter);

    // Runs only after addBox has created every box it writes to.
    fillFromSettings(settings);
}

QLineEdit *LetterWindow::addBox(const QString &name, const QString &number, const QString &prompt, int top)
{
    auto *label = new QLabel(number + prompt, this);
    // number.left(1) turns a prefix such as "3. " into Label3; the intro's Label6 lies past the
    // five field labels.
    label->setObjectName(QStringLiteral("Label") + number.left(1));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    setColour(label, QPalette::WindowText, kLabelColour);
    label->setGeometry(kLeft, top, kBoxWidth, kLabelHeight);

    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    // The box starts 2 pixels below its label's 32-pixel strip, and the label aligns its text to
    // the bottom, so a one-line prompt sits just above its box.
    box->setGeometry(kLeft, top + kLabelHeight + 2, kBoxWidth, kBoxHeight);
    label->setBuddy(box);
    return box;
}

void LetterWindow::fillFromSettings(const ProjectSettings &settings)
{
    const LetterFields initial = initialLetterFields(settings);
    m_greeting->setText(initial.greeting);
    m_downloadLink->setText(initial.downloadLink);
    m_signature->setText(initial.signature);
    m_siteLink->setText(initial.siteLink);
    m_email->setText(initial.email);
}

LetterFields LetterWindow::fields() const
{
    // The brace list fills LetterFields by position, so this order must follow its members' order.
    return {m_greeting->text(), m_downloadLink->text(), m_signature->text(), m_siteLink->text(), m_email->text()};
}

void LetterWindow::generateLetter()
{
    // The callback hides rather than closes, since closing would delete the window and what was
    // typed under WA_DeleteOnClose.
    m_generator.generate(fields(), [this] { hide(); });
}
