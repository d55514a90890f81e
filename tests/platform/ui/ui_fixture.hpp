/*
 * Builds an engine with a canvas and an event system for each test, and gives tests the means to
 * place elements, step frames and record pointer events. UiTest owns the engine and the driver,
 * while its scene, canvas object and canvas are plain pointers to things that live inside the
 * engine. Recorders given the same journal write into one list, so a test can compare the order of
 * events across several objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_event_data.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"

namespace ui::testing {

/// Writes every pointer event it gets into a shared journal as "<object> <event>".
class Recorder : public engine::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // The journal is not owned and must outlive the component. Without one the handlers are still
    // there to receive events, but nothing is written.
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end drag"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }

private:
    void Note(const std::string& what) {
        if (journal_ != nullptr) {
            journal_->push_back(gameObject().name() + " " + what);
        }
    }
    std::vector<std::string>* journal_;
};

/// A fresh engine on a 1920x1080 screen with one running scene holding a root "Canvas"
/// (scale factor 1) and an EventSystem.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // GoogleTest constructs the fixture anew for each test, so the current test is known here
        // and its suite and name give the folder a name of its own.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("tavern_ui_") + test->test_suite_name() + "_" + test->name());
        engine_ = std::make_unique<engine::Engine>(folder_);
        engine_->screen() = {1920, 1080};
        scene_ = &engine_->CreateScene("Test");
        canvasObject_ = &scene_->CreateGameObject("Canvas");
        canvasObject_->AddComponent<RectTransform>();
        canvas_ = &canvasObject_->AddComponent<Canvas>();
        scene_->CreateGameObject("EventSystem").AddComponent<EventSystem>();
        driver_ = std::make_unique<UiDriver>(*engine_);
    }
    ~UiTest() override {
        // The engine was given this folder, so it is destroyed before the folder is removed.
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// An element centred at `center` (pixels from the parent's lower left) of `size`.
    engine::GameObject& Element(const std::string& name, engine::GameObject* parent,
                                glm::vec2 center, glm::vec2 size, bool graphic = true) {
        engine::GameObject& object = scene_->CreateGameObject(
            name, &(parent == nullptr ? *canvasObject_ : *parent).transform());
        auto& rect = object.AddComponent<RectTransform>();
        // With both anchors on the parent's lower left corner, sizeDelta is the size itself, and
        // the middle pivot makes the anchored position the centre. A centre of {100, 50} with size
        // {40, 20} covers x from 80 to 120 and y from 40 to 60.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(center);
        if (graphic) {
            object.AddComponent<Image>();
        }
        return object;
    }

    // The step is fixed, so results do not depend on how fast the test runs.
    void Frame() { engine_->Frame(1.0f / 60.0f); }

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return *scene_; }
    engine::GameObject& canvasObject() { return *canvasObject_; }
    Canvas& canvas() { return *canvas_; }
    UiDriver& driver() { return *driver_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    // These three point into the engine and are valid only until engine_ is reset.
    engine::Scene* scene_ = nullptr;
    engine::GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::unique_ptr<UiDriver> driver_;
};

}  // namespace ui::testing
