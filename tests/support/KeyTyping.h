#pragma once

#include <QtTest>

// Types any text, Cyrillic included, as key events with the characters' texts
// (QTest::keyClicks knows only the keys of ASCII characters).
inline void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
