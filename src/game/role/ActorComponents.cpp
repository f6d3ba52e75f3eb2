/*
 * Ties the component names used in templates to C++ types and, for some of them, to a loader that
 * copies JSON fields into the component. Nodes are looked up through the template context and
 * plain values through ReadField. Registering only hands the loaders to the shared registry; no
 * component is filled at that point.
 */
#include "game/role/ActorComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/role/ArmorWidget.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/SuperMan.h"
#include "game/role/Weapon/BlashBullet.h"
#include "game/role/Weapon/Bullet.h"
#include "game/role/Weapon/Firepower.h"
#include "game/role/Weapon/Fist.h"
#include "game/role/Weapon/Flamethrower.h"
#include "game/role/Weapon/Gun.h"
#include "game/role/Weapon/PerBullet.h"

namespace Tezmo {

namespace {

using engine::TemplateContext;
using nlohmann::json;

void load_super_man(SuperMan& hero, const json& fields, const TemplateContext& context) {
    // Set only when the lookup yields a node, so a failed lookup leaves the hero's stab node as it
    // was.
    if (engine::GameObject* stab = context.Node(fields, "_stabNode")) hero.SetStabNode(stab);
}

void load_man_body(ManBody& body, const json& fields, const TemplateContext& context) {
    body.SetPoints(context.Node(fields, "_top"), context.Node(fields, "_body"),
                   context.Node(fields, "_lShoot"), context.Node(fields, "_rShoot"));
}

void load_armor_widget(ArmorWidget& widget, const json& fields, const TemplateContext&) {
    engine::ReadField(fields, "Armor", widget.Armor);
    int times = 0;
    // SetTimes takes 0 or less as used up: it would report the loss of the armour and destroy the
    // widget while it is still being loaded, so such values are held back here.
    if (engine::ReadField(fields, "_times", times) && times > 0) widget.SetTimes(times);
}

void load_per_bullet(PerBullet& bullet, const json& fields, const TemplateContext&) {
    engine::ReadField(fields, "_per", bullet._per);
}

}  // namespace

void RegisterActorComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string has to match the name in the templates, so renaming a class must not change it.
    registry.Register<SuperMan>("SuperMan", load_super_man);
    registry.Register<Monster>("Monster");
    registry.Register<ManBody>("ManBody", load_man_body);
    registry.Register<ArmorWidget>("ArmorWidget", load_armor_widget);
    registry.Register<Fist>("Fist");
    registry.Register<Flamethrower>("Flamethrower");
    registry.Register<Firepower>("Firepower");
    registry.Register<Gun>("Gun");
    registry.Register<Bullet>("Bullet");
    registry.Register<BlashBullet>("BlashBullet");
    registry.Register<PerBullet>("PerBullet", load_per_bullet);
}

}  // namespace Tezmo
