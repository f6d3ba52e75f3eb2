#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the components of the actor and bullet templates:
// "SuperMan" (_stabNode: node path), "Monster", "ManBody" (_top, _body, _lShoot, _rShoot:
// node paths), "ArmorWidget" (Armor, _times), the weapons "Fist", "Flamethrower", "Firepower",
// "Gun", and the bullets "Bullet", "BlashBullet", "PerBullet" (_per). Call once at start-up,
// before the first template is built.
void RegisterActorComponents();

}  // namespace Tezmo
