#pragma once

class PlayerEntity;
class UnitEntity;

// One use of an active ability in battle: the side that uses it and the unit it is aimed at.
struct ActivationParams {
    PlayerEntity* OwnerPlayer = nullptr;
    UnitEntity* Target = nullptr;
};
