/*
 * Checks the Singleton base class: the first Instance call builds the object, concurrent first
 * calls share it, and it is published only once its creation hook has returned. Classes that hide
 * their constructor befriend the base so that it can build them. Instances and counters are static
 * and last for the whole process, so each scenario uses a class of its own.
 */
#include "framework/Singleton.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using merrowin::Singleton;

namespace {

class Counted : public Singleton<Counted> {
    friend class Singleton<Counted>;

public:
    // Atomic, because the constructor may run on any of the competing threads.
    static inline std::atomic<int> constructions = 0;
    static inline std::atomic<int> creates = 0;
    void OnSingletonCreate() override { ++creates; }

private:
    Counted() { ++constructions; }
};

// Fails its first creation: proves nothing is published until OnSingletonCreate has returned.
class FailsOnce : public Singleton<FailsOnce> {
    friend class Singleton<FailsOnce>;

public:
    static inline int constructions = 0;
    void OnSingletonCreate() override {
        // The counter is 1 during the first attempt and 2 during the retry, so only the first one
        // throws.
        if (constructions == 1) throw std::runtime_error("first creation fails");
    }

private:
    FailsOnce() { ++constructions; }
};

class ReadsItselfWhileBuilt : public Singleton<ReadsItselfWhileBuilt> {
    friend class Singleton<ReadsItselfWhileBuilt>;

protected:
    // Asks for the instance while it is still being built. This must end in an exception, not in
    // endless recursion or a deadlock.
    ReadsItselfWhileBuilt() { Instance(); }
};

class PublicConstructor : public Singleton<PublicConstructor> {
public:
    PublicConstructor() = default;
};

class ProtectedConstructor : public Singleton<ProtectedConstructor> {
    friend class Singleton<ProtectedConstructor>;

protected:
    ProtectedConstructor() = default;
};

} // namespace

TEST(Singleton, ConcurrentFirstReadsShareOneInstanceBuiltOnce) {
    // Sized before the threads start, so the captured references stay valid; each thread writes
    // only its own slot and needs no lock.
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &Counted::Instance(); });
    for (auto& thread : threads)
        thread.join();
    for (auto* instance : seen)
        EXPECT_EQ(instance, &Counted::Instance());
    EXPECT_EQ(Counted::constructions, 1);
    EXPECT_EQ(Counted::creates, 1);
}

TEST(Singleton, InstanceIsPublishedOnlyAfterOnSingletonCreateReturns) {
    EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
    FailsOnce& instance = FailsOnce::Instance();
    // Two constructions: the object whose hook threw was not kept, and the next call built a new
    // one.
    EXPECT_EQ(FailsOnce::constructions, 2);
    EXPECT_EQ(&instance, &FailsOnce::Instance());
}

TEST(Singleton, ReadingItselfDuringCreationIsRefusedAndLeavesItRetryable) {
    EXPECT_THROW(ReadsItselfWhileBuilt::Instance(), std::logic_error);
    // The second call must get the same error again rather than hang on something the first
    // failure left behind.
    EXPECT_THROW(ReadsItselfWhileBuilt::Instance(), std::logic_error);
}

TEST(Singleton, OnlyClassesWithoutAPublicConstructorQualify) {
    static_assert(!merrowin::HasNonPublicConstructor<PublicConstructor>);
    static_assert(merrowin::HasNonPublicConstructor<ProtectedConstructor>);
    EXPECT_EQ(&ProtectedConstructor::Instance(), &ProtectedConstructor::Instance());
}
