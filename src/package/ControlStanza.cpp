/*
 * Reads the first paragraph of control data into ordered name/value fields, looks up, replaces,
 * adds or drops them by case-insensitive name, and writes them back as UTF-8 lines.
 */
#include "ControlStanza.h"

namespace {

// Accepts a non-empty name of printable ASCII with no space or colon that does not start with '#'
// or '-': "Package" passes, while "-x", "#x" and "a b" fail.
bool isFieldName(QStringView name)
{
    if (name.isEmpty() || name.front() == QLatin1Char('#') || name.front() == QLatin1Char('-'))
        return false;
    for (const QChar c : name) {
        if (c.unicode() <= 32 || c.unicode() >= 127 || c == QLatin1Char(':'))
            return false;
    }
    return true;
}

} // namespace

std::optional<ControlStanza> ControlStanza::parse(const QByteArray &text)
{
    ControlStanza stanza;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            if (stanza.m_fields.isEmpty())
                continue; // blank lines before the paragraph
            break;        // the paragraph ends
        }
        // A line starting with a space or tab continues the last field, leading whitespace kept;
        // with no field before it, the whole text is rejected.
        if (line.front() == QLatin1Char(' ') || line.front() == QLatin1Char('\t')) {
            if (stanza.m_fields.isEmpty())
                return std::nullopt;
            stanza.m_fields.last().value += QLatin1Char('\n') + line;
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // colon <= 0 rejects a line with no colon or one that starts with it; the value is
        // trimmed, so "Package:  foo " gives "foo".
        if (colon <= 0 || !isFieldName(QStringView(line).left(colon)))
            return std::nullopt;
        stanza.m_fields.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // Text of only blank lines has no paragraph.
    if (stanza.m_fields.isEmpty())
        return std::nullopt;
    return stanza;
}

QString ControlStanza::value(const QString &name) const
{
    for (const Field &field : m_fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return field.value;
    }
    return {};
}

bool ControlStanza::has(const QString &name) const
{
    for (const Field &field : m_fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Only the first field of that name is replaced, while remove drops every field of that name.
void ControlStanza::set(const QString &name, const QString &value)
{
    for (Field &field : m_fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0) {
            field.value = value;
            return;
        }
    }
    m_fields.append({name, value});
}

void ControlStanza::remove(const QString &name)
{
    m_fields.removeIf([&name](const Field &field) { return field.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray ControlStanza::toBytes() const
{
    QByteArray out;
    for (const Field &field : m_fields) {
        out += field.name.toUtf8();
        out += ':';
        // A value that begins on the next line (an empty first line) keeps no space after the colon.
        if (!field.value.startsWith(QLatin1Char('\n')))
            out += ' ';
        out += field.value.toUtf8();
        out += '\n';
    }
    return out;
}
