#include "promotion/LetterTemplate.h"

#include <array>
#include <utility>

namespace {

// Only spaces: a tab or line break typed at an end stays in the letter.
QString trimSpaces(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

LetterFields initialLetterFields(const ProjectSettings &settings)
{
    return {
        QStringLiteral("Уважаемый пользователь Интернета!"),
        QStringLiteral("http://") + lookupSetting(settings, QStringLiteral("earnd")),
        QStringLiteral("Участник проекта Ларитон."),
        QStringLiteral("http://") + lookupSetting(settings, QStringLiteral("earn")),
        lookupSetting(settings, QStringLiteral("email")),
    };
}

QString fillLetter(const QString &letterTemplate, const LetterFields &fields)
{
    const std::array<std::pair<QString, const QString *>, 5> steps = {{
        {QStringLiteral("@Obrach@"), &fields.greeting},
        {QStringLiteral("@LinkExe@"), &fields.downloadLink},
        {QStringLiteral("@myName@"), &fields.signature},
        {QStringLiteral("@Link@"), &fields.siteLink},
        {QStringLiteral("@Email@"), &fields.email},
    }};
    QString letter = letterTemplate;
    for (const auto &[placeholder, value] : steps) {
        // QString::replace does not search again what it has inserted.
        letter.replace(placeholder, trimSpaces(*value), Qt::CaseSensitive);
    }
    return letter;
}
