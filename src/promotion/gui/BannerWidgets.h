#pragma once

#include "BannerView.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <array>

class RunningLineBox;

// Puts the banner onto the main window's widgets: three stacked pictures (any widgets,
// typically labels holding the GIFs) and the running-line box. Gives the pictures the
// hand cursor and reports the clicks on all four, and whether their window can be seen.
class BannerWidgets final : public QObject, public BannerView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BannerWidgets)

public:
    BannerWidgets(const std::array<QWidget *, 3> &pictures, RunningLineBox *line, QObject *parent = nullptr);

    void showPicture(int n) override;
    void setLineText(const QString &text) override;
    void setLineVisible(bool visible) override;

signals:
    void pictureClicked(int index);
    void lineClicked();
    // The window holding the line was mapped and drawn, or minimised or hidden.
    void onScreenChanged(bool onScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(const QObject *watched) const; // 0 to 2, or -1 for no picture
    void watchWindow();

    std::array<QPointer<QWidget>, 3> m_pictures;
    QPointer<RunningLineBox> m_line;
    const QObject *m_lineObject; // the same, only to tell its events apart
    const QObject *m_pressed = nullptr;
    QPointer<QWindow> m_window; // the line's window, once it has one
    bool m_exposed = false;
};
