/*
 * Turns an errno into a failure that says whether reading or writing for the package failed, and
 * at which path.
 */
#include "PackageFailure.h"

#include "WriteFailure.h"

Failure packageReadFailure(const QString &path, int errorNumber)
{
    return whileDoing(systemFailure(errorNumber), Failure::During::ReadingForPackage, path);
}

Failure packageWriteFailure(const QString &path, int errorNumber)
{
    return whileDoing(writeFailure(path, errorNumber), Failure::During::WritingForPackage, path);
}
