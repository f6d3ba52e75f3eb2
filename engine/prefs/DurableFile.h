#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a whole file so that a crash or a kill at any moment leaves either the old content
// or the new one, never a mix: the bytes go to a temporary file in the same directory, which
// is flushed to the disk, renamed over the target, and the directory entry is flushed too.
class DurableFile {
public:
    // True once the new content is on the disk; otherwise false with the reason in `error`
    // (the target then still holds its previous content).
    static bool Replace(const std::filesystem::path& file, std::string_view bytes,
                        std::string& error);

    // Reads `file` when it is a regular file of at most `maxBytes`, without ever waiting (a pipe
    // or a device in its place is refused, not read). Nothing, with `problem` empty, when there
    // is no such file; nothing with the reason in `problem` when it cannot be read.
    static std::optional<std::string> ReadBounded(const std::filesystem::path& file,
                                                  std::uintmax_t maxBytes, std::string& problem);

    // The temporary file Replace writes next to `file`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};

}  // namespace engine
