#pragma once

#include <QTest>
#include <QtGlobal>

// Waiting for a condition while events are processed, failing the test when it does not come.
// Qt's own QTRY_* macros do this too, but newer Qt expands them to a narrowing conversion
// inside the caller's code, which our warnings-as-errors build rejects; these keep to
// QTest::qWaitFor, which every Qt 6 we build with has.
//
//   WAIT_VERIFY(expr [, ms])                  expr becomes true
//   WAIT_VERIFY2(expr, message [, ms])        the same, failing with message (read after the wait)
//   WAIT_COMPARE(actual, expected [, ms])     actual becomes equal to expected; a failure shows both
//
// The timeout defaults to five seconds. Like QVERIFY and QCOMPARE, they return from the test
// function when they fail.

namespace wait_detail {
constexpr int timeoutMs(int ms = 5000)
{
    return ms;
}
} // namespace wait_detail

#define WAIT_VERIFY(expr, ...)                                                                                         \
    do {                                                                                                               \
        const int waitMs_ = wait_detail::timeoutMs(__VA_ARGS__);                                                       \
        if (!QTest::qWaitFor([&]() -> bool { return static_cast<bool>(expr); }, waitMs_))                              \
            QVERIFY2(expr, qPrintable(QStringLiteral("still false after waiting %1 ms").arg(waitMs_)));                \
    } while (false)

#define WAIT_VERIFY2(expr, message, ...)                                                                               \
    do {                                                                                                               \
        const int waitMs_ = wait_detail::timeoutMs(__VA_ARGS__);                                                       \
        if (!QTest::qWaitFor([&]() -> bool { return static_cast<bool>(expr); }, waitMs_)) {                            \
            qWarning("Waited %d ms for %s", waitMs_, #expr);                                                           \
            QVERIFY2(expr, message);                                                                                   \
        }                                                                                                              \
    } while (false)

#define WAIT_COMPARE(actual, expected, ...)                                                                            \
    do {                                                                                                               \
        const int waitMs_ = wait_detail::timeoutMs(__VA_ARGS__);                                                       \
        if (!QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, waitMs_)) {                             \
            qWarning("Waited %d ms for %s to become %s", waitMs_, #actual, #expected);                                 \
            QCOMPARE(actual, expected);                                                                                \
        }                                                                                                              \
    } while (false)
