// Resolution failures name the type (and identifier) that could not be handed out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/di/container.hpp"

namespace di_test {

// These types are kept out of the unnamed namespace below because the expected messages spell out
// their full names, such as di_test::Missing.
struct Missing {};
struct Feature {};
struct Config {};

// A needs B needs A: made lazily, the cycle is caught instead of recursing forever.
struct CycleB;
// The constructor takes CycleB by reference, so the forward declaration is enough to break the
// circular definition in the source.
struct CycleA {
    using Inject = di::Deps<CycleB>;
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    using Inject = di::Deps<CycleA>;
    explicit CycleB(CycleA&) {}
};

// Bound in the test although its dependency is not, so the error has to name Missing, the type
// actually lacking, and not NeedsMissing.
struct NeedsMissing {
    using Inject = di::Deps<Missing>;
    explicit NeedsMissing(Missing&) {}
};

namespace {

struct ErrorCase {
    const char* name;
    // Performs the one request that has to fail, on a container prepared the same way for each
    // case.
    std::function<void(di::Container&)> act;
    std::string message;
};

class ResolveErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ResolveErrorTest, NamesTheType) {
    // Binding a const object is what makes the binding read-only.
    const Config config;
    di::Container container;
    // Two bindings of one type are accepted here; the ambiguity is an error only when a single
    // Feature is requested.
    container.Bind<Feature>().AsSingle();
    container.Bind<Feature>().AsSingle();
    container.Bind<Config>().FromInstance(config);
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    container.Bind<NeedsMissing>().AsSingle();

    // A plain EXPECT_THROW would not give access to the message, which is the point of these
    // cases.
    try {
        GetParam().act(container);
        FAIL() << "expected a ResolveError";
    } catch (const di::ResolveError& error) {
        // The expected side is a std::string, so this compares text and not the addresses of two
        // character arrays.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveErrorTest,
    ::testing::Values(
        ErrorCase{"Unbound", [](di::Container& c) { c.Resolve<Missing>(); },
                  "No binding for di_test::Missing"},
        ErrorCase{"UnboundIdentifier", [](di::Container& c) { c.Resolve<Missing>("OutPoint"); },
                  "No binding for di_test::Missing with identifier \"OutPoint\""},
        ErrorCase{"UnboundRuntimeKey",
                  [](di::Container& c) { c.ResolveAs<Feature>(di::TypeId::Of<Missing>()); },
                  "No binding for di_test::Missing"},
        ErrorCase{"UnboundDependency", [](di::Container& c) { c.Resolve<NeedsMissing>(); },
                  "No binding for di_test::Missing"},
        ErrorCase{"Ambiguous", [](di::Container& c) { c.Resolve<Feature>(); },
                  "2 bindings match di_test::Feature; resolve them as a list"},
        ErrorCase{"ReadOnly", [](di::Container& c) { c.Resolve<Config>(); },
                  "di_test::Config is bound read-only; resolve it as const"},
        ErrorCase{"Cycle", [](di::Container& c) { c.Resolve<CycleA>(); },
                  "Circular dependency while creating di_test::CycleA"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// With nothing bound at either level, a single request throws while a list request just comes back
// empty.
TEST(ResolveErrorParentTest, MissingInChildAndParentIsAnError) {
    di::Container project;
    di::Container scene(&project);
    EXPECT_THROW(scene.Resolve<Missing>(), di::ResolveError);
    EXPECT_TRUE(scene.ResolveAll<Missing>().empty());
}

}  // namespace
}  // namespace di_test
