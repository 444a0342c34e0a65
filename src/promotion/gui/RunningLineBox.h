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
