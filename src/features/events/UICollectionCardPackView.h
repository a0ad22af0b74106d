#pragma once

#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The card-pack opening window: refreshed with the [pack id, count] pairs just granted, which it keeps
// for the album to open.
class UICollectionCardPackView : public UIWindowBase {
public:
    const std::vector<std::vector<int32_t>>& Packs() const { return mPacks; }

protected:
    void OnRefresh(const std::vector<std::any>& args) override {
        if (args.empty()) return;
        if (const auto* packs = std::any_cast<std::vector<std::vector<int32_t>>>(&args[0])) mPacks = *packs;
    }

private:
    std::vector<std::vector<int32_t>> mPacks;
};

} // namespace merrowin
