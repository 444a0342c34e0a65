#pragma once

#include <QLineEdit>

// The running line's box: one line of large monospaced white text on dark green that
// the participant can click but not edit.
class RunningLineBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunningLineBox)

public:
    static const QColor kBackground;

    explicit RunningLineBox(QWidget *parent = nullptr);

    // Shows `text` from its first character. (setText alone leaves the cursor at the
    // end, and a text wider than the box is then scrolled to show its end.)
    void showLine(const QString &text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
