/*
 * Returns the html unchanged when all of it fits Windows-1251. Otherwise it walks the UTF-16
 * units, keeping characters that fit and writing the others as decimal references.
 */
#include "site/CharacterReferences.h"

#include "platform/Cp1251.h"

QString withCharacterReferences(const QString &html)
{
    if (Cp1251::canEncode(html))
        return html;
    QString out;
    out.reserve(html.size() + 64);
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c.isHighSurrogate() && i + 1 < html.size() && html.at(i + 1).isLowSurrogate()) {
            // A surrogate pair becomes one reference to the full code point, so U+1F600 gives
            // "&#128512;".
            out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, html.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            out += QStringLiteral("&#65533;"); // a lone half of a pair stands for nothing
        } else if (Cp1251::canEncode(QString(c))) {
            out += c;
        } else {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return out;
}
