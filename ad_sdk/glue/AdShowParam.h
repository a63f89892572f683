#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmora::scripts::DataStruct {

// Which placement asks for an ad, and the providers it must not come from.
struct AdShowParam {
    // The placement ("goHome", "ClassicGameEnd"...); none for a placement without a name.
    std::optional<std::string> AdScene;
    std::vector<std::string> exclude;
};

}  // namespace Velmora::scripts::DataStruct
