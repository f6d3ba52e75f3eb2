#pragma once

namespace Tezmo {

struct ChainParam;

// A chain that acts each time a blow lands.
class IEndChain {
public:
    virtual ~IEndChain() = default;
    virtual void EndChain(ChainParam& param) = 0;
};

}  // namespace Tezmo
