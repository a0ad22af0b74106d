/*
 * Ties a skeleton to shared skeleton data and lets it wear only skins that data holds.
 */
#include "engine/skeleton/Skeleton.h"

#include <stdexcept>

namespace merrowin::engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {
    if (!mData) throw std::invalid_argument("a skeleton needs skeleton data");
    // Relies on SkeletonData's constructor, which adds a skin when the list is empty.
    mSkin = mData->Skins().front();
}

void Skeleton::SetSkin(std::string_view name) {
    if (!mData->HasSkin(name))
        throw SkeletonDataError("skeleton data has no skin \"" + std::string(name) + "\"");
    mSkin = std::string(name);
}

} // namespace merrowin::engine
