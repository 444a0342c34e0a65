// Build step: turns one UTF-8 source of resources/content/ into the Windows-1251 text the
// program carries.
//
//   lariton_make_text STYLE SOURCE OUTPUT
//
// The first line of SOURCE that holds only "<!-- page-style -->" (blanks around it allowed)
// becomes a style element with the text of STYLE, the section pages' shared look. Lines end
// with CR LF and the last one has no line break: whoever writes a text out adds exactly one.
// A character the code page cannot hold fails the step, naming it.

#include "Cp1251.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

const QString kStyleMarker = QStringLiteral("<!-- page-style -->");

bool readUtf8(const char *path, QString &text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", path, qPrintable(file.errorString()));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

void insertStyle(QString &text, QString style)
{
    while (!style.isEmpty() && style.back().isSpace())
        style.chop(1);
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        qsizetype from = 0;
        qsizetype to = line.size();
        while (from < to && isBlank(line[from]))
            ++from;
        while (to > from && isBlank(line[to - 1]))
            --to;
        if (line.sliced(from, to - from) == kStyleMarker) {
            text.replace(lineStart, lineEnd - lineStart,
                         QStringLiteral("<style type=\"text/css\">\n") + style + QStringLiteral("\n</style>"));
            return;
        }
        lineStart = lineEnd + 1;
    }
}

QString withCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue; // its LF writes the pair
        if (text[i] == QLatin1Char('\n'))
            out += QLatin1Char('\r');
        out += text[i];
    }
    while (out.endsWith(QStringLiteral("\r\n")))
        out.chop(2);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s STYLE SOURCE OUTPUT\n", argv[0]);
        return 2;
    }
    QString style;
    QString text;
    if (!readUtf8(argv[1], style) || !readUtf8(argv[2], text))
        return 1;
    insertStyle(text, style);
    text = withCrLf(text);

    QString unencodable;
    const QByteArray bytes = Cp1251::encode(text, &unencodable);
    // U+0098 has a byte only so that read blocks survive; no text of ours may carry it.
    if (!unencodable.isEmpty() || text.contains(QChar(0x98))) {
        std::fprintf(stderr, "%s: characters outside Windows-1251: %s\n", argv[2],
                     qPrintable(unencodable.isEmpty() ? QStringLiteral("U+0098") : unencodable));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[3], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
