#pragma once

#include "shell/BannerControl.h"

#include <QString>

#include <array>

class QLabel;
class QWidget;

// The banner's three pictures (Image1, indices 0 to 2), stacked at one place of the main
// window, with X, the picture shown, and Reclama, the rotation switch.
class BannerPictures final : public BannerControl {
public:
    explicit BannerPictures(QWidget *window);

    static QString picturePath(int index);

    // Makes picture n visible and the other two invisible; any other n changes nothing.
    void ImageIni(int n);

    void start(int x) override;
    bool Reclama() const override { return m_Reclama; }
    void setReclama(bool on) override { m_Reclama = on; }
    int X() const { return m_X; }
    void setX(int x) { m_X = x; }

    const std::array<QLabel *, 3> &Image1() const { return m_Image1; }

private:
    std::array<QLabel *, 3> m_Image1{};
    int m_X = 0;
    bool m_Reclama = false;
};
