#include "SiteFolderName.h"

#include <QFile>

#include <climits>
#include <unistd.h>

namespace {

// Line and paragraph separators break a name as a line feed does.
bool hasControlCharacter(const QString &name)
{
    for (const QChar c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return !name.isValidUtf16();
}

// Invisible format characters (direction marks and overrides, zero-width characters, the
// soft hyphen): a right-to-left override makes a folder whose name reads reversed, and
// the others make names that look alike but differ.
bool hasFormatCharacter(const QString &name)
{
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

qsizetype longestName(const QString &parentFolder)
{
    const long limit = ::pathconf(QFile::encodeName(parentFolder).constData(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<qsizetype>(limit) : NAME_MAX;
}

} // namespace

std::optional<Failure> siteFolderNameFailure(const QString &name, const QString &parentFolder)
{
    using What = Failure::What;
    if (name.contains(u'/') || name.contains(u'\\'))
        return failureOf(What::NameWithSeparator);
    if (hasControlCharacter(name))
        return failureOf(What::NameWithControlCharacter);
    if (hasFormatCharacter(name))
        return failureOf(What::NameWithFormatCharacter);
    if (name == u"." || name == u"..")
        return failureOf(What::NameIsDots);
    const qsizetype bytes = QFile::encodeName(name).size();
    const qsizetype limit = longestName(parentFolder);
    if (bytes > limit) {
        Failure tooLong = failureOf(What::NameTooLong);
        tooLong.count = bytes;
        tooLong.bound = limit;
        return tooLong;
    }
    return std::nullopt;
}
