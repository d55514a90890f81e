#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/ecs/system.hpp"
#include "platform/ecs/systems.hpp"

namespace Storage::Testing {

// The systems loop in its four layers (Basic, Processing, Postprocessing, Late): every frame
// the execute phase of each layer in order, then the cleanup phase of each.
class SystemsLoop {
public:
    enum Layer { Basic, Processing, Postprocessing, Late };

    void Add(Layer layer, ecs::ISystem& system) { _layers[layer].Add(system); }
    void Frame() {
        for (ecs::Systems& layer : _layers) {
            layer.Execute();
        }
        for (ecs::Systems& layer : _layers) {
            layer.Cleanup();
        }
    }

private:
    std::array<ecs::Systems, 4> _layers;
};

// An execute or cleanup step made of a function.
class ExecuteStep : public ecs::IExecuteSystem {
public:
    explicit ExecuteStep(std::function<void()> step) : _step(std::move(step)) {}
    void Execute() override { _step(); }

private:
    std::function<void()> _step;
};

class CleanupStep : public ecs::ICleanupSystem {
public:
    explicit CleanupStep(std::function<void()> step) : _step(std::move(step)) {}
    void Cleanup() override { _step(); }

private:
    std::function<void()> _step;
};

}  // namespace Storage::Testing
