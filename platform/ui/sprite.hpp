#pragma once

#include "platform/engine/asset.hpp"

namespace ui {

/// An image asset that UI images and icons show; asset files refer to it by identifier.
class Sprite : public engine::Asset {};

}  // namespace ui
