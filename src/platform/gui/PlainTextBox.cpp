/*
 * Wraps QPlainTextEdit so that both the paste or drop check and the insertion first pass through
 * holdsText, which refuses null data, data without text and data whose text is empty.
 */
#include "PlainTextBox.h"

#include <QMimeData>

PlainTextBox::PlainTextBox(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
}

PlainTextBox::PlainTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

bool PlainTextBox::holdsText(const QMimeData *source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    // Both must agree: data that holds text still has to pass the base class's own check.
    return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    if (holdsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
