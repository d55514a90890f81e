#pragma once

// The uses of a rewarded ad.
enum class ProvideAdType { RewardItem = 0, RewardAFKBonus = 1, RewardDungeonBonus = 2 };
