#include "MessageBoxNotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

MessageBoxNotifier::MessageBoxNotifier(const QString &title)
    : m_title(title)
{
}

void MessageBoxNotifier::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, QApplication::activeWindow());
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
