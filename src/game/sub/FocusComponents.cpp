/*
 * Makes four component classes known to the registry by name and fills two of them from template
 * JSON. Each loader reads its fields, resolves them to renderers, materials or a prefab, and
 * passes the results to the widget's setters. A list or vector of the wrong form is logged and
 * dropped, and loading goes on without it.
 */
#include "game/sub/FocusComponents.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"
#include "game/sub/AtkSIghWidget.h"
#include "game/sub/FocusWidget.h"
#include "game/sub/LinkTagWidget.h"
#include "game/system/FocusSystem.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

namespace {

using nlohmann::json;

// "_renders": node paths of the template ("." is its root); each names a node with a renderer.
std::vector<engine::Renderer*> read_renders(const json& fields,
                                            const engine::TemplateContext& context) {
    std::vector<engine::Renderer*> renders;
    const auto it = fields.find("_renders");
    if (it == fields.end()) return renders;
    if (!it->is_array()) {
        engine::Log::Error("template field _renders: expected a list of node paths");
        return renders;
    }
    for (const json& path : *it) {
        // ComponentAt takes an object and a field name, so each path is wrapped in a one-field
        // object. Paths that yield no renderer are skipped, which can leave the result shorter
        // than the template's list.
        const json one{{"_renders", path}};
        if (auto* renderer = context.ComponentAt<engine::Renderer>(one, "_renders")) {
            renders.push_back(renderer);
        }
    }
    return renders;
}

// A material field names a shared material by path ("Material/focus").
std::shared_ptr<engine::Material> read_material(const json& fields, std::string_view field) {
    std::string path;
    // A field that cannot be read gives null without a message here; a named material that fails
    // to load is logged and gives null too.
    if (!engine::ReadField(fields, field, path)) return nullptr;
    auto material = engine::MaterialLibrary::Instance().Load(path);
    if (!material) engine::Log::Error("template field {}: no material '{}'", field, path);
    return material;
}

void load_focus_widget(FocusWidget& widget, const json& fields,
                       const engine::TemplateContext& context) {
    // SetRenders also records the renderers' current materials as the normal look, so they must
    // not be showing a highlight or dimmed material yet.
    widget.SetRenders(read_renders(fields, context));
    widget.SetFocusMaterial(read_material(fields, "_focusMaterial"));
    widget.SetInvisibilityMaterial(read_material(fields, "_invisibilityMaterial"));
}

void load_link_tag(LinkTagWidget& widget, const json& fields, const engine::TemplateContext&) {
    std::string skeleton;
    if (engine::ReadField(fields, "_skeleton", skeleton)) {
        widget.SetSkeleton(ResourcesManager::Instance().LoadPrefab(skeleton));
    }
    std::vector<float> deviation;
    // Without this field the widget keeps its zero offset.
    if (!engine::ReadField(fields, "_deviation", deviation)) return;
    // Guards the three indexed reads below; a list of two or four numbers leaves the offset
    // unchanged.
    if (deviation.size() != 3) {
        engine::Log::Error("template field _deviation: expected three numbers");
        return;
    }
    widget.SetDeviation({deviation[0], deviation[1], deviation[2]});
}

}  // namespace

void RegisterFocusComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<FocusSystem>("FocusSystem");
    registry.Register<FocusWidget>("FocusWidget", load_focus_widget);
    registry.Register<LinkTagWidget>("LinkTagWidget", load_link_tag);
    registry.Register<AtkSIghWidget>("AtkSIghWidget");
}

}  // namespace Tezmo
