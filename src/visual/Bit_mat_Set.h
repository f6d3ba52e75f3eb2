#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace Tezmo {

// Feeds a clip plane through this object to the materials of the bound renderers: every frame
// "_o_position" = (world position, 0) and "_clip_dir" = (world up, 0).
//
// Template fields ("Bit_mat_Set"): "skinmeshs" (list of node paths that carry a sprite).
class Bit_mat_Set : public engine::Component {
public:
    static constexpr const char* kPosition = "_o_position";
    static constexpr const char* kDirection = "_clip_dir";

    std::vector<engine::Ref<engine::SpriteRenderer>> skinmeshs;
    std::vector<std::shared_ptr<engine::Material>> materials;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tezmo
