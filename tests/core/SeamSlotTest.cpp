// Installing a seam's implementation: the default on first use, Set handing
// back what it replaced, and the scoped helper putting it back.
#include "core/SeamSlot.h"

#include <gtest/gtest.h>

#include "core/SingletonRegistry.h"
#include "support/ScopedSeam.h"

#include <memory>
#include <string>

namespace
{
// The interface the slot is tried with. Its destructor is virtual because a Double is owned, and
// deleted, through a pointer to Greeting.
class Greeting
{
public:
    virtual ~Greeting() = default;
    virtual std::string Say() const { return "default"; }
    static std::unique_ptr<Greeting> MakeDefault() { return std::make_unique<Greeting>(); }
};

class Double : public Greeting
{
public:
    explicit Double(std::string text) : _text(std::move(text)) {}
    std::string Say() const override { return _text; }

private:
    std::string _text;
};
} // namespace

TEST(SeamSlotTest, SetReturnsWhatItReplacedAndNullPutsTheDefaultBack)
{
    // Expects an untouched slot, and makes sure the default exists before it is replaced.
    EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "default");
    std::unique_ptr<Greeting> previous = SeamSlot<Greeting>::Set(std::make_unique<Double>("first"));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->Say(), "default");
    EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "first");

    // The assignment deletes the default held so far and takes over the "first" double.
    previous = SeamSlot<Greeting>::Set(nullptr);
    EXPECT_EQ(previous->Say(), "first");
    EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "default");
}

TEST(SeamSlotTest, ScopesNestAndTheResetBetweenTestsDropsADouble)
{
    {
        testsupport::ScopedSeam<Greeting, Double> outer("outer");
        {
            // Scopes must end in reverse order, as nested blocks do: the inner one puts back
            // "outer", then the outer one puts back the default.
            testsupport::ScopedSeam<Greeting, Double> inner("inner");
            EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "inner");
            EXPECT_EQ(inner->Say(), "inner");
        }
        EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "outer");
    }
    EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "default");

    // No scoped helper here, so nothing restores the default until ResetAll.
    SeamSlot<Greeting>::Set(std::make_unique<Double>("forgotten"));
    SingletonRegistry::ResetAll();
    EXPECT_EQ(SeamSlot<Greeting>::Get().Say(), "default");
}
