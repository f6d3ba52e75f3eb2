/*
 * Turns a document name into a parsed, read-only controller or skeleton and hands out shared
 * pointers to one cached copy. Both lookups go through the same template, which asks the cache
 * first and reads, parses and converts the JSON file for a name it does not hold.
 */
#include "engine/anim/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::optional<nlohmann::json> ReadDocument(const std::string& relative) {
    auto file = Paths::FindResource(relative);
    if (!file) {
        Log::Error("animation document '{}' not found", relative);
        return std::nullopt;
    }
    auto text = Paths::ReadFile(*file);
    if (!text) {
        Log::Error("animation document '{}' cannot be read", relative);
        return std::nullopt;
    }
    // With exceptions switched off, the parser returns a discarded value for bad JSON, which the
    // next check turns into a logged failure.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("animation document '{}' is not valid JSON", relative);
        return std::nullopt;
    }
    return doc;
}

template <class T, class Cache>
std::shared_ptr<const T> LoadCached(Cache& cache, std::string_view name, const char* folder) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const T> loaded;
    if (auto doc = ReadDocument(std::string(folder) + "/" + std::string(name) + ".json")) {
        if (auto parsed = T::FromJson(std::string(name), *doc))
            loaded = std::make_shared<const T>(std::move(*parsed));
    }
    // A failed load is stored as null too, so the same name is neither read nor logged again until
    // ClearCache.
    cache.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace

AnimationLibrary& AnimationLibrary::Instance() {
    static AnimationLibrary library;
    return library;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
    return LoadCached<AnimatorController>(_controllers, name, "Animation");
}

std::shared_ptr<const SkeletonData> AnimationLibrary::Skeleton(std::string_view name) {
    return LoadCached<SkeletonData>(_skeletons, name, "Skeleton");
}

// Animators that hold a pointer keep their old object; the next lookup by name reads the file
// again.
void AnimationLibrary::ClearCache() {
    _controllers.clear();
    _skeletons.clear();
}

}  // namespace engine
