/*
 * Checks with a table that decideStartRole maps the program name and arguments to the right
 * StartRole. role_data lists the cases, and role runs the function once for each row.
 */
#include "StartRole.h"

#include <QTest>

// Registers StartRole with the meta-type system so that addColumn and QFETCH can carry it in a
// test row.
Q_DECLARE_METATYPE(StartRole)

class StartRoleTest : public QObject {
    Q_OBJECT

private slots:
    void role_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartRole>("expected");

        // The rows pin the rules. Only a single argument exactly "CVT" gives a rebranded first
        // start, with case and spaces counting. A name that begins with an underscore gives
        // TempCopy, even when that argument is present.
        QTest::newRow("plain") << "lariton" << QStringList{} << StartRole::Normal;
        QTest::newRow("CVT") << "lariton" << QStringList{"CVT"} << StartRole::RebrandedFirstStart;
        QTest::newRow("cvt lower case") << "lariton" << QStringList{"cvt"} << StartRole::Normal;
        QTest::newRow("CVT with more") << "lariton" << QStringList{"CVT", "x"} << StartRole::Normal;
        QTest::newRow("CVT with space") << "lariton" << QStringList{"CVT "} << StartRole::Normal;
        QTest::newRow("other argument") << "lariton" << QStringList{"--fullscreen"} << StartRole::Normal;
        QTest::newRow("temporary copy") << "_lariton" << QStringList{} << StartRole::TempCopy;
        QTest::newRow("temporary copy wins over CVT") << "_lariton" << QStringList{"CVT"} << StartRole::TempCopy;
        QTest::newRow("underscore inside") << "lar_iton" << QStringList{} << StartRole::Normal;
    }

    void role()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(StartRole, expected);
        QCOMPARE(decideStartRole(name, arguments), expected);
    }
};

QTEST_GUILESS_MAIN(StartRoleTest)
#include "tst_start_role.moc"
