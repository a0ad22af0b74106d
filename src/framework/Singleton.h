#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace merrowin {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    // Runs once on a new or adopted instance, before Instance hands it out.
    virtual void OnSingletonCreate() = 0;
};

// A manager may only be created by its singleton base: a constructor without arguments that anyone
// could call would allow a second instance.
template <typename T>
concept HasNonPublicConstructor = !std::is_default_constructible_v<T>;

// A plain manager reached through T::Instance(), created on first use and kept until the process ends.
// T derives from Singleton<T>, keeps its constructor without arguments private or protected and
// declares `friend class Singleton<T>;`. Nothing here calls Init: start-up does, in its own order.
template <typename T> class Singleton : public ISingleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Locks on every read, also after creation, since managers may be read from any thread.
    static T& Instance() {
        std::lock_guard guard(Lock());
        if (mInstance == nullptr) mInstance = CreateSingleton();
        return *mInstance;
    }

    virtual void Init() {}
    void OnSingletonCreate() override {}

protected:
    Singleton() = default;
    ~Singleton() override = default;

private:
    static T* CreateSingleton() {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Singleton<T>");
        static_assert(HasNonPublicConstructor<T>,
                      "Non-Public Constructor() not found! in Singleton<T>: make T's constructor "
                      "without arguments private or protected and befriend Singleton<T>");
        // The lock is re-entrant, so T reading its own Instance while being built would recurse for
        // ever; refuse it instead.
        if (mCreating) throw std::logic_error("Singleton instance read while it is being created");
        mCreating = true;
        try {
            auto instance = std::unique_ptr<T>(new T());
            static_cast<ISingleton&>(*instance).OnSingletonCreate();
            mCreating = false;
            return instance.release();
        } catch (...) {
            mCreating = false;
            throw;
        }
    }

    // Both deliberately outlive static destruction: a manager may still be read while other statics are
    // torn down, and managers have no defined order in which they could be destroyed.
    static std::recursive_mutex& Lock() {
        static auto* lock = new std::recursive_mutex();
        return *lock;
    }
    static inline T* mInstance = nullptr;
    static inline bool mCreating = false;
};

} // namespace merrowin
