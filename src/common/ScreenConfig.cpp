#include "common/ScreenConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/SafeInsets.h"

namespace Tezmo {

namespace {

// An inset from 0 to a quarter of the reference height; anything else is a mistake.
constexpr float kMaxInset = 480.0f;

float Inset(const nlohmann::json& config, const char* name, const std::filesystem::path& file) {
    const auto it = config.find(name);
    if (it == config.end()) return 0.0f;
    if (!it->is_number() || it->get<float>() < 0.0f || it->get<float>() > kMaxInset) {
        engine::Log::Error("screen: {} in {} is not a number from 0 to {}", name, file.string(),
                           kMaxInset);
        return 0.0f;
    }
    return it->get<float>();
}

}  // namespace

void ScreenConfig::Load() {
    const auto file = engine::Paths::FindResource(File);
    if (!file) {
        engine::Log::Warning("screen: {} is missing, no safe insets", File);
        engine::SafeInsets::Set(0.0f, 0.0f);
        return;
    }
    LoadFrom(*file);
}

void ScreenConfig::LoadFrom(const std::filesystem::path& file) {
    const auto text = engine::Paths::ReadFile(file);
    const auto config = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!config.is_object()) {
        engine::Log::Error("screen: {} is not a JSON object, no safe insets", file.string());
        engine::SafeInsets::Set(0.0f, 0.0f);
        return;
    }
    engine::SafeInsets::Set(Inset(config, "safeTop", file), Inset(config, "safeBottom", file));
}

}  // namespace Tezmo
