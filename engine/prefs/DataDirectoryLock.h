#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second process of the game off a data directory this one plays in: each process
// holds the whole store in memory and writes it whole, so two of them would undo each other's
// saves. The lock is the kernel's, on a file in the directory: it ends with the process however
// that ends (a kill leaves nothing stale) and is not passed to a program the process runs.
class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "tezmo.lock";

    // Takes the lock on `directory`, creating the directory when missing.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Another process holds the directory.
    bool Busy() const { return _busy; }
    // Why the lock is not held (when Busy, or when the directory allows no lock at all, as on a
    // read-only disk); empty while it is held.
    const std::string& Problem() const { return _problem; }

private:
    int _fd = -1;
    bool _busy = false;
    std::string _problem;
};

}  // namespace engine
