#include "engine/prefs/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string Describe(std::string_view step, const std::filesystem::path& path) {
    // Reads errno, so it must run right after the failing call, before any cleanup such as unlink.
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    // Closes now, so that a failing close (a late write error) is seen.
    bool Close() {
        const int fd = _fd;
        // Cleared first, so that the destructor cannot close the same number again after it may
        // have been given to another file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: of 10 bytes it may accept 4, and the loop goes on with the
        // other 6.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// A stale temporary that is not a file (a directory left by something else, a link) would
// make every write fail; it is only ever ours, so it goes.
void ClearStaleTemporary(const std::filesystem::path& temporary) {
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);
}

bool ReadAll(int fd, std::uintmax_t maxBytes, std::string& bytes) {
    char buffer[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > maxBytes) return true;
    }
}

bool WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes,
                    std::string& error) {
    // Truncating discards what an interrupted earlier run left under this name.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) {
        error = Describe("cannot create", temporary);
        return false;
    }
    if (!WriteAll(fd.Get(), bytes)) {
        error = Describe("cannot write", temporary);
        return false;
    }
    if (!SyncFile(fd.Get())) {
        error = Describe("cannot flush", temporary);
        return false;
    }
    if (!fd.Close()) {
        error = Describe("cannot close", temporary);
        return false;
    }
    return true;
}

// A rename changes the directory, not the file, so the directory needs its own flush to outlast a
// power loss.
bool SyncDirectory(const std::filesystem::path& directory, std::string& error) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen() || !SyncFile(fd.Get())) {
        error = Describe("cannot flush directory", directory);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path DurableFile::TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appended, not swapped for the extension: "prefs.json" gives "prefs.json.tmp". Staying in the
    // same directory keeps the rename within one file system.
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> DurableFile::ReadBounded(const std::filesystem::path& file,
                                                    std::uintmax_t maxBytes, std::string& problem) {
    problem.clear();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        if (errno != ENOENT) problem = Describe("cannot open", file);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        problem = Describe("cannot look at", file);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        problem = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadAll(fd.Get(), maxBytes, bytes)) {
        problem = Describe("cannot read", file);
        return std::nullopt;
    }
    // The file may have grown since it was looked at.
    if (bytes.size() > maxBytes) {
        problem = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

bool DurableFile::Replace(const std::filesystem::path& file, std::string_view bytes,
                          std::string& error) {
    const std::filesystem::path temporary = TemporaryFor(file);
    ClearStaleTemporary(temporary);
    if (!WriteTemporary(temporary, bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Describe("cannot rename over", file);
        ::unlink(temporary.c_str());
        return false;
    }
    std::filesystem::path directory = file.parent_path();
    if (directory.empty()) directory = ".";
    return SyncDirectory(directory, error);
}

}  // namespace engine
