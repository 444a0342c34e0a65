/*
 * Advances the shown picture cyclically while rotation is on, and maps a picture index to its
 * click link.
 */
#include "PictureRotation.h"

std::optional<int> PictureRotation::tick()
{
    if (!Reclama)
        return std::nullopt;
    // The index wraps round: from picture 2 the next is 0.
    X = (X + 1) % kPictureCount;
    return X;
}

std::optional<QString> pictureLink(int index, const ProjectSettings &settings)
{
    switch (index) {
    case 0:
        return kEGoldInfoLink;
    case 1:
        return QStringLiteral("http://") + lookupSetting(settings, QStringLiteral("surveysguide"));
    case 2:
        return QStringLiteral("http://") + lookupSetting(settings, QStringLiteral("partnerka"));
    default:
        return std::nullopt;
    }
}
