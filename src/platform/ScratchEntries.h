#pragma once

#include <QString>

#include <functional>
#include <utility>

// Hidden files and folders that a writer fills before it renames them into place
// (".site-1a2b3c4d", ".lariton.AbCdEf"). The writer holds a lock on its entry from the
// moment the entry exists until it is renamed or removed, and the system drops the lock
// when the writer is killed. An entry of that name that nobody holds is therefore what a
// killed writer left, and the next writer of the same kind removes it.
namespace ScratchEntries {

enum class Kind { File, Folder };

// A writer's hold on its entry; released when destroyed.
class Hold final {
public:
    Hold() = default;
    explicit Hold(int fd)
        : m_fd(fd)
    {
    }
    Hold(Hold &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Hold &operator=(Hold &&other) noexcept;
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

struct Created {
    QString path; // empty when `create` failed; errno is then its reason
    Hold hold;
};

// Runs `create`, which makes one entry of `kind` in `folder` and returns its path (empty
// when it could not), at a moment when no sweep of `folder` is running, and holds the
// entry made. A sweep therefore never sees a new entry before its writer holds it.
Created createHeld(const QString &folder, Kind kind, const std::function<QString()> &create);

// Removes the entries of `folder` of `kind` whose whole name matches the regular
// expression `namePattern` and that no writer holds. Symbolic links, entries of the other
// kind and entries this process may not remove stay; nothing is reported.
void removeLeftovers(const QString &folder, const QString &namePattern, Kind kind);

} // namespace ScratchEntries
