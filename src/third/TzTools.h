#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tezmo {

// Small static helpers shared across the game.
class TzTools {
public:
    // The integers of `content` split on `c`, in order. A piece that is empty or no decimal
    // integer makes the whole list malformed: that is logged and the result is empty.
    static std::vector<int> GetIntListByStr(std::string_view content, char c);

    // The entries of a point list "x,y#x,y#...", each as (first, second) in the order written.
    // An empty text is an empty list; a malformed one is logged and gives an empty list.
    static std::vector<std::pair<int, int>> GetPointListByStr(std::string_view content);

    // The same two readings without a log line: nothing when the text is malformed.
    static std::optional<std::vector<int>> ReadIntList(std::string_view content, char c);
    static std::optional<std::vector<std::pair<int, int>>> ReadPointList(std::string_view content);

    // Walks the subtree of `root` (root included) depth first, children in order, and gives
    // the last node of that walk named `name`, or null. So of two nested nodes of one name
    // the inner one wins.
    static engine::GameObject* TraverseAllObjects(engine::GameObject* root, std::string_view name);

    // Shows or hides the node (or the component's node); a null one is left alone, so a view
    // whose template lacks an element still works.
    static void SetActive(engine::GameObject* node, bool active);
    static void SetActive(engine::Component* component, bool active);
};

}  // namespace Tezmo
