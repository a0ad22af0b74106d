#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace merrowin::engine {

class GameObject;

class RectTransform;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy
// itself (the object owns its children). The world matrix and rotation are cached: a change of the
// local pose or of the parent marks this transform and its subtree stale, and the next read
// rebuilds only what is stale. Euler angles are degrees, applied about z, then x, then y.
class Transform {
public:
    GameObject& GetGameObject() const { return mGameObject; }

    const glm::vec3& LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        if (position == mLocalPosition) return;
        mLocalPosition = position;
        Invalidate();
        MarkChanged(true);
    }
    const glm::quat& LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        if (rotation == mLocalRotation) return;
        mLocalRotation = rotation;
        Invalidate();
        MarkChanged(true);
    }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    const glm::vec3& LocalScale() const { return mLocalScale; }
    void SetLocalScale(const glm::vec3& scale) {
        if (scale == mLocalScale) return;
        mLocalScale = scale;
        Invalidate();
        MarkChanged(true);
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // The world scale, ignoring skew from rotated non-uniform parents.
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    // Hierarchy. Null parent: a root of the scene. `worldPositionStays` keeps the world pose (the
    // local pose is recomputed under the new parent); otherwise the local values are kept.
    // Throws std::logic_error for a parent inside this object's own subtree or in another world
    // (a prefab template and the scene).
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const; // null when out of range
    // A descendant by relative path of names ("a/b/c"), whether active or not; null when absent.
    Transform* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index); // clamped to the last place
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();

    // Change stamps, for what skips the work of a frame in which nothing it reads changed (the layout
    // pass, the drawer). Every change of an object's pose, place in the hierarchy, activity, components
    // or a property that is drawn or laid out takes the next stamp of one counter; the object and all
    // its ancestors keep it as their subtree stamp, and a change that its descendants inherit (pose,
    // activity, a canvas group or mask on it) is also kept as the object's own stamp.
    std::uint64_t SubtreeStamp() const { return mSubtreeStamp; }
    std::uint64_t OwnStamp() const { return mOwnStamp; }
    // The newest stamp handed out.
    static std::uint64_t LatestStamp();
    // Records a change of this object; `inherited`: one its descendants inherit.
    void MarkChanged(bool inherited = false);

    static glm::quat Euler(const glm::vec3& degrees);
    // The Euler angles of a rotation, each from 0 to 360 degrees, in the order Euler applies them.
    static glm::vec3 EulerAngles(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const { return EulerAngles(mLocalRotation); }

private:
    friend class GameObject;
    friend class RectTransform;
    explicit Transform(GameObject& owner) : mGameObject(owner) {}
    // Marks the cached world values of this transform and its subtree stale. A child's value is
    // rebuilt through its parent's, so below a transform whose values are all stale everything is
    // stale too, and the walk stops there.
    void Invalidate() {
        if (mWorldStale && mRotationStale) return;
        InvalidateSubtree();
    }
    void InvalidateSubtree();
    // The rect transform on this object, once one has looked (see RectTransform::Of).
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& mGameObject;
    glm::vec3 mLocalPosition{0.0f};
    glm::quat mLocalRotation = glm::identity<glm::quat>();
    glm::vec3 mLocalScale{1.0f};
    RectTransform* mRect = nullptr;
    mutable glm::mat4 mWorld{1.0f};
    mutable glm::mat4 mWorldInverse{1.0f};
    mutable glm::quat mWorldRotation = glm::identity<glm::quat>();
    mutable bool mWorldStale = true;
    mutable bool mInverseStale = true;
    mutable bool mRotationStale = true;
    std::uint64_t mSubtreeStamp = 0;
    std::uint64_t mOwnStamp = 0;
};

} // namespace merrowin::engine
