#include "engine/platform/ResourceSearch.h"

#include <array>
#include <cstdlib>
#include <system_error>

#ifndef TEZMO_INSTALL_DATA_DIR
#define TEZMO_INSTALL_DATA_DIR "/usr/local/share/tezmo"
#endif

namespace engine {

namespace {

// The one file every start needs: the start-up scene names everything else.
constexpr const char* kMarker = "Scenes/startup.json";

bool HasMarker(const std::filesystem::path& root) {
    std::error_code ec;
    return std::filesystem::is_regular_file(root / kMarker, ec);
}

std::optional<std::filesystem::path> ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return std::nullopt;
    return program.parent_path();
}

}  // namespace

ResourceLocation ResourceSearch::ForThisProcess() {
    const char* override = std::getenv("TEZMO_RESOURCES");
    return Find(override ? override : "", ProgramDirectory(), TEZMO_INSTALL_DATA_DIR);
}

ResourceLocation ResourceSearch::Find(const std::string& override,
                                      const std::optional<std::filesystem::path>& programDirectory,
                                      const std::filesystem::path& installDirectory) {
    // An override is taken as it stands, so a wrong one is reported rather than passed over.
    if (!override.empty()) return {override, "TEZMO_RESOURCES"};
    if (programDirectory) {
        const std::array<std::filesystem::path, 2> beside{
            *programDirectory / "resources",
            (*programDirectory / ".." / "share" / "tezmo").lexically_normal()};
        for (const std::filesystem::path& candidate : beside) {
            if (HasMarker(candidate)) return {candidate, "beside the program"};
        }
    }
    return {installDirectory, "install data directory"};
}

std::string ResourceSearch::Problem(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return root.string() + " is not a folder";
    if (!HasMarker(root)) return root.string() + " has no " + kMarker;
    return {};
}

}  // namespace engine
