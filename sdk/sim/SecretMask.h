#pragma once

#include <string>
#include <string_view>

namespace sdk::sim {

// Keys, tokens and identifiers are never logged in the clear: the first two characters and
// "***". Values of four characters or fewer show nothing but "***", and an empty value shows
// "(empty)".
class SecretMask {
public:
    static std::string Mask(std::string_view secret);
};

}  // namespace sdk::sim
