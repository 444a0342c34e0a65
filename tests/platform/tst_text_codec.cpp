/*
 * Tests the code-page conversion and the two text file writers built on it. The codec tests check
 * that every byte decodes to one character and back, that known text maps to fixed bytes both
 * ways, and that characters outside the code page become '?' while each distinct one is reported
 * once, in order of first appearance. The file tests run each writer through a shared data column.
 * They check that the stored bytes end in CR LF, that a rewrite replaces the file whole with its
 * permissions kept and no other entry left, and that failures name their cause and leave the old
 * file intact.
 */
#include "Cp1251.h"
#include "FailureChecks.h"
#include "TextFileWriter.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Writer = TextWriteResult (*)(const QString &, const QString &);

// Both ways of writing a text file: waiting for the disk, and as a record without.
void addWriters()
{
    QTest::addColumn<bool>("record");
    QTest::newRow("waiting for the disk") << false;
    QTest::newRow("a record, not waiting") << true;
}

// Maps the "record" column to a writer: true gives writeRecordTextFile, false gives writeTextFile.
Writer writer(bool record)
{
    return record ? &writeRecordTextFile : &writeTextFile;
}

} // namespace

class TextCodecTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteSurvivesARoundTrip()
    {
        // All 256 byte values in order. Since encode must give back exactly these bytes, every
        // byte has to decode to a character of its own, and none may be reported as unencodable.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = Cp1251::decode(all);
        QCOMPARE(text.size(), 256);
        QString bad;
        QCOMPARE(Cp1251::encode(text, &bad), all);
        QVERIFY(bad.isEmpty());
    }

    void knownCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each row pairs text with the bytes it must encode to, and the test checks both
        // directions, so a row also fixes how those bytes decode.
        QTest::newRow("ascii") << "abc %EARN%" << QByteArray("abc %EARN%");
        QTest::newRow("cyrillic") << "АЯаяЁё" << QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8");
        QTest::newRow("punctuation") << "«№»—€" << QByteArray("\xAB\xB9\xBB\x97\x88");
    }

    void knownCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Cp1251::encode(text), bytes);
        QCOMPARE(Cp1251::decode(bytes), text);
    }

    void unencodableCharactersAreReportedOnce()
    {
        QString bad;
        // A surrogate pair counts as one character, so the emoji yields a single '?': seven
        // characters give seven bytes. The repeated smiley appears only once in bad.
        const QByteArray bytes = Cp1251::encode(QStringLiteral("a☺b☺c😀ä"), &bad);
        QCOMPARE(bytes, QByteArray("a?b?c??"));
        QCOMPARE(bad, QStringLiteral("☺😀ä"));
        QVERIFY(!Cp1251::canEncode(QStringLiteral("ä")));
        QVERIFY(Cp1251::canEncode(QStringLiteral("Ёжик")));
    }

    // A lone half of a surrogate pair is a character of its own, also when the pair
    // before it ends with the same code unit.
    void loneSurrogatesAreReportedApart()
    {
        const QString pair = QString::fromUtf16(u"\U0001F600"); // D83D DE00
        // Encoded as: pair to '?', lone 0xDE00 to '?', lone 0xD83D (followed by 'x') to '?', then
        // 'x', then the pair again to '?'. That makes five bytes, and the second pair is not
        // reported again.
        const QString text = pair + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral("x") + pair;
        QString bad;
        QCOMPARE(Cp1251::encode(text, &bad), QByteArray("???x?"));
        QCOMPARE(bad, pair + QChar(0xDE00) + QChar(0xD83D));
    }

    // A value may hold a million distinct characters outside the code page: each one is
    // reported once, in order, whatever their number (this took minutes when every new
    // one was looked for in the list of those found before).
    void manyDistinctUnencodableCharacters()
    {
        constexpr char32_t kCount = 400000;
        QString once;
        QString reversed;
        // once holds kCount distinct supplementary characters written as surrogate pairs, 2 *
        // kCount code units in all.
        for (char32_t c = 0x10000; c < 0x10000 + kCount; ++c)
            once.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
        // The same characters in reverse order. c is compared before it is decremented, so the
        // body sees 0x10000 + kCount - 1 down to 0x10000.
        for (char32_t c = 0x10000 + kCount; c-- > 0x10000;)
            reversed.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
        const QString text = QStringLiteral("Я") + once + QStringLiteral("я") + reversed;

        QString bad;
        const QByteArray bytes = Cp1251::encode(text, &bad);
        // Each character, pair or not, becomes one byte: 1 + kCount + 1 + kCount = 800002.
        QCOMPARE(bytes.size(), qsizetype(2 * kCount + 2));
        QCOMPARE(bytes.count('?'), qsizetype(2 * kCount));
        QCOMPARE(bytes.at(0), '\xDF');
        // Bytes 1 to kCount are the '?' for once, so the lower-case letter lands at kCount + 1.
        QCOMPARE(bytes.at(kCount + 1), '\xFF');
        // The reversed half only repeats characters already reported, so bad must equal once
        // exactly. Sizes are compared first so that a mismatch prints two numbers, and QVERIFY is
        // used so the strings, 800000 code units each, are not printed.
        QCOMPARE(bad.size(), once.size());
        QVERIFY(bad == once);
        QVERIFY(!Cp1251::canEncode(text));
    }

    void textFilesEndWithOneLineBreak_data() { addWriters(); }
    void textFilesEndWithOneLineBreak()
    {
        QFETCH(bool, record);
        const Writer write = writer(record);
        QTemporaryDir dir;
        const QString path = dir.filePath("cur.htm");
        // Expected bytes are the text in the code page plus the CR LF the writer appends.
        QVERIFY(!write(path, QStringLiteral("<p>Привет</p>")).failure);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n"));
        f.close();

        // A second write replaces the file entirely, and keeps its permissions.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!write(path, QStringLiteral("x")).failure);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("x\r\n"));
        // The mask drops Qt's ReadUser/WriteUser/ExeUser bits, which describe the running user
        // rather than the file's own mode.
        QCOMPARE(f.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // owner, group, others
        // Only cur.htm remains, so the rewrite left no temporary or backup entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"cur.htm"});
    }

    void replacedCharactersAreReported()
    {
        QTemporaryDir dir;
        const TextWriteResult r = writeTextFile(dir.filePath("email.txt"), QStringLiteral("Hi ☺"));
        // saidOf turns the failure into the message shown if this check fails.
        QVERIFY2(!r.failure, saidOf(r.failure));
        QCOMPARE(r.replacedCharacters, QStringLiteral("☺"));
    }

    void failuresAreReportedAndLeaveNothing_data() { addWriters(); }
    void failuresAreReportedAndLeaveNothing()
    {
        QFETCH(bool, record);
        const Writer write = writer(record);
        QTemporaryDir dir;
        // A folder standing where the file should go makes the write fail with FolderInPlace,
        // naming the file's path.
        QVERIFY(QDir(dir.path()).mkdir("email.txt"));
        TextWriteResult r = write(dir.filePath("email.txt"), "x");
        QVERIFY(r.failure);
        QCOMPARE(r.failure->what, Failure::What::FolderInPlace);
        QCOMPARE(r.failure->path, dir.filePath("email.txt"));

        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A plain file standing where a parent folder is needed gives NotAFolder, with the
        // blocking file in detail.
        r = write(dir.filePath("file/cur.htm"), "x");
        QVERIFY(r.failure);
        QCOMPARE(r.failure->what, Failure::What::NotAFolder);
        QCOMPARE(r.failure->detail, dir.filePath("file"));
        // Only the two blockers remain, so neither failed write left anything behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"email.txt", "file"}));
    }

    // A write cut short (here by the file size limit, as by a full disk) is a failure,
    // and the file that was there stays whole.
    void writeCutShortIsAFailure_data() { addWriters(); }
    void writeCutShortIsAFailure()
    {
        QFETCH(bool, record);
        const Writer write = writer(record);
        QTemporaryDir dir;
        const QString path = dir.filePath("cur.htm");
        QVERIFY(!write(path, QStringLiteral("old")).failure);
        TextWriteResult r;
        {
            // The limit lives only in this block, so reading the file back below is not cut short.
            // The 1000-character text exceeds its 100 bytes.
            FileSizeLimit limit(100);
            QVERIFY(limit.applied());
            r = write(path, QString(1000, u'x'));
        }
        QVERIFY(r.failure);
        // The cut-short write is reported as the system's EFBIG for the target path.
        QCOMPARE(*r.failure, systemFailure(EFBIG, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file still holds the first write, and the listing below shows no leftover from the
        // failed one.
        QCOMPARE(file.readAll(), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"cur.htm"});
    }
};

QTEST_GUILESS_MAIN(TextCodecTest)
#include "tst_text_codec.moc"
