/*
 * Creates the banner's three stacked pictures hidden and shows one at a time through ImageIni,
 * which start calls after recording the picture and switching Reclama on.
 */
#include "shell/BannerPictures.h"

#include "shell/Twips.h"

#include <QLabel>
#include <QPixmap>

BannerPictures::BannerPictures(QWidget *window)
{
    // The labels are children of window, which deletes them along with itself.
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QLabel(window);
        picture->setObjectName(QStringLiteral("Image1_%1").arg(i));
        picture->setGeometry(Twips::rect(2160, 6000, 10050, 1350));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A missing picture leaves the place empty; the program goes on.
        const QPixmap pixmap(picturePath(i));
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
        picture->setVisible(false);
        m_Image1[static_cast<std::size_t>(i)] = picture;
    }
}

QString BannerPictures::picturePath(int index)
{
    return QStringLiteral(":/images/banner%1.gif").arg(index);
}

void BannerPictures::ImageIni(int n)
{
    if (n < 0 || n > 2)
        return;
    for (int i = 0; i < 3; ++i)
        m_Image1[static_cast<std::size_t>(i)]->setVisible(i == n);
}

void BannerPictures::start(int x)
{
    // An x outside 0..2 is still stored, but ImageIni then leaves every picture as it was.
    m_X = x;
    m_Reclama = true;
    ImageIni(m_X);
}
