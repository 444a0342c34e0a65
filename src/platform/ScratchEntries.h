#pragma once

#include "Failure.h"

#include <QString>

#include <chrono>
#include <functional>

// Hidden folders in which the program prepares what it then renames into place: a copy
// of the program, a site folder, a text file, anything a writer makes (another program
// may fill one). A scratch folder is recognised by two things at once, so nothing of the
// participant's is ever taken for one:
//   - its name, ".~lariton-" and twelve of [a-z0-9], which only this program makes;
//   - its owner mark, the file ".lariton-owner" inside, locked (flock) by the writer for as
//     long as the folder lives. The mark is locked before it gets that name, so a mark
//     that nobody holds is a killed writer's: the system drops the lock with the process.
// A sweep removes the folders that carry both and whose mark nobody holds, and nothing
// else; it never follows a symbolic link, neither to a folder nor inside one.
namespace ScratchEntries {

extern const QString kNamePrefix; // ".~lariton-"
extern const QString kMarkName;   // ".lariton-owner"

// How long a writer tries for the lock of its own mark before it gives up.
constexpr std::chrono::milliseconds kLockWait{2000};

// Points at which a test runs another party's step, so races are tested without sleeping.
// `beforeLock` gets the mark's path: at creation once the mark exists and before the
// writer locks it, in a sweep once the sweep opened a candidate's mark and before it tries
// the lock.
struct Seam {
    std::function<void(const QString &markPath)> beforeLock;
};

enum class Placement { Replace, NoReplace };
enum class Durability {
    Synced,  // the entry's contents, then the target's folder, reach the disk
    Unsynced // for records the program rewrites anyway
};

// One writer's scratch folder. Made and held on construction; on destruction whatever is
// still in it is removed, then the hold ends.
class Folder final {
public:
    // Makes a new scratch folder in `parent` and holds it; check held().
    explicit Folder(const QString &parent, const Seam &seam = {}, std::chrono::milliseconds lockWait = kLockWait);
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    bool held() const { return m_markFd >= 0; }
    // Why the folder could not be made or held, when !held(): the system's reason, or
    // ScratchBusy naming the folder in `detail`.
    const Failure &failure() const { return m_failure; }
    // The same as said of `target`, what the writer was about to write: the system's
    // reason as the target's place explains it (see writeFailure), or the busy folder.
    Failure failureFor(const QString &target) const;

    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const;

    // Renames the entry `name` of this folder (a file or a folder) to `target`, which lies
    // on the same file system. Synced: every file of the entry and the entry itself are
    // flushed before the rename, the target's folder after it. Returns 0 or the errno of
    // the step that failed (EEXIST when NoReplace found something at `target`).
    int moveOut(const QString &name, const QString &target, Placement placement, Durability durability) const;

private:
    QString m_path;
    int m_markFd = -1;
    Failure m_failure;
};

// Removes the scratch folders of `parent` that nobody holds (see above). Nothing is
// reported: what cannot be removed stays.
void removeLeftovers(const QString &parent, const Seam &seam = {});

// Flushes the file, or the folder's own entries (not the files in it), at `path` to the
// disk, not following a link; 0 or errno.
int syncPath(const QString &path);

// Called with each path flushed, in order; for tests that the flushes happen and where.
void observeSyncs(std::function<void(const QString &path)> observer);

} // namespace ScratchEntries
