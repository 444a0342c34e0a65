// The build step that makes the Windows-1251 texts the program carries from their UTF-8
// sources: the shared style put in place, CR LF line ends, no break after the last line,
// and a character the code page lacks failing the build instead of becoming '?'.

#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Every test runs the tool as a separate process on files in one temporary folder that the fixture
// keeps for its whole life, and each run writes the style and source files over again.
class MakeTextTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The tool's exit code for `source`, with its output in `made`.
    int make(const QByteArray &style, const QByteArray &source, QByteArray &made)
    {
        const QString stylePath = m_dir.filePath(QStringLiteral("style.css"));
        const QString sourcePath = m_dir.filePath(QStringLiteral("page.htm"));
        const QString outputPath = m_dir.filePath(QStringLiteral("out/PAGE.HTM"));
        writeFile(stylePath, style);
        writeFile(sourcePath, source);
        // The earlier output is removed before each run, so a failing row cannot read the file a
        // previous row left and take it for its own result.
        QFile::remove(outputPath);
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        QProcess tool;
        // The tool's path comes from the build as LARITON_MAKE_TEXT, and its arguments are always
        // style, source and output, in that order.
        tool.start(QStringLiteral(LARITON_MAKE_TEXT), {stylePath, sourcePath, outputPath});
        // A tool that hangs for more than 30 s or crashes gives -1, which no row expects, so the
        // comparison fails without reading any output.
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
            return -1;
        // A missing file reads as "<no file>", and the failure rows use this to check that nothing
        // was written.
        made = QFile::exists(outputPath) ? readFile(outputPath) : QByteArray("<no file>");
        return tool.exitCode();
    }

private slots:
    void textsBecomeWindows1251WithCrLf_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        // All of the trailing empty lines go, not only the last break, and every LF becomes CR LF.
        QTest::newRow("Russian, line ends, last breaks dropped")
            << QByteArray("Привет\nмир\n\n") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0");
        // An existing CR LF is not doubled, and a lone CR is not turned into CR LF.
        QTest::newRow("CR LF kept, a lone CR left alone") << QByteArray("a\r\nb\rc\n") << QByteArray("a\r\nb\rc");
        // Only a line that holds nothing but the marker, with spaces or tabs around it, is
        // replaced by the style inside a style element. The style's own trailing blank line is
        // dropped, and a second marker line stays as text.
        QTest::newRow("style at the marker line, the first only")
            << QByteArray("<body>\n  <!-- page-style -->\t\n<!-- page-style -->\n</body>\n")
            << QByteArray("<body>\r\n<style type=\"text/css\">\r\np { }\r\n</style>\r\n<!-- page-style -->\r\n</body>");
        QTest::newRow("a marker inside a line is text")
            << QByteArray("x <!-- page-style -->\n") << QByteArray("x <!-- page-style -->");
        QTest::newRow("quotes and dashes of the code page") << QByteArray("«—» №") << QByteArray("\xAB\x97\xBB \xB9");
    }

    void textsBecomeWindows1251WithCrLf()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        QByteArray made;
        QCOMPARE(make("p { }\n\n", source, made), 0);
        QCOMPARE(made, expected);
    }

    void charactersOutsideTheCodePageFailTheBuild_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("Greek") << QByteArray("ok\nλ\n");
        QTest::newRow("emoji") << QByteArray("😀");
        QTest::newRow("U+0098") << QByteArray("a\xC2\x98z");
        // Bytes that are not valid UTF-8 fail the build too, instead of being copied as they
        // stand.
        QTest::newRow("not UTF-8") << QByteArray("\xCF\xF0\xE8");
    }

    void charactersOutsideTheCodePageFailTheBuild()
    {
        QFETCH(QByteArray, source);
        QByteArray made;
        // Exit code 1 and no output file at all, not even a partial one.
        QCOMPARE(make("", source, made), 1);
        QCOMPARE(made, QByteArray("<no file>"));
    }
};

QTEST_GUILESS_MAIN(MakeTextTest)
#include "tst_make_text.moc"
