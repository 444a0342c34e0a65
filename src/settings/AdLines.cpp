/*
 * Splits the trimmed nizrec text into entries: characters outside parentheses gather as text,
 * those inside as link, and each ")" closes one entry.
 */
#include "AdLines.h"

#include "SpaceTrim.h"

AdList parseAdLines(const QString &nizrec)
{
    AdList list;
    bool inLink = false;
    QString text;
    QString link;
    for (const QChar c : trimSpaces(nizrec)) {
        // For "a(b)c" this yields one entry {a, b}; the trailing c is never appended.
        if (c == QLatin1Char(')')) {
            inLink = false;
            list.append({text, link});
            text.clear();
            link.clear();
        } else if (c == QLatin1Char('(')) {
            inLink = true;
        } else {
            (inLink ? link : text).append(c);
        }
    }
    return list;
}

AdList parseAdLines(const ProjectSettings &settings)
{
    return parseAdLines(lookupSetting(settings, QStringLiteral("nizrec")));
}
