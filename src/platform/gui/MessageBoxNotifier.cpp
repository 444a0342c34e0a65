#include "MessageBoxNotifier.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A box wraps its text at about half the screen's width, anywhere a line may break: also
// inside a path, after a "-" or a space in a folder's name. A line that is a path alone
// sets the text's width instead, as far as the screen allows, so it is shown whole.
void keepPathsWhole(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int widest = 0;
    for (const QString &line : box.text().split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('/')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    if (widest == 0)
        return;
    const QScreen *screen = box.screen();
    const int available = screen ? screen->availableGeometry().width() * 9 / 10 : widest;
    // A few pixels more than the text, as a label's own margins take them.
    label->setMinimumWidth(std::min(widest + 8, available));
}

} // namespace

MessageBoxNotifier::MessageBoxNotifier(const QString &title)
    : m_title(title)
{
}

void MessageBoxNotifier::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, QApplication::activeWindow());
    // Messages carry what the participant typed (a folder name, a setting): left to guess,
    // the box would show "<b>" as bold and "<a href>" as a link.
    box.setTextFormat(Qt::PlainText);
    keepPathsWhole(box);
    box.exec();
}

bool MessageBoxNotifier::askYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, m_title, question, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
