#pragma once

#include <memory>
#include <optional>

#include "engine/backend/BlendMode.h"
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/ClipPlane.h"
#include "engine/render/ColorF.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Something the WorldRenderer draws: it has world bounds (for culling), a sorting order (the
// tie-break after depth) and a material.
//
// Materials: sharedMaterial() is what the renderer draws with. material() gives the
// renderer a copy of its own the first time it is called (Clone of the shared one, or a new
// default material when there is none) and assigns it, so changing it never touches the
// original that other renderers share; later calls return that same copy.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> material();

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual Bounds bounds() const = 0;
    // Called by WorldRenderer for each camera that sees the bounds.
    virtual void Render(const RenderContext& context) = 0;

protected:
    // What the material does to a quad of colour `base`.
    struct Look {
        ColorF tint;
        std::optional<ClipPlane> clip;
        float dissolve = 1.0f;  // 1 whole ... 0 gone
        BlendMode blend = BlendMode::Alpha;
    };
    Look MaterialLook(ColorF base, BlendMode blend) const;

private:
    std::shared_ptr<Material> _material;
    bool _ownsInstance = false;
    int _sortingOrder = 0;
};

}  // namespace engine
