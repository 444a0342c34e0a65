#include "SettingsAssignments.h"

#include "SettingsValidation.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace {

bool hasKey(const ProjectSettings &settings, const QString &key)
{
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        if (settings[i].key == key)
            return true;
    }
    return false;
}

} // namespace

std::optional<Failure> applySettingAssignments(const QByteArray &utf8, ProjectSettings &settings)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return failureOf(Failure::What::NotUtf8);
    ProjectSettings updated = settings;
    // A value never holds a line break: CR LF, LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.isEmpty())
            continue;
        const auto onThisLine = [n](Failure::What what, const QString &detail = {}) {
            Failure failure = failureOf(what, {}, detail);
            failure.count = n + 1;
            return failure;
        };
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            return onThisLine(Failure::What::LineWithoutEquals);
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (!hasKey(updated, key))
            return onThisLine(Failure::What::UnknownSetting, key);
        if (const auto problem = checkStorableValue(key, value))
            return onThisLine(Failure::What::LineNotStorable, *problem);
        setSetting(updated, key, value);
    }
    settings = updated;
    return std::nullopt;
}
