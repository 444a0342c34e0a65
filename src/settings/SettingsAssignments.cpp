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

// A failure of the line at index `n`, which the participant counts from 1.
Failure onLine(qsizetype n, Failure::What what, const QString &detail = {})
{
    Failure failure = failureOf(what, {}, detail);
    failure.count = n + 1;
    return failure;
}

} // namespace

AssignmentsResult applySettingAssignments(const QByteArray &utf8, const ProjectSettings &base)
{
    AssignmentsResult result;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        result.failure = failureOf(Failure::What::NotUtf8);
        return result;
    }
    ProjectSettings updated = base;
    std::map<QString, qsizetype> lineOfKey; // the line that gave a key its value, last one wins
    // A value never holds a line break: CR LF, LF and a lone CR all end a line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            result.failure = onLine(n, Failure::What::LineWithoutEquals);
            return result;
        }
        const QString key = line.left(eq);
        if (!hasKey(updated, key)) {
            result.failure = onLine(n, Failure::What::UnknownSetting, key);
            return result;
        }
        setSetting(updated, key, line.mid(eq + 1));
        lineOfKey[key] = n;
    }
    // Checked once, whole: what a line gave and what it joins.
    StorableCheck check = checkStorable(updated);
    if (!check.storable) {
        const auto line = check.entry >= 0 ? lineOfKey.find(updated[check.entry].key) : lineOfKey.end();
        result.failure = line != lineOfKey.end() ? onLine(line->second, Failure::What::LineNotStorable, check.problem)
                                                 : failureOf(Failure::What::SettingNotStorable, {}, check.problem);
        return result;
    }
    result.settings = std::move(check.storable);
    return result;
}
