/*
 * Checks what a SceneEvent delivers when it is invoked: the calls stored as data on the event,
 * which reach a component as messages, and the listeners added from code. In the first test both
 * kinds append to one list of strings, so a single comparison covers the arguments and their
 * order. Describe turns the type-erased argument into text that names its type as well as its
 * value. The second test destroys a call's target and then invokes the event.
 */
#include <gtest/gtest.h>

#include <any>

#include "platform/ui/scene_event.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class SceneEventTest : public UiTest {};

// The pointer form of std::any_cast gives null unless the stored type matches exactly, so an int
// is not read as a float and the order of the checks does not matter.
std::string Describe(const std::any& value) {
    if (!value.has_value())
        return "none";
    if (const int* i = std::any_cast<int>(&value))
        return "int " + std::to_string(*i);
    if (const float* f = std::any_cast<float>(&value))
        return "float " + std::to_string(*f);
    if (const bool* b = std::any_cast<bool>(&value))
        return *b ? "bool true" : "bool false";
    if (const auto* s = std::any_cast<std::string>(&value))
        return "text " + *s;
    // The stored value is itself a pointer, so the cast gives a pointer to a pointer. A
    // GameObject* stored under its own type would end up as "other".
    if (auto* const* o = std::any_cast<engine::Object*>(&value))
        return "object " + (*o)->name();
    return "other";
}

TEST_F(SceneEventTest, WiredCallsPassTheirArgumentThenCodeListenersRun) {
    using Mode = SceneEventCall::Argument;
    engine::GameObject& receiver = scene().CreateGameObject("Receiver");
    std::vector<std::string> heard;
    auto& component = receiver.AddComponent<RectTransform>();
    component.AddMessageHandler("Take",
                                [&](const std::any& value) { heard.push_back(Describe(value)); });

    SceneFloatEvent event;
    struct Case {
        Mode mode;
        const char* expected;
    };
    const Case cases[] = {{Mode::None, "none"},
                          {Mode::Int, "int 3"},
                          {Mode::Float, "float 0.250000"},
                          {Mode::Bool, "bool true"},
                          {Mode::Text, "text hello"},
                          {Mode::Object, "object Receiver"},
                          {Mode::Dynamic, "float 0.750000"}};
    for (const Case& c : cases) {
        SceneEventCall call;
        call.Target = engine::WeakRef<engine::GameObject>(&receiver);
        call.Message = "Take";
        // All five arguments are filled in for each call, so only the mode decides which one
        // arrives. Dynamic ignores the stored 0.25 and passes on the 0.75 given to Invoke.
        call.Mode = c.mode;
        call.IntArgument = 3;
        call.FloatArgument = 0.25f;
        call.BoolArgument = true;
        call.TextArgument = "hello";
        call.ObjectArgument = engine::WeakRef<engine::Object>(&receiver);
        event.Calls.push_back(call);
    }
    event.AddListener([&](float value) { heard.push_back("listener " + std::to_string(value)); });
    event.Invoke(0.75f);

    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.emplace_back(c.expected);
    expected.emplace_back("listener 0.750000");
    EXPECT_EQ(heard, expected);
}

TEST_F(SceneEventTest, ACallWhoseObjectIsGoneIsSkipped) {
    engine::GameObject& receiver = scene().CreateGameObject("Receiver");
    SceneEvent event;
    SceneEventCall call;
    call.Target = engine::WeakRef<engine::GameObject>(&receiver);
    call.Message = "Take";
    event.Calls.push_back(call);
    int listened = 0;
    event.AddListener([&] { ++listened; });
    // From here on the event knows the object only through its WeakRef, and `receiver` must not be
    // used again.
    engine::Destroy(receiver);
    Frame();
    event.Invoke();
    // A lost target drops that one call, not the rest of the event.
    EXPECT_EQ(listened, 1);
}

}  // namespace
}  // namespace ui::testing
