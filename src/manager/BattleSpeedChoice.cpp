#include "manager/BattleSpeedChoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GamePrefs.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"

namespace Tezmo {

namespace {

constexpr std::array<int, 3> kOfferedPercents{100, 150, 200};

bool IsOffered(int percent) {
    return std::find(kOfferedPercents.begin(), kOfferedPercents.end(), percent) !=
           kOfferedPercents.end();
}

}  // namespace

std::span<const int> BattleSpeedChoice::All() {
    return kOfferedPercents;
}

int BattleSpeedChoice::Stored() {
    if (!GamePrefs::Has(PrefKeys::GameSpeedPercent)) return Normal;
    const int stored = GamePrefs::Get(PrefKeys::GameSpeedPercent);
    if (IsOffered(stored)) return stored;
    engine::Log::Warning("game speed: the stored {} % is not offered; battles run at {} %", stored,
                         Normal);
    return Normal;
}

int BattleSpeedChoice::Current() {
    return static_cast<int>(std::lround(GameFacade::Instance().GameSpeed().BattleSpeed() * 100.0f));
}

int BattleSpeedChoice::Next(int percent) {
    const auto at = std::find(kOfferedPercents.begin(), kOfferedPercents.end(), percent);
    if (at == kOfferedPercents.end() || at + 1 == kOfferedPercents.end())
        return kOfferedPercents.front();
    return *(at + 1);
}

std::string BattleSpeedChoice::Label(int percent) {
    std::string number = std::to_string(percent / 100);
    if (percent % 100 != 0) {
        std::string fraction = std::to_string(percent % 100);
        if (fraction.size() < 2) fraction.insert(0, "0");
        while (fraction.back() == '0')
            fraction.pop_back();
        number += "." + fraction;
    }
    return number + "×";
}

bool BattleSpeedChoice::Apply(int percent) {
    if (!IsOffered(percent)) {
        engine::Log::Warning("game speed: {} % is not offered", percent);
        return false;
    }
    GameFacade::Instance().GameSpeed().SetBattleSpeed(static_cast<float>(percent) / 100.0f);
    return true;
}

bool BattleSpeedChoice::Choose(int percent) {
    if (!Apply(percent)) return false;
    GamePrefs::Set(PrefKeys::GameSpeedPercent, percent);
    return true;
}

}  // namespace Tezmo
