/*
 * Registers prefabs built from the layout files in the asset directory, with one plain sprite
 * answering every sprite lookup, so no image has to be loaded.
 */
#include "support/SharedLayouts.h"

#include "engine/PrefabRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/prefab/PrefabBuilder.h"
#include "support/TempDir.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/UIManager.h"

#include <filesystem>
#include <string>

namespace merrowin::test {

void RegisterShippedLayout(engine::PrefabRegistry& prefabs, const std::string& assetPath) {
    // The file is read here, once, at registration; each later build reuses the captured text.
    prefabs.Register(assetPath, [assetPath, text = ReadFile(std::filesystem::path(MERROWIN_ASSET_DIR) / assetPath)](
                                    engine::GameObject& root) {
        // Static because the builder receives its address, which must stay valid after this call
        // returns.
        static const engine::Sprite plain("plain", {4, 4}, {1, 1, 1, 1});
        engine::prefab::BuildFromText(text, assetPath, root,
                                      [](std::string_view, std::string_view) { return &plain; });
    });
}

void RegisterSharedLayouts(engine::PrefabRegistry& prefabs) {
    for (const std::string& path :
         {std::string(UIManager::FLOAT_TIPS_PATH), std::string(UIManager::MASK_PATH),
          std::string(CommonTipsDialog::PREFAB_PATH)})
        RegisterShippedLayout(prefabs, path);
}

} // namespace merrowin::test
