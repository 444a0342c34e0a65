/*
 * Makes the page texts the preview shows. The template gets its settings filled in and its picture
 * names pointed at the program's resources, and each rebuild gets its heading-style markers
 * replaced.
 */
#include "SiteTemplate.h"

#include "ResourceStore.h"
#include "Placeholders.h"

namespace SiteTemplate {

namespace {

const QString kCoverPicture = QStringLiteral("lariton-ekoover.gif");
const QString kScreenshot = QStringLiteral("scrin200.gif");

} // namespace

QString withPicturePrefix(const QString &text)
{
    QString result = text;
    result.replace(kCoverPicture, kPictureBase + kCoverPicture);
    result.replace(kScreenshot, kPictureBase + kScreenshot);
    return result;
}

QString withoutPicturePrefix(const QString &text)
{
    QString result = text;
    // Only the prefix is removed; the picture names behind it stay, so a prefixed text goes back
    // to plain names.
    result.remove(kPictureBase);
    return result;
}

QString prepare(const ProjectSettings &settings)
{
    // A template that cannot be loaded is taken as an empty text rather than stopping the
    // preparation.
    const QString page = ResourceStore::loadText(QStringLiteral("MYFILE.HTM")).value_or(QString());
    return withPicturePrefix(expandPlaceholders(settings, page));
}

QString withHeadingStyle(const QString &siteHtml, const SiteDesign &design)
{
    QString page = siteHtml;
    page.replace(QStringLiteral("@@NazvaSize@@"), design.headingSize);
    page.replace(QStringLiteral("@@NazvaColor@@"), design.headingColour);
    page.replace(QStringLiteral("@@NazvaGlowWight@@"), design.glowStrength);
    page.replace(QStringLiteral("@@NazvaGlowColor@@"), design.glowColour);
    return page;
}

} // namespace SiteTemplate
