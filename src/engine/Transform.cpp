/*
 * Computes world placement from local position, rotation and scale along the chain of parents.
 * World matrices and rotations are cached: a change marks the subtree stale, and the next read
 * recomputes what it needs, asking the parent first. Separately, each change takes a new number
 * from one global counter and writes it up the chain of parents. SetParent ties these together,
 * moving ownership of the object, refreshing caches and stamping both the old and the new
 * ancestors.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace merrowin::engine {

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Applied right to left: the turn about z comes first, then x, then y. EulerAngles undoes
    // exactly this order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::EulerAngles(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation); // m[column][row]
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    glm::vec3 r;
    r.x = std::asin(sx);
    // Near 90 degrees of x, from about 89.2 on, y and z turn about the same axis and cannot be
    // told apart. The whole turn then goes to y, and z is 0.
    if (std::fabs(sx) < 0.9999f) {
        r.y = std::atan2(m[2][0], m[2][2]);
        r.z = std::atan2(m[0][1], m[1][1]);
    } else {
        r.y = std::atan2(-m[0][2], m[0][0]);
        r.z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(r);
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        // Negative angles are brought round: -30 becomes 330.
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}

Transform* Transform::Parent() const {
    return mGameObject.mParent ? &mGameObject.mParent->mTransform : nullptr;
}

namespace {
std::uint64_t gLatestStamp = 0;
} // namespace

std::uint64_t Transform::LatestStamp() {
    return gLatestStamp;
}

// The object and its ancestors get the new stamp as their subtree stamp; descendants are not
// touched. The object's own stamp moves only when `inherited` is set.
void Transform::MarkChanged(bool inherited) {
    const std::uint64_t stamp = ++gLatestStamp;
    if (inherited) mOwnStamp = stamp;
    for (GameObject* at = &mGameObject; at; at = at->mParent)
        at->mTransform.mSubtreeStamp = stamp;
}

void Transform::InvalidateSubtree() {
    mWorldStale = mInverseStale = mRotationStale = true;
    for (const auto& child : mGameObject.mChildren)
        child->mTransform.Invalidate();
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    if (!parent) return SetLocalPosition(world);
    // Under a parent scaled to nothing no local position puts it there: it keeps its own rather than
    // an undefined one, which would stay once the parent grows back (a window's content shrinking shut
    // while its items still fly).
    const glm::vec3 local = parent->InverseTransformPoint(world);
    if (std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z)) SetLocalPosition(local);
}

glm::quat Transform::Rotation() const {
    if (mRotationStale) {
        const Transform* parent = Parent();
        mWorldRotation = parent ? parent->Rotation() * mLocalRotation : mLocalRotation;
        mRotationStale = false;
    }
    return mWorldRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplied axis by axis, leaving rotations out: a parent of (2, 1, 1) and a local (3, 1, 1)
    // give (6, 1, 1).
    return parent ? parent->LossyScale() * mLocalScale : mLocalScale;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (mWorldStale) {
        glm::mat4 local = glm::mat4_cast(mLocalRotation);
        // Scaling the columns of the rotation applies scale before rotation; the position then
        // fills the fourth column.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= mLocalScale[axis];
        local[3] = glm::vec4(mLocalPosition, 1.0f);
        const Transform* parent = Parent();
        mWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        mWorldStale = false;
    }
    return mWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Both flags count: reading the world matrix clears only its own, so the inverse may still be
    // out of date after it.
    if (mWorldStale || mInverseStale) {
        mWorldInverse = glm::inverse(LocalToWorldMatrix());
        mInverseStale = false;
    }
    return mWorldInverse;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Only rotation applies, so the length is kept whatever the scale.
    return Rotation() * local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = mGameObject;
    GameObject* newParent = parent ? &parent->mGameObject : nullptr;
    if (newParent == self.mParent) return;
    MarkChanged(true); // the old parent's subtree loses it
    if (newParent) {
        if (newParent->mScene != self.mScene)
            throw std::logic_error("cannot parent \"" + self.mName + "\" into another world");
        // Walks up from the new parent; meeting this object there would close a loop of parents.
        for (const GameObject* p = newParent; p; p = p->mParent)
            if (p == &self) throw std::logic_error("cannot parent \"" + self.mName + "\" under itself");
    } else if (!self.mScene) {
        throw std::logic_error("a detached object cannot become a scene root");
    }

    // Read before detaching, while the old parent still determines them.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();

    std::unique_ptr<GameObject> owned = self.Detach();
    if (newParent)
        newParent->AdoptChild(std::move(owned), newParent->mChildren.size());
    else
        self.mScene->mRoots.push_back(std::move(owned));
    InvalidateSubtree();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = newParent ? newParent->mTransform.LossyScale() : glm::vec3(1.0f);
        // Dividing by the parent's scale keeps the world size: 6 under a parent of 2 becomes 3. On
        // an axis where the parent is 0, the old world scale is taken as the local one.
        for (int i = 0; i < 3; ++i)
            mLocalScale[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
        // mLocalScale was written directly, so the caches must be marked stale again.
        InvalidateSubtree();
    }
    // A root counts as having an active parent.
    self.RefreshActive(newParent ? newParent->mActiveInHierarchy : true);
    if (RectTransform* rect = RectTransform::Of(*this)) rect->OnParentChanged();
    // Stamps the new ancestors; the call at the top reached only the old ones.
    MarkChanged(true);
}

std::size_t Transform::ChildCount() const {
    return mGameObject.mChildren.size();
}

Transform* Transform::GetChild(std::size_t index) const {
    const auto& children = mGameObject.mChildren;
    return index < children.size() ? &children[index]->mTransform : nullptr;
}

// Unlike Scene::Find, this also matches inactive children. At each level the first child of that
// name is taken, with no return to a later twin.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->mGameObject.mChildren)
            if (child->mName == name) {
                next = &child->mTransform;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
}

std::size_t Transform::GetSiblingIndex() const {
    const auto* siblings = mGameObject.Siblings();
    if (!siblings) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &mGameObject) return i;
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto* siblings = mGameObject.Siblings();
    if (!siblings) return;
    const std::size_t from = GetSiblingIndex();
    // The object is in this list itself, so the size is at least 1 and the subtraction cannot
    // wrap.
    index = std::min(index, siblings->size() - 1);
    if (index == from) return;
    auto owned = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts after the removal: moving A to 2 in [A, B, C, D] gives [B, C, A, D].
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    MarkChanged(true);
}

void Transform::SetAsLastSibling() {
    if (auto* siblings = mGameObject.Siblings()) SetSiblingIndex(siblings->size() - 1);
}

Transform& Transform::Root() {
    GameObject* at = &mGameObject;
    while (at->mParent)
        at = at->mParent;
    return at->mTransform;
}

} // namespace merrowin::engine
