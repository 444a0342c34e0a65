/*
 * Creates the banner's three hidden picture labels on the main window from embedded images.
 */
#include "BannerPictures.h"

#include "Twips.h"

#include <QLabel>
#include <QPixmap>

std::array<QLabel *, 3> createBannerPictures(QWidget *window)
{
    std::array<QLabel *, 3> pictures{};
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QLabel(window);
        picture->setObjectName(QStringLiteral("Image1_%1").arg(i));
        // All three share one rectangle, so whichever one the banner makes visible appears in the
        // same place.
        picture->setGeometry(Twips::rect(2160, 6000, 10050, 1350));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QPixmap pixmap(QStringLiteral(":/images/banner%1.gif").arg(i));
        // A missing image leaves the label empty rather than failing.
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
        picture->setVisible(false);
        pictures[static_cast<std::size_t>(i)] = picture;
    }
    return pictures;
}
