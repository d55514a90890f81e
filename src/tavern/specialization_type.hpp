#pragma once

#include <string>

#include "tavern/scriptable_info.hpp"

// Configuration asset naming a worker specialisation.
class SpecializationType : public ScriptableInfo {
public:
    std::string Prefix() const override { return "spec"; }
};
