/*
 * Test double for BannerView that appends each call's argument to a public list, so tests can read
 * back the pictures, line texts and visibility changes in order.
 */
#pragma once

#include "BannerView.h"

#include <QList>
#include <QStringList>

// Remembers what the banner showed.
class RecordingBannerView final : public BannerView {
public:
    void showPicture(int n) override { pictures << n; }
    void setLineText(const QString &text) override { lineTexts << text; }
    void setLineVisible(bool visible) override { lineVisible << visible; }

    QList<int> pictures;
    QStringList lineTexts;
    QList<bool> lineVisible;
};
