#include "platform/engine/asset.hpp"

namespace engine {

void Asset::Fields(FieldVisitor&) {}

}  // namespace engine
