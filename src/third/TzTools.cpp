#include "third/TzTools.h"

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "third/Table/TableCell.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::CellStatus;
using Framework::Scripts::Table::TableCell;

std::optional<std::vector<int>> SplitIntegers(std::string_view content, char c) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        const size_t end = content.find(c, start);
        // On the last piece `end` is npos, and substr cuts the oversized count to what is left.
        // After a trailing separator `start` equals the size, which substr allows, giving an empty
        // piece.
        const std::string_view piece = content.substr(start, end - start);
        int value = 0;
        if (TableCell::ToWholeInt32(piece, value) != CellStatus::Ok) return std::nullopt;
        values.push_back(value);
        if (end == std::string_view::npos) return values;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::vector<int>> TzTools::ReadIntList(std::string_view content, char c) {
    return SplitIntegers(content, c);
}

std::optional<std::vector<std::pair<int, int>>> TzTools::ReadPointList(std::string_view content) {
    std::vector<std::pair<int, int>> points;
    if (content.empty()) return points;
    size_t start = 0;
    while (true) {
        const size_t end = content.find('#', start);
        const std::optional<std::vector<int>> pair =
            SplitIntegers(content.substr(start, end - start), ',');
        if (!pair || pair->size() != 2) return std::nullopt;
        points.emplace_back((*pair)[0], (*pair)[1]);
        if (end == std::string_view::npos) return points;
        start = end + 1;
    }
}

std::vector<int> TzTools::GetIntListByStr(std::string_view content, char c) {
    std::optional<std::vector<int>> values = SplitIntegers(content, c);
    if (!values) {
        engine::Log::Error(
            "TzTools.GetIntListByStr: \"{}\" is no list of integers separated by '{}'", content, c);
        return {};
    }
    return std::move(*values);
}

std::vector<std::pair<int, int>> TzTools::GetPointListByStr(std::string_view content) {
    std::optional<std::vector<std::pair<int, int>>> points = ReadPointList(content);
    if (!points) {
        engine::Log::Error(
            "TzTools.GetPointListByStr: \"{}\" is no list of x,y entries "
            "separated by '#'",
            content);
        return {};
    }
    return std::move(*points);
}

engine::GameObject* TzTools::TraverseAllObjects(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    engine::GameObject* found = root->name() == name ? root : nullptr;
    for (const auto& child : root->children()) {
        // Overwrites instead of returning early, so the whole subtree is walked and a later match
        // replaces an earlier one, the root included.
        if (engine::GameObject* inner = TraverseAllObjects(child.get(), name)) found = inner;
    }
    return found;
}

void TzTools::SetActive(engine::GameObject* node, bool active) {
    if (node) node->SetActive(active);
}

void TzTools::SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace Tezmo
