#pragma once

#include "Failure.h"
#include "FailureText.h"

#include <QMetaType>
#include <QTest>

#include <optional>

// Failures in test tables, and what a failed comparison prints: the kind and the sentence.
Q_DECLARE_METATYPE(Failure::What)
Q_DECLARE_METATYPE(Failure::During)
Q_DECLARE_METATYPE(Failure)

inline char *toString(const Failure &failure)
{
    return QTest::toString(QStringLiteral("[what %1, during %2, errno %3] %4")
                               .arg(int(failure.what))
                               .arg(int(failure.during))
                               .arg(failure.errorNumber)
                               .arg(describeFailure(failure)));
}

inline char *toString(const std::optional<Failure> &failure)
{
    return failure ? toString(*failure) : QTest::toString("no failure");
}

// The sentence of a failure that should not have happened, for QVERIFY2.
inline QByteArray saidOf(const std::optional<Failure> &failure)
{
    return failure ? describeFailure(*failure).toUtf8() : QByteArray();
}
