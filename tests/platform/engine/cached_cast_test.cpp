/*
 * Compares the remembering cast with the language's own dynamic_cast over plain, multiple and
 * virtual inheritance. One test asks the same questions twice, the other asks about two objects of
 * one type and about null.
 */
#include "platform/engine/cached_cast.hpp"

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
};
// Has its own virtual function and data, so it takes up room ahead of Base in Mixed.
struct Other {
    virtual ~Other() = default;
    int payload = 0;
};
struct Plain : Base {};
// Base is not the first subobject here, so a cast must move the pointer.
struct Mixed : Other, Base {};
// With a virtual base, the distance from Base to the whole object depends on the complete type, so
// no fixed offset per pair of static types would do.
struct Diamond : virtual Base {};
struct Joined : Diamond, Other {};

TEST(CachedCastTest, AnswersAsDynamicCastDoesAndKeepsAnsweringSo) {
    Plain plain;
    Mixed mixed;
    Joined joined;
    // The second pass repeats each question, including those answered with null, such as Plain to
    // Other.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first ask" : "remembered");
        Base* bases[] = {&plain, &mixed, &joined};
        for (Base* base : bases) {
            EXPECT_EQ(engine::CachedCast<Other>(base), dynamic_cast<Other*>(base));
            EXPECT_EQ(engine::CachedCast<Mixed>(base), dynamic_cast<Mixed*>(base));
            EXPECT_EQ(engine::CachedCast<Joined>(base), dynamic_cast<Joined*>(base));
            EXPECT_EQ(engine::CachedCast<const Base>(static_cast<const Base*>(base)), base);
        }
        // A sideways cast: neither type derives from the other, so only the complete object links
        // them.
        EXPECT_EQ(engine::CachedCast<Base>(static_cast<Other*>(&mixed)),
                  static_cast<Base*>(&mixed));
        EXPECT_EQ(engine::CachedCast<Base>(static_cast<Other*>(&joined)),
                  static_cast<Base*>(&joined));
    }
}

TEST(CachedCastTest, AnswerBelongsToTheObjectAskedAbout) {
    // Two objects of one type: the remembered offset is applied to each one's own address.
    Mixed first;
    Mixed second;
    Base* a = &first;
    Base* b = &second;
    EXPECT_EQ(engine::CachedCast<Other>(a), static_cast<Other*>(&first));
    EXPECT_EQ(engine::CachedCast<Other>(b), static_cast<Other*>(&second));
    EXPECT_EQ(engine::CachedCast<Other>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
