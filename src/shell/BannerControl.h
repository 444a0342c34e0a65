#pragma once

// The banner as start-up and section button 13 see it; the rotation itself runs elsewhere.
class BannerControl {
public:
    virtual ~BannerControl() = default;
    // Switches the rotation on and shows the first picture (0 to 2).
    virtual void startRotation(int firstPicture) = 0;
    virtual bool isRotating() const = 0; // Reclama
    virtual void setRotating(bool on) = 0;
};
