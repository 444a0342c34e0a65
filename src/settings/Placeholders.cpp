#include "Placeholders.h"

QString escapeHtml(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString expandPlaceholders(const ProjectSettings &settings, const QString &text)
{
    QString result = text;
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        const QString pattern = QLatin1Char('%') + settings[i].key.toUpper() + QLatin1Char('%');
        // QString::replace scans left to right, non-overlapping, and does not rescan what it inserts.
        result.replace(pattern, escapeHtml(settings[i].value), Qt::CaseSensitive);
    }
    return result;
}
