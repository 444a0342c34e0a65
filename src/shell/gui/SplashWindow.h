#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

// frmSplash: the product's logo and name and the start-up progress bar. Any character
// key, or a click on the free area of its inner frame, closes (and so discards) it.
class SplashWindow final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashWindow)

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Values above 100 show a full bar, below 0 an empty one.
    void setProgress(int value);
    int progress() const;

    static QString logoPath() { return QStringLiteral(":/images/splash-logo.jpg"); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QProgressBar *m_bar = nullptr;
};
