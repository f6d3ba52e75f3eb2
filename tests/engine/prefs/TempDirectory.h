/*
 * Gives a test a directory of its own for the length of a scope; if it cannot be created, Path()
 * stays empty.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::testing {

// A fresh directory under the system's temporary directory, removed with its content.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tezmo-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern holds the real name only
        // after success.
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDirectory() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
