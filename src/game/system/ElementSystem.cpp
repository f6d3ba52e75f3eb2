/*
 * Lends out the board's bricks from one pool per colour and takes them back. GetPiece gives the
 * brick its pool and colour, and ReturnObject reads the colour off the brick to choose the pool,
 * so the colour carried at that moment decides where it goes. The constructor alone fills the map,
 * so after Release each GetPiece call logs a warning and returns null.
 */
#include "game/system/ElementSystem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/Piece.h"
#include "third/GamePool.h"

namespace Tezmo {

namespace {
constexpr ColorType kBrickColors[] = {ColorType::Red, ColorType::Yellow, ColorType::Blue,
                                      ColorType::Green, ColorType::Purple};
}  // namespace

// Size 0 means nothing is pre-filled; bricks are made when first asked for.
ElementSystem::ElementSystem() {
    for (const ColorType color : kBrickColors) {
        _piecesPool[color] = std::make_unique<GamePool>(TemplateOf(color), 0);
    }
}

ElementSystem::~ElementSystem() = default;

std::string ElementSystem::TemplateOf(ColorType colorType) {
    return "piece/" + std::string(NameOf(colorType));
}

Piece* ElementSystem::GetPiece(ColorType colorType) {
    const auto it = _piecesPool.find(colorType);
    if (it == _piecesPool.end()) {
        engine::Log::Warning("ElementSystem: no brick pool for colour {}", NameOf(colorType));
        return nullptr;
    }
    GamePool& pool = *it->second;
    engine::GameObject* obj = pool.GetObject();
    if (!obj) return nullptr;
    auto* piece = obj->GetComponent<Piece>();
    if (!piece) {
        engine::Log::Error("ElementSystem: template {} has no Piece", TemplateOf(colorType));
        // Hands the unusable object back so that it does not stay out with nobody holding it.
        pool.ReturnObject(obj);
        return nullptr;
    }
    // The brick keeps a plain pointer; the pool's address stays fixed until Release clears the
    // map.
    piece->Init(&pool);
    piece->SetColor(colorType);
    return piece;
}

// Null is ignored silently; an object without a Piece, or of a colour without a pool, is logged
// and left as it is.
void ElementSystem::ReturnObject(engine::GameObject* obj) {
    if (!obj) return;
    const auto* piece = obj->GetComponent<Piece>();
    if (!piece) {
        engine::Log::Warning("ElementSystem: {} is not a brick", obj->name());
        return;
    }
    const auto it = _piecesPool.find(piece->GetColorType());
    if (it == _piecesPool.end()) {
        engine::Log::Warning("ElementSystem: no brick pool for colour {}",
                             NameOf(piece->GetColorType()));
        return;
    }
    it->second->ReturnObject(obj);
}

void ElementSystem::Release() {
    for (auto& [color, pool] : _piecesPool) {
        pool->Release();
        // The pool's node goes with it, so a battle leaves no empty pool nodes behind.
        if (engine::GameObject* container = pool->Container()) {
            engine::GameObject::Destroy(container);
        }
    }
    _piecesPool.clear();
}

const GamePool* ElementSystem::Pool(ColorType colorType) const {
    const auto it = _piecesPool.find(colorType);
    return it == _piecesPool.end() ? nullptr : it->second.get();
}

}  // namespace Tezmo
