#pragma once

#include "platform/engine/asset.hpp"

// Configuration asset naming a worker specialisation.
class SpecializationType : public engine::Asset {};
