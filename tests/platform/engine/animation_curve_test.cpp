/*
 * Checks how AnimationCurve computes values and stores keys. One table compares Evaluate at a
 * single time with a value worked out by hand, and a second test covers key order. The last test
 * loads a curve from a template file and reads it from an instantiated copy, so the field visitor,
 * the asset load and the component copy all have to carry the keys through.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine_fixture.hpp"
#include "platform/engine/animation_curve.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine::testing {
namespace {

struct CurveCase {
    const char* label;
    AnimationCurve curve;
    float time;
    float value;
};

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve bend({{0, 0, 0, 0}, {1, 1, 2, 2}, {2, 0, 0, 0}});
    // Ease in and out is 3s² - 2s³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. In the step case
    // the infinite outgoing tangent holds the left key's value, so 0.99 still gives 1 although the
    // next key is 5.
    const CurveCase cases[] = {
        {"linear, between", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"linear, before", AnimationCurve::Linear(0, 0, 2, 4), -1, 0},
        {"linear, after", AnimationCurve::Linear(0, 0, 2, 4), 3, 4},
        {"ease in and out, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in and out, half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
        // h00 * 0 + h10 * 0 + h01 * 1 + h11 * 1 * 2 at s = 0.5: 0.5 - 0.25.
        {"slope into a key", bend, 0.5f, 0.25f},
        {"on a key", bend, 1, 1},
        {"step", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1},
        {"no keys", AnimationCurve(), 0.5f, 0},
    };
    for (const CurveCase& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_NEAR(test.curve.Evaluate(test.time), test.value, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0);
    // AddKey returns the index the key ends up at: 0.5 falls between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey({0.5f, 20, 0, 0}), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 20);
    EXPECT_EQ(curve.length(), 3);
}

/// A component holding a curve, to read it the way editor fields are read.
class Attraction : public Component {
public:
    AnimationCurve curve;
    void Fields(FieldVisitor& visit) override { visit("curve", curve); }
};

using AnimationCurveFileTest = EngineTest;

TEST_F(AnimationCurveFileTest, CurveIsReadFromATemplateAndCopiedWithIt) {
    // The template names its component by this string, so the type is registered before the folder
    // is loaded.
    engine().componentTypes().Register<Attraction>("Attraction");
    WriteFile("effect.json", R"({"type": "Template", "id": "prefab.effect", "root": {
        "components": [{"type": "Attraction", "fields": {"curve": {"keys": [
            {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1},
            {"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}]}}}]}})");
    engine().assets().LoadFolder(assetsFolder());
    GameObject& copy = scene().Instantiate(*engine().assets().FindTemplate("prefab.effect"));

    const auto* attraction = copy.GetComponent<Attraction>();
    ASSERT_NE(attraction, nullptr);
    ASSERT_EQ(attraction->curve.length(), 2);
    // The file lists the later key first. With both slopes at 1 the curve is the line value =
    // time, so 0.5 gives 0.5 once the keys are sorted.
    EXPECT_NEAR(attraction->curve.Evaluate(0.5f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
