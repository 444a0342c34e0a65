/*
 * Gives the letter window's starting values from the settings and fills the template by replacing
 * five placeholders in a fixed sequence, each with its trimmed box text.
 */
#include "LetterTemplate.h"

#include "SpaceTrim.h"

#include <array>
#include <utility>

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
    // Later steps search the whole letter, including earlier insertions: a greeting typed as
    // "@Email@" ends up as the email address.
    const std::array<std::pair<QString, const QString *>, 5> steps = {{
        {QStringLiteral("@Obrach@"), &fields.greeting},
        {QStringLiteral("@LinkExe@"), &fields.downloadLink},
        {QStringLiteral("@myName@"), &fields.signature},
        {QStringLiteral("@Link@"), &fields.siteLink},
        {QStringLiteral("@Email@"), &fields.email},
    }};
    // This is a working copy, so the caller's template stays as it was.
    QString letter = letterTemplate;
    for (const auto &[placeholder, value] : steps) {
        // QString::replace does not search again what it has inserted.
        letter.replace(placeholder, trimSpaces(*value), Qt::CaseSensitive);
    }
    return letter;
}
