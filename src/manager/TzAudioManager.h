#pragma once

#include <string_view>

#include "manager/IGameManager.h"

namespace Tezmo {

class TzAudioManager : public IGameManager {
public:
    void PlayMusic(std::string_view clip, float volume) {}
    void StopMusic() {}
};

}  // namespace Tezmo
