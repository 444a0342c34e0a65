/*
 * Edits a style attribute as a list of declarations. Splitting happens only at semicolons outside
 * quotes and parentheses. withDeclaration rebuilds the list: it drops blank parts and trims the
 * rest, puts the new declaration where the first match was, and drops later matches. declaration
 * returns the value of the last match.
 */
#include "site/InlineStyle.h"

#include <QStringList>

namespace InlineStyle {

namespace {

// Splits at the semicolons that end declarations, not at those inside quotes or
// parentheses (a url() or a quoted font name may hold one).
QStringList declarations(const QString &style)
{
    QStringList parts;
    QString current;
    QChar quote;
    int depth = 0;
    for (const QChar c : style) {
        // Inside quotes, only the same quote character ends them; semicolons and parentheses are
        // taken as text.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if (c == u';' && depth == 0) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    return parts;
}

QString propertyOf(const QString &declarationText)
{
    // The property is the trimmed text before the first colon.
    return declarationText.section(u':', 0, 0).trimmed();
}

} // namespace

QString withDeclaration(const QString &style, const QString &property, const QString &value)
{
    const QString replacement = value.isEmpty() ? QString() : property + QStringLiteral(": ") + value;
    QStringList kept;
    bool placed = false;
    for (const QString &part : declarations(style)) {
        if (part.trimmed().isEmpty())
            continue;
        // Duplicates collapse into one: "color: red; COLOR: blue" with the value green gives
        // "color: green".
        if (part.contains(u':') && propertyOf(part).compare(property, Qt::CaseInsensitive) == 0) {
            if (!placed && !replacement.isEmpty())
                kept << replacement;
            placed = true;
            continue;
        }
        // A part without a colon is kept, trimmed.
        kept << part.trimmed();
    }
    if (!placed && !replacement.isEmpty())
        kept << replacement;
    // The parts are joined with "; " and no trailing semicolon. When every declaration is removed,
    // the result is empty.
    return kept.join(QStringLiteral("; "));
}

QString declaration(const QString &style, const QString &property)
{
    QString found;
    for (const QString &part : declarations(style)) {
        if (part.contains(u':') && propertyOf(part).compare(property, Qt::CaseInsensitive) == 0)
            found = part.section(u':', 1).trimmed();
    }
    return found;
}

} // namespace InlineStyle
