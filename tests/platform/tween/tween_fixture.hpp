#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/tween/tween_manager.hpp"
#include "tests/support/test_folder.hpp"

namespace tween::testing {

/// A fresh engine with one running scene and a tween manager on its frame hook.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        folder_ = std::filesystem::temp_directory_path() /
                  tavern::testing::TestFolderName("tavern_tween_");
        engine_ = std::make_unique<engine::Engine>(folder_);
        scene_ = &engine_->CreateScene("Test");
        tweens_ = std::make_unique<TweenManager>(*engine_);
    }
    ~TweenTest() override {
        tweens_.reset();
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return *scene_; }
    TweenManager& tweens() { return *tweens_; }
    void DropManager() { tweens_.reset(); }

    /// Runs `count` frames of `dt` seconds each.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine_->Frame(dt);
        }
    }

    /// A float tween on `value`.
    std::shared_ptr<ValueTween<float>> FloatTween(float& value, float end, float duration) {
        return tweens_->To<float>([&value] { return value; },
                                  [&value](const float& v) { value = v; }, end, duration);
    }

    /// What callbacks recorded, in order.
    std::vector<std::string> calls;
    std::function<void()> Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<TweenManager> tweens_;
};

}  // namespace tween::testing
