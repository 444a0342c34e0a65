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
    // Messages carry what the participant typed (a folder name, a setting): left to guess,
    // the box would show "<b>" as bold and "<a href>" as a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
