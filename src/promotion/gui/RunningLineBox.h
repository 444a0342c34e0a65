#pragma once

#include "RunningLinePicture.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

// The running line's box: one line of large monospaced white text on dark green that
// the participant can click but not edit, shown from its first character.
//
// It looks exactly like a frameless read-only line edit showing the same text, but a
// step of the line (the text without its first character) costs no new text layout:
// each text is drawn once into a picture, and a step copies the part of it the box now
// shows, repainting only where the text's ink lies.
class RunningLineBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunningLineBox)

public:
    static const QColor kBackground;

    explicit RunningLineBox(QWidget *parent = nullptr);
    ~RunningLineBox() override;

    void showLine(const QString &text);
    const QString &text() const { return m_text; }
    // Steps the line has moved since the picture it is copied from was drawn; -1 while the
    // text is laid out and drawn directly.
    int stepsFromPicture() const { return m_dropped; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The picture again, for a new size, font or colours.
    void redraw();
    QRect shownInk() const;

    QString m_text;
    // Draws the text as the box shows it; never on screen.
    std::unique_ptr<QLineEdit> m_look;
    RunningLinePicture m_picture;
    int m_dropped = -1; // characters of the picture's text gone, or -1: drawn directly
    bool m_pressed = false;
};
