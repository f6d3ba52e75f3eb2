#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

// Shared materials by resource path: "Material/atk" is resources/Material/atk.json. Each is
// read once and then served from the cache, a miss included (null, logged once). The
// materials handed out are the shared originals: change a Clone, not them.
class MaterialLibrary {
public:
    static MaterialLibrary& Instance();

    std::shared_ptr<Material> Load(std::string_view path);
    void Clear() { _materials.clear(); }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
};

}  // namespace engine
