#pragma once

namespace engine {

/// The size of the (virtual) screen in pixels; cameras project onto it.
struct Screen {
    int width = 1080;
    int height = 1920;
};

}  // namespace engine
