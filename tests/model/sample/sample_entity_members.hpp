#pragma once

// Hand-written members of the sample entity class.
class SampleEntityMembers {
public:
    // The price amount, or the fallback when the entity has no price.
    double PriceOr(double fallback) const;
};
