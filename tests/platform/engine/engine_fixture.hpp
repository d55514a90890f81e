#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace engine::testing {

/// What recording components saw, in order: "<object>:<event>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes every life-cycle call of its object into the journal.
class Probe : public Component {
public:
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& event) { Journal().push_back(name() + ":" + event); }
};

/// A fresh engine with its own data folder and one running scene, for every test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("tavern_engine_") + test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(folder_);
        engine_ = std::make_unique<Engine>(folder_ / "data");
        scene_ = &engine_->CreateScene("Test");
        Journal().clear();
    }
    ~EngineTest() override {
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }

    /// Writes `text` to a file under the test's folder and returns its path.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder_ / "assets" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path assetsFolder() const { return folder_ / "assets"; }

    /// The journal entries that contain `part`.
    static std::vector<std::string> JournalWith(const std::string& part) {
        std::vector<std::string> found;
        for (const auto& line : Journal()) {
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

}  // namespace engine::testing
