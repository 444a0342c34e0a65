#pragma once

#include <QPlainTextEdit>

// A multi-line plain-text box that takes pasted and dropped text only when there is text.
//
// Qt 6.4's text control dereferences what it does not have when it is handed data without
// text (an empty clipboard pasted with Ctrl+V or Shift+Insert, an empty selection pasted
// with the middle button): the program would end. Such data is refused here, before the
// toolkit sees it; everything else is the plain QPlainTextEdit.
class PlainTextBox final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainTextBox)

public:
    explicit PlainTextBox(const QString &text, QWidget *parent = nullptr);
    explicit PlainTextBox(QWidget *parent = nullptr);

    // Whether pasting or dropping `source` would insert anything.
    static bool holdsText(const QMimeData *source);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
