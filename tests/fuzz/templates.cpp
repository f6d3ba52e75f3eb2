// Arbitrary bytes as an object template and as a scene: parsing and building never crash,
// throw or hang, whatever nodes, fields, includes (of itself, too) and component fields the
// document holds. The engine's own components are registered, as the game's templates use
// them; the game's components start systems of their own and are left out.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace {

constexpr const char* kPath = "Prefabs/fuzz/self";

// Never destroyed: the process ends with the fuzzer, after the world it would tear down.
engine::Engine& TheEngine() {
    static engine::Engine* const engine = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        auto* made = new engine::Engine();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        engine::RegisterAnimComponents();
        engine::RegisterAudioComponents();
        return made;
    }();
    return *engine;
}

void Build(const std::shared_ptr<const nlohmann::json>& document, const nlohmann::json& node,
           std::vector<engine::Ref<engine::GameObject>>& built) {
    if (engine::GameObject* object =
            engine::Templates::Instance().Instantiate(document, node, nullptr)) {
        built.push_back(object);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = TheEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = engine::Templates::Parse(text);
    if (!document) return 0;
    engine::Templates& templates = engine::Templates::Instance();
    templates.Remember(kPath, document);

    std::vector<engine::Ref<engine::GameObject>> built;
    Build(document, *document, built);
    // The same document read as a scene.
    if (auto objects = document->find("objects");
        objects != document->end() && objects->is_array()) {
        for (const auto& node : *objects)
            Build(document, node, built);
    }
    engine.Frame(1.0f / 60.0f);
    for (const engine::Ref<engine::GameObject>& object : built) {
        if (engine::GameObject* alive = object.Get()) engine::GameObject::DestroyImmediate(alive);
    }
    templates.ClearCache();
    return 0;
}
