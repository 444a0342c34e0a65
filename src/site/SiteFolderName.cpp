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

QString siteFolderNameProblem(const QString &name, const QString &parentFolder)
{
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral(
            "Название папки не может содержать знаки \"/\" и \"\\\": "
            "введите название без них!");
    if (hasControlCharacter(name))
        return QStringLiteral(
            "В названии папки есть невидимый управляющий символ "
            "(например, перевод строки или табуляция): введите название без него!");
    if (hasFormatCharacter(name))
        return QStringLiteral(
            "В названии папки есть невидимый символ форматирования текста "
            "(например, знак направления письма): введите название без него!");
    if (name == u"." || name == u"..")
        return QStringLiteral(
            "Названия \".\" и \"..\" обозначают уже существующие папки: "
            "введите другое название!");
    const qsizetype bytes = QFile::encodeName(name).size();
    const qsizetype limit = longestName(parentFolder);
    if (bytes > limit)
        return QStringLiteral(
                   "Название папки слишком длинное: в нём %1 байт, а файловая система "
                   "допускает не больше %2. Введите название короче!")
            .arg(bytes)
            .arg(limit);
    return {};
}
