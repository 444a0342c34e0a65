#pragma once

#include <QComboBox>

// A size list of the constructor (Combo1): an editable drop-down list whose box always
// shows the size the page has. The keyboard's Up and Down and the drop-down start at
// that size. A typed text that is one of the entries is chosen with Enter, as if picked
// from the list; any other typed text goes back to the shown size at Enter or when the
// box loses the focus, so the box never shows a size the page does not have.
class SizeListBox final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SizeListBox)

public:
    SizeListBox(const QStringList &entries, QWidget *parent);

    // The size the page has, put in by the program; reports nothing.
    void showSize(const QString &size);
    const QString &shownSize() const { return m_size; }

signals:
    // An entry chosen: picked from the drop-down, stepped to with the keyboard or the
    // wheel, or typed and confirmed with Enter.
    void sizeChosen(const QString &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose(int index);
    void confirmTypedText();

    QString m_size;
};
