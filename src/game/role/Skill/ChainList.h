#pragma once

#include <memory>
#include <vector>

namespace Tezmo {

class IChain;

// The chains of an attack, in the order they were gained.
using ChainList = std::vector<std::shared_ptr<IChain>>;
// A shooter's own list, handed to its bullets as it stands: one gained or replaced while they
// fly is the one they run when they land.
using SharedChainList = std::shared_ptr<ChainList>;

}  // namespace Tezmo
