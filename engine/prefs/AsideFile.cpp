#include "engine/prefs/AsideFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {

std::filesystem::path AsideFile::NameFor(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%S}", fmt::gmtime(now));
    std::filesystem::path aside = file;
    aside += ".broken-" + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += fmt::format(".broken-{}-{}", stamp, n);
    }
    return aside;
}

std::filesystem::path AsideFile::Keep(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path aside = NameFor(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (!ec) return aside;
    error = ec.message();
    return {};
}

}  // namespace engine
