/*
 * Tests linkAddress, which turns a text built from the settings into the QUrl the desktop is asked
 * to open. Texts with a scheme stay non-local and come out fully encoded: a non-ASCII host in its
 * ASCII form, other non-ASCII characters and spaces percent-encoded, existing escapes left as they
 * are. Absolute paths become file URLs whose local path comes back unchanged. Each test pairs a
 * _data table of inputs and exact encoded strings with a body that fetches one row and compares
 * it.
 */
#include "LinkAddress.h"

#include <QTest>

// What the desktop is asked to open for a text the program builds from the settings.
class LinkAddressTest final : public QObject {
    Q_OBJECT

private slots:
    void linksAsTheDesktopGetsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "http://example.com/ref?id=7"
                               << "http://example.com/ref?id=7";
        // The encoded string is compared whole, so the host and the path must each be encoded
        // their own way, with the query encoded like the path.
        QTest::newRow("Cyrillic host and path")
            << "http://пример.рф/путь?q=да"
            << "http://xn--e1afmkfd.xn--p1ai/%D0%BF%D1%83%D1%82%D1%8C?q=%D0%B4%D0%B0";
        QTest::newRow("spaces") << "http://example.com/a b?c d"
                                << "http://example.com/a%20b?c%20d";
        // An existing %20 must not be escaped again to %2520, so a setting that already holds an
        // encoded address reaches the desktop unchanged.
        QTest::newRow("already encoded") << "http://example.com/a%20b"
                                         << "http://example.com/a%20b";
        // Only the non-ASCII part before the @ is percent-encoded; the @ and the ASCII domain stay
        // as written.
        QTest::newRow("mail") << "mailto:участник@example.com"
                              << "mailto:%D1%83%D1%87%D0%B0%D1%81%D1%82%D0%BD%D0%B8%D0%BA@example.com";
        // A scheme with no host comes back as it was given, with nothing added.
        QTest::newRow("an empty setting") << "http://"
                                          << "http://";
    }

    void linksAsTheDesktopGetsThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        const QUrl url = linkAddress(text);
        // None of these texts may be taken for a local file, including the one with an empty host.
        QVERIFY(!url.isLocalFile());
        QCOMPARE(url.toString(QUrl::FullyEncoded), encoded);
    }

    void absolutePathsAreLocalFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "/tmp/letter.txt"
                               << "file:///tmp/letter.txt";
        QTest::newRow("spaces and Cyrillic")
            << "/home/участник/мои письма/EMAIL 1.txt"
            << "file:///home/%D1%83%D1%87%D0%B0%D1%81%D1%82%D0%BD%D0%B8%D0%BA/"
               "%D0%BC%D0%BE%D0%B8%20%D0%BF%D0%B8%D1%81%D1%8C%D0%BC%D0%B0/EMAIL%201.txt";
        // In a path, # and ? are part of the file name, so they become %23 and %3F instead of
        // starting a fragment or a query.
        QTest::newRow("a hash and a question mark are part of the name") << "/tmp/a#b?c.txt"
                                                                         << "file:///tmp/a%23b%3Fc.txt";
    }

    void absolutePathsAreLocalFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, encoded);
        const QUrl url = linkAddress(path);
        QVERIFY(url.isLocalFile());
        // toLocalFile must give back the very path, so the encoding loses or changes no character.
        QCOMPARE(url.toLocalFile(), path);
        QCOMPARE(url.toString(QUrl::FullyEncoded), encoded);
    }
};

QTEST_GUILESS_MAIN(LinkAddressTest)

#include "tst_link_address.moc"
