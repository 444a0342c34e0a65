/*
 * Builds Failure values, each builder setting only the fields its kind uses and leaving the rest
 * at their defaults.
 */
#include "Failure.h"

#include <utility>

Failure failureOf(Failure::What what, const QString &path, const QString &detail)
{
    Failure failure;
    failure.what = what;
    failure.path = path;
    failure.detail = detail;
    return failure;
}

Failure systemFailure(int errorNumber, const QString &path)
{
    Failure failure;
    failure.what = Failure::What::System;
    failure.errorNumber = errorNumber;
    failure.path = path;
    return failure;
}

// Replaces any path the failure already carried.
Failure whileDoing(Failure failure, Failure::During during, const QString &path)
{
    failure.during = during;
    failure.path = path;
    return failure;
}
