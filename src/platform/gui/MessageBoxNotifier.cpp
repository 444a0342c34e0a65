#include "MessageBoxNotifier.h"

#include <QApplication>
#include <QMessageBox>

MessageBoxNotifier::MessageBoxNotifier(const QString &title)
    : m_title(title)
{
}

void MessageBoxNotifier::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
