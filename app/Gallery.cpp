/*
 * Builds a contact sheet of the game's art and saves it as one picture. WriteGallery first
 * collects the entries, textures before templates, because their number sets the sheet's height
 * and so the size of the headless backend. It then draws each entry as a tile with a picture and a
 * label, and saves the result. An entry whose picture can't be found or loaded still gets its tile
 * and label.
 */
#include "Gallery.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace host {

namespace {

// Sizes are in pixels. Eight cells of 240 make a sheet 1920 wide, and a row is 280 high: the cell
// plus its label strip.
constexpr int kColumns = 8;
constexpr int kCell = 240;
constexpr int kPicture = 200;
constexpr int kLabel = 40;
constexpr engine::Color kSheet{40, 36, 56, 255};
constexpr engine::Color kTile{58, 52, 80, 255};

struct Entry {
    std::string name;                              // what the label says
    std::optional<std::filesystem::path> picture;  // the file drawn, if any
};

// Searches all levels below `dir`; a missing directory gives an empty list. Extensions are
// compared exactly, with the dot and in the same letter case.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<const char*> extensions) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (!item.is_regular_file()) continue;
        const auto ext = item.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) {
            files.push_back(item.path());
        }
    }
    // Directory iteration has no set order, so sorting keeps the tiles in the same places from run
    // to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives the label for a file: <root>/Texture/ui/coin.svg becomes "Texture/ui/coin", with forward
// slashes on any platform.
std::string WithoutExtension(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto relative = std::filesystem::relative(file, root);
    relative.replace_extension();
    return relative.generic_string();
}

// Tries .svg before .png, so the vector file wins when both exist.
std::optional<std::filesystem::path> TextureFile(const std::string& name) {
    for (const char* ext : {".svg", ".png"}) {
        if (auto file = engine::Paths::FindResource(name + ext)) return file;
    }
    return std::nullopt;
}

// The first picture a template's tree names (a sprite, an image or a particle texture).
std::optional<std::filesystem::path> FirstPicture(const nlohmann::json& node) {
    if (node.is_object()) {
        // A node's own keys come before its children, and "sprite" before "texture". A name that
        // leads to no file doesn't end the search.
        for (const char* key : {"sprite", "texture"}) {
            auto it = node.find(key);
            if (it != node.end() && it->is_string()) {
                if (auto file = TextureFile(it->get<std::string>())) return file;
            }
        }
        // Goes depth first. The JSON library keeps object keys sorted, so children are visited in
        // alphabetical order, not in the order they were written.
        for (const auto& [key, value] : node.items()) {
            if (auto found = FirstPicture(value)) return found;
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            if (auto found = FirstPicture(value)) return found;
        }
    }
    return std::nullopt;
}

std::vector<Entry> CollectEntries() {
    std::vector<Entry> entries;
    const auto& root = engine::Paths::ResourceRoot();
    for (const auto& file : FilesUnder(root / "Texture", {".svg", ".png"})) {
        entries.push_back({WithoutExtension(file, root), file});
    }
    for (const auto& file : FilesUnder(root / "Prefabs", {".json"})) {
        const auto text = engine::Paths::ReadFile(file);
        // With exceptions turned off, bad JSON comes back as a discarded value, so one broken
        // template loses only its picture and the sheet goes on.
        const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
        entries.push_back(
            {WithoutExtension(file, root), doc.is_discarded() ? std::nullopt : FirstPicture(doc)});
    }
    return entries;
}

// Scales the longer side to `box` and centres the shorter one. A 400 by 200 texture in a box of
// 200 is drawn 200 by 100, moved down by 50.
engine::RectF Fit(const engine::Texture& texture, float x, float y, float box) {
    const float scale = box / static_cast<float>(std::max(texture.Width(), texture.Height()));
    const float w = texture.Width() * scale;
    const float h = texture.Height() * scale;
    return {x + (box - w) / 2, y + (box - h) / 2, w, h};
}

void DrawEntry(engine::Backend& backend, const Entry& entry, int index) {
    engine::RenderDevice& device = backend.Device();
    // Index 10 lands in column 2 of row 1, so at x 480 and y 280.
    const float x = static_cast<float>((index % kColumns) * kCell);
    const float y = static_cast<float>((index / kColumns) * (kCell + kLabel));
    device.FillRect({x + 4, y + 4, kCell - 8.0f, kCell + kLabel - 8.0f}, kTile);
    const float margin = (kCell - kPicture) / 2.0f;
    if (entry.picture) {
        // Rasterise once at a size that fills the box, so the art is shown crisp.
        auto probe = device.LoadTexture(*entry.picture, 1.0f);
        if (probe) {
            // The first load only tells the natural size. A 50 by 25 picture is loaded again at
            // scale 4; one of 10 by 10 would need 20, stops at 8, and Fit enlarges it the rest of
            // the way.
            const float scale =
                kPicture / static_cast<float>(std::max(probe->Width(), probe->Height()));
            auto texture = device.LoadTexture(*entry.picture, std::clamp(scale, 0.05f, 8.0f));
            if (texture) device.Draw(*texture, Fit(*texture, x + margin, y + margin, kPicture));
        }
    }
    engine::TextStyle style;
    style.pixelSize = 15;
    style.wrapWidth = kCell - 12;
    style.align = engine::TextAlign::Center;
    auto label = backend.Text().Render(entry.name, style);
    if (label.texture) {
        device.Draw(*label.texture,
                    {x + 6, y + kCell - 8.0f, static_cast<float>(label.metrics.width),
                     static_cast<float>(label.metrics.height)});
    }
}

}  // namespace

int WriteGallery(const std::filesystem::path& file) {
    const std::vector<Entry> entries = CollectEntries();
    // Rounds up so that a part-filled last row counts: 17 entries give (17 + 7) / 8 = 3 rows.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    // At least one row, so the sheet has a height even with no entries.
    const int height = std::max(1, rows) * (kCell + kLabel);
    auto backend =
        engine::CreateBackend({.headless = true, .width = kColumns * kCell, .height = height});
    if (!backend) return 1;
    backend->Device().Clear(kSheet);
    for (size_t i = 0; i < entries.size(); ++i)
        DrawEntry(*backend, entries[i], static_cast<int>(i));
    backend->Device().Present();
    if (!backend->Device().SaveScreenshot(file)) return 1;
    engine::Log::Info("gallery: {} textures and templates written to {}", entries.size(),
                      file.string());
    return 0;
}

}  // namespace host
