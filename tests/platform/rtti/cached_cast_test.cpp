#include "platform/rtti/cached_cast.hpp"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <utility>

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Other {
    virtual ~Other() = default;
    int payload = 0;
};
struct Plain : Base {};
// Base is not the first subobject here, so a cast must move the pointer.
struct Mixed : Other, Base {};
struct Diamond : virtual Base {};
struct Joined : Diamond, Other {};

TEST(CachedCastTest, AnswersAsDynamicCastDoesAndKeepsAnsweringSo) {
    Plain plain;
    Mixed mixed;
    Joined joined;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first ask" : "remembered");
        Base* bases[] = {&plain, &mixed, &joined};
        for (Base* base : bases) {
            EXPECT_EQ(rtti::CachedCast<Other>(base), dynamic_cast<Other*>(base));
            EXPECT_EQ(rtti::CachedCast<Mixed>(base), dynamic_cast<Mixed*>(base));
            EXPECT_EQ(rtti::CachedCast<Joined>(base), dynamic_cast<Joined*>(base));
            EXPECT_EQ(rtti::CachedCast<const Base>(static_cast<const Base*>(base)), base);
        }
        EXPECT_EQ(rtti::CachedCast<Base>(static_cast<Other*>(&mixed)), static_cast<Base*>(&mixed));
        EXPECT_EQ(rtti::CachedCast<Base>(static_cast<Other*>(&joined)),
                  static_cast<Base*>(&joined));
    }
}

TEST(CachedCastTest, AnswerBelongsToTheObjectAskedAbout) {
    // Two objects of one type: the remembered offset is applied to each one's own address.
    Mixed first;
    Mixed second;
    Base* a = &first;
    Base* b = &second;
    EXPECT_EQ(rtti::CachedCast<Other>(a), static_cast<Other*>(&first));
    EXPECT_EQ(rtti::CachedCast<Other>(b), static_cast<Other*>(&second));
    EXPECT_EQ(rtti::CachedCast<Other>(static_cast<Base*>(nullptr)), nullptr);
}

// Many classes, more than the answers kept in front of the rest, so that some share a place
// there; their Base sits at offsets of their own.
template <int Size>
struct Padding {
    std::array<int, Size> ints{};
};
template <int N>
struct Numbered : Other, Padding<N % 4 + 1>, Base {};

template <int... N>
void AskAboutMany(std::integer_sequence<int, N...>) {
    std::tuple<Numbered<N>...> objects;
    const std::array<Other*, sizeof...(N)> others = {static_cast<Other*>(&std::get<N>(objects))...};
    for (int pass = 0; pass < 3; ++pass) {
        for (Other* other : others) {
            ASSERT_EQ(rtti::CachedCast<Base>(other), dynamic_cast<Base*>(other)) << pass;
            Base* base = dynamic_cast<Base*>(other);
            ASSERT_EQ(rtti::CachedCast<Other>(base), other) << pass;
        }
    }
}

TEST(CachedCastTest, KeepsAnsweringRightForMoreClassesThanItKeepsInFront) {
    AskAboutMany(std::make_integer_sequence<int, 40>());
}

}  // namespace
