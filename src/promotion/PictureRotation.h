#pragma once

#include "ProjectSettings.h"

#include <QString>

#include <optional>

// The three banner pictures taking turns. `X` is the picture shown, `Reclama` the
// participant's switch (section button 13); while it is off the picture stays.
struct PictureRotation {
    static constexpr int kPictureCount = 3;

    int X = 0;
    bool Reclama = false;

    // One rotation timer event: the picture to show now, or nothing while stopped.
    std::optional<int> tick();
};

// Picture 0 advertises an e-book about E-Gold; its link is the program's own, not a
// setting, so a rebranded copy keeps it.
inline const QString kEGoldInfoLink = QStringLiteral("http://ru.wikipedia.org/wiki/E-gold");

// The link a click on picture `index` opens, with the settings as they are now;
// nothing for an index that is no picture.
std::optional<QString> pictureLink(int index, const ProjectSettings &settings);
