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

AssignmentsResult applySettingAssignments(const QByteArray &utf8, ProjectSettings &settings)
{
    AssignmentsResult result;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        result.error = QStringLiteral("файл настроек не в кодировке UTF-8");
        return result;
    }
    ProjectSettings updated = settings;
    // A value never holds a line break: CR LF, LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("строка %1").arg(n + 1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            result.error = where + QStringLiteral(": нет знака «=»");
            return result;
        }
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (!hasKey(updated, key)) {
            result.error = where + QStringLiteral(": неизвестная настройка «%1»").arg(key);
            return result;
        }
        if (const auto problem = checkStorableValue(key, value)) {
            result.error = where + QStringLiteral(": ") + *problem;
            return result;
        }
        setSetting(updated, key, value);
    }
    settings = updated;
    result.ok = true;
    return result;
}
