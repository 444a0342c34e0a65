#pragma once

#include <QString>

// What the banner needs from the main window's widgets: the three stacked pictures
// and the running-line box.
class BannerView {
public:
    virtual ~BannerView() = default;
    // Makes picture n (0 to 2) visible and the other two invisible.
    virtual void showPicture(int n) = 0;
    virtual void setLineText(const QString &text) = 0;
    virtual void setLineVisible(bool visible) = 0;
};
