#pragma once

#include "ProjectSettings.h"
#include "SiteDesign.h"

#include <QString>

#include <optional>

// The site template MYFILE.HTM and the texts made from it: the prepared template
// (SiteHtml) and each rebuild's page with the heading style filled in.
namespace SiteTemplate {

// PicBase: where the page view serves the pictures compiled into the program, so the
// preview shows them before any file exists.
inline const QString kPictureBase = QStringLiteral("lariton://res/");

// sPicHrefIni(text, True): every picture name gets the prefix in front.
QString withPicturePrefix(const QString &text);
// sPicHrefIni(text, False): every occurrence of the prefix is deleted, wherever it stands.
QString withoutPicturePrefix(const QString &text);

// PrepareSiteTemplate without its file: the template with the settings filled in and
// the picture prefix inserted. Empty when the program carries no template; nothing when
// the settings would grow it past the limit of a page.
std::optional<QString> prepare(const ProjectSettings &settings);

// The text step of NazvaChange: the four heading-style markers replaced by the
// design's values, exactly and in order.
QString withHeadingStyle(const QString &siteHtml, const SiteDesign &design);

} // namespace SiteTemplate
