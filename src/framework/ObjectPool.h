#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace merrowin {

// A pool of plain objects: the element released last is handed out first. Elements are owned by
// whoever holds them; a release beyond the capacity drops (destroys) the element. A dropped element
// still counts in CountAll, so it stays among the active ones.
template <class T> class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(Action actionOnGet, Action actionOnRelease, int capacity)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)),
          mCapacity(capacity) {}

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_unique<T>();
            ++mCountAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (!element) return;
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        if (CountInactive() < mCapacity) m_Stack.push_back(std::move(element));
    }

    int CountAll() const { return mCountAll; }
    int CountInactive() const { return static_cast<int>(m_Stack.size()); }
    int CountActive() const { return mCountAll - CountInactive(); }
    int Capacity() const { return mCapacity; }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int mCountAll = 0;
    int mCapacity;
};

} // namespace merrowin
