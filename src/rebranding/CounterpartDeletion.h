#pragma once

#include <QString>

#include <chrono>

// Deletes the file; false when it could not be deleted. Never reports anything itself.
bool tryDeleteFile(const QString &path);

// How long to keep trying to delete the other process's file. Where the system refuses
// to delete a running program's file, the retries are the wait for that program to
// end; a file that never goes (write-protected, a folder in its place) must not keep
// this process waiting for ever.
struct DeletionPatience {
    std::chrono::milliseconds pause{50};
    std::chrono::milliseconds giveUpAfter{20000};
};

// While `target` exists: tryDeleteFile, a short pause that lets pending events run,
// and test again. Returns true once the file is gone, false when it was still there
// after `giveUpAfter`.
bool deleteCounterpart(const QString &target, const DeletionPatience &patience = {});
