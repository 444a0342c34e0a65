/*
 * Expands "%KEY%" placeholders in page text under a length limit, each value HTML-escaped by
 * escapeHtml first. countReplaced lets expandPlaceholdersWithin work out each step's new length
 * before QString::replace makes it, so an over-long result is refused without ever being built.
 */
#include "Placeholders.h"

namespace {

// Occurrences as QString::replace finds them: left to right, not overlapping.
qsizetype countReplaced(const QString &text, const QString &pattern)
{
    qsizetype count = 0;
    // Resumes after the whole match: in "%A%%A%A%" the pattern "%A%" is counted at 0 and 3 but not
    // at 5, which overlaps the second match, just as replace skips it.
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + pattern.size()))
        ++count;
    return count;
}

} // namespace

QString escapeHtml(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<QString> expandPlaceholdersWithin(const ProjectSettings &settings, const QString &text,
                                                qsizetype maxLength)
{
    if (text.size() > maxLength)
        return std::nullopt;
    QString result = text;
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        const QString pattern = QLatin1Char('%') + settings[i].key.toUpper() + QLatin1Char('%');
        const qsizetype count = countReplaced(result, pattern);
        if (count == 0)
            continue;
        const QString value = escapeHtml(settings[i].value);
        // A count and a length below 2^31 each: their product fits.
        const qint64 grown = qint64(result.size()) + qint64(count) * (value.size() - pattern.size());
        if (grown > maxLength)
            return std::nullopt;
        // QString::replace scans left to right, non-overlapping, and does not rescan what it inserts.
        result.replace(pattern, value, Qt::CaseSensitive);
    }
    return result;
}
