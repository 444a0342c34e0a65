#include "settings/AdLines.h"

namespace {

// Only spaces are trimmed; tabs and line breaks at the ends stay.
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

AdList parseAdLines(const QString &nizrec)
{
    AdList list;
    bool inLink = false;
    QString text;
    QString link;
    for (const QChar c : trimSpaces(nizrec)) {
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
