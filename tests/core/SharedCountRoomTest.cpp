#include "core/SharedCountRoom.h"

#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

namespace
{
class Counted final : public srd::SharedCountRoom
{
public:
    explicit Counted(int& destroyed) : _destroyed(destroyed) {}
    ~Counted() { ++_destroyed; }
    int value = 7;

private:
    int& _destroyed;
};
} // namespace

// The object ends with its last owner; the block (object and count) stays
// while a weak pointer still reads the count.
TEST(SharedCountRoom, AdoptedObjectEndsOnceWithItsLastOwner)
{
    int destroyed = 0;
    boost::shared_ptr<Counted> first = srd::AdoptShared(new Counted(destroyed));
    boost::shared_ptr<Counted> second = first;
    boost::shared_ptr<const void> asVoid = first;
    const boost::weak_ptr<Counted> watcher = first;
    EXPECT_EQ(first.use_count(), 3);
    EXPECT_EQ(second->value, 7);

    first.reset();
    second.reset();
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(watcher.expired());

    asVoid.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(watcher.expired());
    EXPECT_FALSE(watcher.lock());
}

// An object made with `new` and never adopted is deleted as any other.
TEST(SharedCountRoom, PlainOwnersStillWork)
{
    int destroyed = 0;
    delete new Counted(destroyed);
    boost::shared_ptr<Counted>(new Counted(destroyed)).reset();
    EXPECT_EQ(destroyed, 2);
}
