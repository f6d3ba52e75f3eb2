#include "engine/render/RenderComponents.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadMesh.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

using nlohmann::json;

// Up to `count` numbers of an array field; false (logged) when the field is of another kind.
bool ReadNumbers(const json& fields, std::string_view name, float* out, size_t count) {
    const auto it = fields.find(name);
    if (it == fields.end()) return false;
    // A shorter array is accepted: with count 3, [2, 5] sets the first two numbers and leaves the
    // third at what the caller put in out. An empty or longer one is refused.
    if (!it->is_array() || it->empty() || it->size() > count) {
        Log::Error("template field {}: expected an array of up to {} numbers", name, count);
        return false;
    }
    // Numbers before a bad element are already in out when this returns false, so callers pass a
    // scratch array and copy it back only on true.
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) {
            Log::Error("template field {}: expected numbers", name);
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

void ReadVector2(const json& fields, std::string_view name, Vector2& out) {
    // Seeded with the current value so that a short array changes just its leading parts: [4] over
    // (1, 2) gives (4, 2).
    float v[2] = {out.x, out.y};
    if (ReadNumbers(fields, name, v, 2)) out = {v[0], v[1]};
}

void ReadVector3(const json& fields, std::string_view name, Vector3& out) {
    float v[3] = {out.x, out.y, out.z};
    if (ReadNumbers(fields, name, v, 3)) out = {v[0], v[1], v[2]};
}

// A range is [min, max], or one number for both.
void ReadRange(const json& fields, std::string_view name, Vector2& out) {
    const auto it = fields.find(name);
    // A lone 3 becomes (3, 3). Anything else, a missing field included, is left to ReadVector2.
    if (it != fields.end() && it->is_number()) {
        out = {it->get<float>(), it->get<float>()};
        return;
    }
    ReadVector2(fields, name, out);
}

std::optional<ColorF> ParseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // strtoul needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string digits(text);
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    // strtoul stops at the first character it cannot use, so an end before the end of the text
    // means stray characters, as in "12G456".
    if (end != digits.c_str() + digits.size()) return std::nullopt;
    // Six digits get an opaque alpha appended: FF8000 becomes FF8000FF. The shifts 24, 16, 8 and 0
    // then pick red, green, blue and alpha for both lengths, and 0x80 comes out as 128 / 255,
    // about 0.502.
    const unsigned long rgba = text.size() == 6 ? (value << 8) | 0xFF : value;
    const auto channel = [&](int shift) { return ((rgba >> shift) & 0xFF) / 255.0f; };
    return ColorF{channel(24), channel(16), channel(8), channel(0)};
}

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
void ReadColor(const json& fields, std::string_view name, ColorF& out) {
    const auto it = fields.find(name);
    if (it == fields.end()) return;
    if (it->is_string()) {
        if (auto parsed = ParseHex(it->get<std::string>())) {
            out = *parsed;
        } else {
            Log::Error("template field {}: '{}' is not a colour", name, it->get<std::string>());
        }
        return;
    }
    // Alpha starts at 1 rather than at out.a, so a three-number colour is opaque whatever the
    // alpha was before.
    float c[4] = {out.r, out.g, out.b, 1.0f};
    if (ReadNumbers(fields, name, c, 4)) out = {c[0], c[1], c[2], c[3]};
}

void ReadMaterial(const json& fields, Renderer& renderer) {
    std::string path;
    // An empty path, or a null from Load, leaves the renderer's material as it was.
    if (!ReadField(fields, "material", path) || path.empty()) return;
    if (auto material = MaterialLibrary::Instance().Load(path))
        renderer.SetSharedMaterial(std::move(material));
}

void LoadSprite(SpriteRenderer& sprite, const json& fields, const TemplateContext&) {
    float ppu = sprite.pixelsPerUnit();
    if (ReadField(fields, "pixelsPerUnit", ppu)) sprite.SetPixelsPerUnit(ppu);
    std::string name;
    if (ReadField(fields, "sprite", name)) sprite.SetSprite(name);
    ColorF color = sprite.color();
    ReadColor(fields, "color", color);
    sprite.SetColor(color);
    bool flip = false;
    if (ReadField(fields, "flipX", flip)) sprite.SetFlipX(flip);
    if (ReadField(fields, "flipY", flip)) sprite.SetFlipY(flip);
    int order = 0;
    if (ReadField(fields, "sortingOrder", order)) sprite.SetSortingOrder(order);
    Vector2 pivot = sprite.pivot();
    ReadVector2(fields, "pivot", pivot);
    sprite.SetPivot(pivot);
    ReadMaterial(fields, sprite);
}

void LoadQuadMesh(QuadMesh& mesh, const json& fields, const TemplateContext&) {
    // Center and size are read separately over the current bounds, so a template may give just one
    // of them.
    Bounds bounds = mesh.localBounds();
    ReadVector3(fields, "center", bounds.center);
    ReadVector3(fields, "size", bounds.size);
    mesh.SetLocalBounds(bounds);
}

void LoadCamera(Camera& camera, const json& fields, const TemplateContext&) {
    float value = 0.0f;
    if (ReadField(fields, "orthographicSize", value)) camera.SetOrthographicSize(value);
    if (ReadField(fields, "depth", value)) camera.SetDepth(value);
    bool world = true;
    if (ReadField(fields, "renderWorld", world)) camera.SetRenderWorld(world);
    bool match = false;
    if (ReadField(fields, "matchCanvas", match)) camera.SetMatchCanvas(match);
}

void LoadParticles(ParticleSystem& system, const json& fields, const TemplateContext&) {
    // Edits a copy and hands it over in one SetSettings call, so the system never holds half-read
    // settings.
    ParticleSettings s = system.settings();
    ReadField(fields, "texture", s.texture);
    ReadField(fields, "count", s.count);
    ReadField(fields, "duration", s.duration);
    ReadRange(fields, "lifetime", s.lifetime);
    ReadRange(fields, "speed", s.speed);
    ReadRange(fields, "angle", s.angle);
    ReadRange(fields, "spin", s.spin);
    ReadField(fields, "radius", s.radius);
    ReadField(fields, "gravity", s.gravity);
    ReadField(fields, "startScale", s.startScale);
    ReadField(fields, "endScale", s.endScale);
    ReadField(fields, "startAlpha", s.startAlpha);
    ReadField(fields, "endAlpha", s.endAlpha);
    ReadColor(fields, "color", s.color);
    ReadField(fields, "pixelsPerUnit", s.pixelsPerUnit);
    ReadField(fields, "looping", s.looping);
    ReadField(fields, "playOnAwake", s.playOnAwake);
    ReadField(fields, "additive", s.additive);
    system.SetSettings(std::move(s));
    int order = 0;
    if (ReadField(fields, "sortingOrder", order)) system.SetSortingOrder(order);
    ReadMaterial(fields, system);
}

void LoadBoxCollider(BoxCollider& box, const json& fields, const TemplateContext&) {
    Vector3 v = box.center();
    ReadVector3(fields, "center", v);
    box.SetCenter(v);
    // v is reused, so the size must be loaded into it first; otherwise a missing or short "size"
    // would take over the centre's numbers.
    v = box.size();
    ReadVector3(fields, "size", v);
    box.SetSize(v);
    std::string layer;
    if (ReadField(fields, "layer", layer)) box.SetLayer(std::move(layer));
}

}  // namespace

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<SpriteRenderer>("SpriteRenderer", LoadSprite);
    registry.Register<QuadMesh>("QuadMesh", LoadQuadMesh);
    registry.Register<Camera>("Camera", LoadCamera);
    registry.Register<ParticleSystem>("ParticleSystem", LoadParticles);
    registry.Register<BoxCollider>("BoxCollider", LoadBoxCollider);
}

}  // namespace engine
