#pragma once

#include <vector>

#include "gen/forward.hpp"

namespace Sample {

// Hand-written members of the sample TeamComponent record.
class TeamMembers {
public:
    bool IsAvailable() const;
    // Members by ascending creation index.
    std::vector<SampleEntity*> AsList() const;
};

}  // namespace Sample
