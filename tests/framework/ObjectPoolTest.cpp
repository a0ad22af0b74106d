// The plain-object pool: last released first out, a capacity that drops the surplus, its counts and
// its two actions.
#include "framework/ObjectPool.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin;

namespace {

// Carries marks left by the pool's actions, so a test can see which ran on it and in what order.
struct Element {
    int uses = 0;
    std::string log;
};

TEST(ObjectPool, TheElementReleasedLastComesOutFirstAndAnEmptyPoolMakesANewOne) {
    ObjectPool<Element> pool(nullptr, nullptr, 4);
    auto a = pool.Get(), b = pool.Get();
    // Get hands over ownership, and Release takes it back by move. The raw addresses are kept to
    // recognise the elements once a and b are empty.
    Element *first = a.get(), *second = b.get();
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    // The returned owner is a temporary that deletes its element at the end of the statement.
    // After these two reads nothing waits in the pool, though CountAll still says 2.
    EXPECT_EQ(pool.Get().get(), second);
    EXPECT_EQ(pool.Get().get(), first);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.CountAll(), 3) << "nothing waited: a new element";
}

TEST(ObjectPool, CountsFollowGetsReleasesAndDrops) {
    struct Case {
        int capacity, taken, released;
        int all, active, inactive;
    };
    // The second case traced: three are made and three released into room for two, so two wait,
    // one is dropped, and active is 3 - 2 = 1. With capacity 0 both released elements are dropped
    // and stay counted as active.
    for (const Case& c :
         {Case{4, 3, 2, 3, 1, 2}, Case{2, 3, 3, 3, 1, 2}, Case{0, 2, 2, 2, 2, 0}, Case{4, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", " + std::to_string(c.taken) + " taken, " +
                     std::to_string(c.released) + " released");
        ObjectPool<Element> pool(nullptr, nullptr, c.capacity);
        std::vector<std::unique_ptr<Element>> out;
        for (int i = 0; i < c.taken; ++i)
            out.push_back(pool.Get());
        for (int i = 0; i < c.released; ++i)
            pool.Release(std::move(out[static_cast<std::size_t>(i)]));
        EXPECT_EQ(pool.CountAll(), c.all);
        EXPECT_EQ(pool.CountInactive(), c.inactive);
        // A dropped element stays counted among the active ones.
        EXPECT_EQ(pool.CountActive(), c.active);
    }
}

TEST(ObjectPool, AFullPoolRunsTheReleaseActionThenDropsTheElement) {
    int released = 0;
    ObjectPool<Element> pool(
        nullptr, [&released](Element&) { ++released; }, 1);
    auto kept = pool.Get(), dropped = pool.Get();
    Element* keptAt = kept.get();
    pool.Release(std::move(kept));
    pool.Release(std::move(dropped));
    // The action ran for the surplus element too, so it must not assume that the element will be
    // used again.
    EXPECT_EQ(released, 2);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get().get(), keptAt);
}

TEST(ObjectPool, TheGetActionRunsOnNewAndRecycledElementsTheReleaseActionOnEveryRelease) {
    ObjectPool<Element> pool([](Element& e) { ++e.uses, e.log += "g"; }, [](Element& e) { e.log += "r"; }, 4);
    auto element = pool.Get();
    EXPECT_EQ(element->log, "g");
    Element* at = element.get();
    pool.Release(std::move(element));
    element = pool.Get();
    ASSERT_EQ(element.get(), at);
    // One get, one release, one get again: the log survives because the pool does not reset an
    // element by itself.
    EXPECT_EQ(element->log, "grg");
    EXPECT_EQ(element->uses, 2);
    EXPECT_EQ(pool.CountAll(), 1);
}

} // namespace
