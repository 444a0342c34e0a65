#pragma once

// The banner as start-up and section button 13 see it; the rotation itself runs elsewhere.
class BannerControl {
public:
    virtual ~BannerControl() = default;
    // Switches the rotation on and shows picture x (0 to 2).
    virtual void start(int x) = 0;
    virtual bool isRotating() const = 0; // Reclama
    virtual void setRotating(bool on) = 0;
};
