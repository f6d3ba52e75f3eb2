#pragma once

namespace Tezmo {

struct ChainParam;

// A chain that acts once when a skill fires.
class IStartChain {
public:
    virtual ~IStartChain() = default;
    virtual void StartChain(ChainParam& param) = 0;
};

}  // namespace Tezmo
