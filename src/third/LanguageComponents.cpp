/*
 * Tells the component registry how to build language, text and effect components from template
 * JSON. RegisterLanguageComponents pairs a name with a type and, for types with fields to read, a
 * loader that receives the component, its JSON fields and a context that resolves node paths.
 * Where the loaders parse lists and enumerations themselves, an absent field keeps what the
 * component has, and a malformed one is logged and skipped so that the remaining fields still
 * load.
 */
#include "third/LanguageComponents.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFields.h"
#include "game/sub/AnimationListener.h"
#include "game/sub/DamageWidget.h"
#include "ui/widget/FontWidget.h"
#include "ui/widget/LanguageWidget.h"
#include "visual/BestFitText.h"
#include "visual/Bit_mat_Set.h"
#include "visual/TextGradient.h"
#include "visual/enemy_dead_disslove.h"

namespace Tezmo {

namespace {

using nlohmann::json;

void LoadLanguageWidget(LanguageWidget& widget, const json& fields,
                        const engine::TemplateContext& context) {
    engine::ReadField(fields, "id", widget.id);
    // Without the field the widget keeps its own container, and Node is asked only about a path
    // the template gives.
    if (!fields.contains("_container")) return;
    if (engine::GameObject* node = context.Node(fields, "_container"))
        widget._container = &engine::RectTransform::Of(*node);
}

void LoadDissolve(enemy_dead_disslove& dissolve, const json& fields,
                  const engine::TemplateContext&) {
    engine::ReadField(fields, "dissolveTime", dissolve.dissolveTime);
    engine::ReadField(fields, "delaytimle", dissolve.delaytimle);
}

void LoadClipFeed(Bit_mat_Set& feed, const json& fields, const engine::TemplateContext& context) {
    const auto list = fields.find("skinmeshs");
    if (list == fields.end()) return;
    if (!list->is_array()) {
        engine::Log::Error("template field skinmeshs: a list of node paths is expected");
        return;
    }
    for (const json& path : *list) {
        // ComponentAt looks a path up by field name, so each list element is wrapped in a
        // one-field object under the same key. An element that yields no SpriteRenderer is left
        // out, so positions in the feed can differ from positions in the list.
        const json one{{"skinmeshs", path}};
        if (auto* sprite = context.ComponentAt<engine::SpriteRenderer>(one, "skinmeshs"))
            feed.skinmeshs.emplace_back(sprite);
    }
}

// An enumeration field written as one of `names` or as its index.
template <class E>
std::optional<E> ReadEnum(const json& fields, const char* field,
                          const std::vector<std::string>& names) {
    const auto it = fields.find(field);
    if (it == fields.end()) return std::nullopt;
    if (it->is_number_integer()) {
        // The names stand in enumerator order, so an index and a name mean the same: with
        // {"Override", "Add", "Multiply"}, 2 and "Multiply" give one value, while 3 or -1 falls
        // through to the error below.
        const int index = it->get<int>();
        if (index >= 0 && index < static_cast<int>(names.size())) return static_cast<E>(index);
    } else if (it->is_string()) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == it->get<std::string>()) return static_cast<E>(i);
        }
    }
    engine::Log::Error("template field {}: unknown value {}", field, it->dump());
    return std::nullopt;
}

std::optional<ColorGradient> ReadGradient(const json& fields) {
    const auto list = fields.find("_effectGradient");
    if (list == fields.end()) return std::nullopt;
    if (!list->is_array()) {
        engine::Log::Error("template field _effectGradient: a list of colour keys is expected");
        return std::nullopt;
    }
    std::vector<ColorGradient::Key> keys;
    for (const json& entry : *list) {
        const auto color =
            entry.is_object() ? engine::UiFields::ReadColor(entry, "color") : std::nullopt;
        // end() stands for a missing time as well as for an entry that is no object, so the single
        // test below rejects every kind of bad key.
        const auto time = entry.is_object() ? entry.find("time") : entry.end();
        if (!color || time == entry.end() || !time->is_number()) {
            engine::Log::Error("template field _effectGradient: bad key {}", entry.dump());
            continue;
        }
        // Bad keys are dropped one by one and the good ones kept in list order. A list without a
        // good key still returns a gradient, built from no keys, which differs from nullopt.
        keys.push_back({time->get<float>(), engine::ColorF::FromColor(*color)});
    }
    return ColorGradient(std::move(keys));
}

void LoadGradient(TextGradient& gradient, const json& fields, const engine::TemplateContext&) {
    if (auto type = ReadEnum<GradientType>(fields, "_gradientType", {"Horizontal", "Vertical"}))
        gradient.SetGradientType(*type);
    if (auto mode = ReadEnum<GradientBlend>(fields, "_blendMode", {"Override", "Add", "Multiply"}))
        gradient.SetBlendMode(*mode);
    // Seeded with the current offset; the setter runs only when ReadField reports a value.
    float offset = gradient.offset();
    if (engine::ReadField(fields, "_offset", offset)) gradient.SetOffset(offset);
    if (auto keys = ReadGradient(fields)) gradient.SetEffectGradient(std::move(*keys));
}

}  // namespace

void RegisterLanguageComponents() {
    // The BestFitText loader asks the registry for "Text" while a template is being built, so the
    // engine's UI components have to be registered by then.
    engine::RegisterUiComponents();
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<LanguageWidget>("LanguageWidget", LoadLanguageWidget);
    registry.Register<FontWidget>("FontWidget");
    registry.Register<DamageWidget>("DamageWidget");
    registry.Register<AnimationListener>("AnimationListener");
    registry.Register<enemy_dead_disslove>("enemy_dead_disslove", LoadDissolve);
    registry.Register<Bit_mat_Set>("Bit_mat_Set", LoadClipFeed);
    registry.Register<BestFitText>("BestFitText", [](BestFitText& label, const json& fields,
                                                     const engine::TemplateContext& context) {
        engine::ComponentRegistry::Instance().Load("Text", label, fields, context);
    });
    registry.Register<TextGradient>("TextGradient", LoadGradient);
}

}  // namespace Tezmo
