#include "SettingsAssignments.h"

#include <map>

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

AssignmentsResult applySettingAssignments(const QByteArray &utf8, const ProjectSettings &base)
{
    AssignmentsResult result;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        result.error = QStringLiteral("файл настроек не в кодировке UTF-8");
        return result;
    }
    ProjectSettings updated = base;
    std::map<QString, qsizetype> lineOfKey; // the line that gave a key its value, last one wins
    // A value never holds a line break: CR LF, LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    auto where = [](qsizetype n) { return QStringLiteral("строка %1").arg(n + 1); };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            result.error = where(n) + QStringLiteral(": нет знака «=»");
            return result;
        }
        const QString key = line.left(eq);
        if (!hasKey(updated, key)) {
            result.error = where(n) + QStringLiteral(": неизвестная настройка «%1»").arg(key);
            return result;
        }
        setSetting(updated, key, line.mid(eq + 1));
        lineOfKey[key] = n;
    }
    // Checked once, whole: what a line gave and what it joins.
    StorableCheck check = checkStorable(updated);
    if (!check.storable) {
        const auto line = check.entry >= 0 ? lineOfKey.find(updated[check.entry].key) : lineOfKey.end();
        result.error = line != lineOfKey.end() ? where(line->second) + QStringLiteral(": ") + check.problem
                                               : check.problem;
        return result;
    }
    result.settings = std::move(check.storable);
    return result;
}
