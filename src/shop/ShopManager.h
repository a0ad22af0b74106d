#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The shop: products and purchase routing. They come with the shop.
class ShopManager : public Singleton<ShopManager> {
public:
    // Once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<ShopManager>;
    ShopManager() = default;
};

} // namespace merrowin
