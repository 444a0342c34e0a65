#include "SizeListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

SizeListBox::SizeListBox(const QStringList &entries, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(entries);
    connect(this, &QComboBox::activated, this, &SizeListBox::choose);
    // Enter is taken before the box's own handling, which would choose the typed text
    // without a word to the list's reader; and before a default button could take it.
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

void SizeListBox::showSize(const QString &size)
{
    m_size = size;
    const int index = findText(size, Qt::MatchExactly);
    setCurrentIndex(index);
    if (index < 0)
        setEditText(size);
    lineEdit()->setCursorPosition(0);
}

void SizeListBox::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    showSize(itemText(index));
    emit sizeChosen(m_size);
}

void SizeListBox::confirmTypedText()
{
    const int index = findText(currentText(), Qt::MatchExactly);
    if (index >= 0)
        choose(index);
    else
        showSize(m_size);
}

bool SizeListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                confirmTypedText();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// The drop-down taking the focus is not leaving the box.
void SizeListBox::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason && currentText() != m_size)
        showSize(m_size);
    QComboBox::focusOutEvent(event);
}
