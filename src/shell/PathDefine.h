/*
 * Holds the asset locations as two kinds of data. The level folders are mutable strings, one
 * shared object each for the whole program, so a change is seen by every later reader. The rest
 * are compile-time views that cannot be changed: prefixes, patterns with numbered placeholders,
 * and a few complete paths. Nothing here fills a pattern or checks that an asset exists.
 */
#pragma once

#include <string>
#include <string_view>

namespace merrowin {

// Asset paths and path patterns; {0} and {1} are filled in by their users.
namespace PathDefine {

// Level folders by level type, and the root of the variant folders (settable).
inline std::string LEVEL_CFG_DIR = "Assets/Game/GameRes/Texts";
// A full path of its own, not built from LEVEL_CFG_DIR: setting that root at run time moves
// neither this folder nor the ones below.
inline std::string LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs";
inline std::string BONUS_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelBonus";
inline std::string CHALLANGE_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelChallenge";
inline std::string ABTEST0520_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs_abtest0520";
inline std::string BLDTEST0520_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs_bldtest0520";
inline std::string ABTEST0624_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs_abtest0624";

// The three prefixes end without a slash, so whoever appends a file name must add the separator.
inline constexpr std::string_view TABLE_PATH_PRE = "Assets/Game/GameRes/Texts/TableBytes";
inline constexpr std::string_view TEXTURE_PATH_PRE = "Assets/Game/GameRes/Sprites";
inline constexpr std::string_view FONT_PATH_PRE = "Assets/Game/GameRes/Fonts";
// Only the last number varies; the 1 is fixed text. Filling in 3 gives prefab_block_1_3.prefab.
inline constexpr std::string_view GAMEPLAY_WALL_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/Walls/prefab_block_1_{0}.prefab";
// {0} occurs twice and both places must be filled: 2 and 5 give
// Theme2/prefab_topthings_2_5.prefab.
inline constexpr std::string_view DECORATE_SMALL_BUILDING =
    "Assets/Game/GameRes/Prefabs/Buildings/Theme{0}/prefab_topthings_{0}_{1}.prefab";
inline constexpr std::string_view DECORATE_STAGE_TRANSITION_BUILDING =
    "Assets/Game/GameRes/Prefabs/Buildings/prefab_stage_transition_{0}.prefab";
inline constexpr std::string_view GAME_PLAY_CELL = "Assets/Game/GameRes/Prefabs/GamePlay/Blocks/prefab_block_{0}.prefab";
// The two-value form of GAME_PLAY_CELL in the same folder: 4 and 2 give prefab_block_4_2.prefab.
inline constexpr std::string_view GAME_PLAY_CELL_STYPE =
    "Assets/Game/GameRes/Prefabs/GamePlay/Blocks/prefab_block_{0}_{1}.prefab";
inline constexpr std::string_view PREFAB_ELEMENT_DECORATE =
    "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_element_decorate_{0}.prefab";
inline constexpr std::string_view DECORATE_HOUSE_BG = "Assets/Game/GameRes/Textures/Decorate/ui_decorate_house{0}_bg.png";
inline constexpr std::string_view BLOCK_TEXUTURE_NOEYE_PATH = "Assets/Game/GameRes/Textures/GamePlay/texture_block_{0}.png";
inline constexpr std::string_view GAMEPLAY_VEHICLE_PATH =
    "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_{0}.prefab";
inline constexpr std::string_view GAMEPLAY_VEHICLE_PATH_1 =
    "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_{0}_{1}.prefab";
// The values stand on either side of the fixed word: 3 and 7 give texture_vehicle_3_noseat_7.png.
// The withseat pattern takes them in the same order.
inline constexpr std::string_view GAMEPLAY_NOSEAT_VEHICLE_PATH =
    "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_{0}_noseat_{1}.png";
inline constexpr std::string_view GAMEPLAY_WITHSEAT_VEHICLE_PATH =
    "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_{0}_withseat_{1}.png";
inline constexpr std::string_view GAMEPLAY_BLACK_VEHICLE_PATH =
    "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_{0}_black.png";
inline constexpr std::string_view GAMEPLAY_FENCE_PATH = "Assets/Game/GameRes/Textures/GamePlay/texture_fence_{0}.png";
inline constexpr std::string_view GAMEPLAY_FENCESWITCH_PATH =
    "Assets/Game/GameRes/Textures/GamePlay/texture_fenceswitch_{0}.png";
inline constexpr std::string_view GAMEPLAY_EMOJI_PATH =
    "Assets/Game/GameRes/Prefabs/Particle/Emoji/prefab_vfx_emoji_{0}.prefab";
inline constexpr std::string_view GAMEPLAY_SCENE_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/Scenes/prefab_scene_{0}.prefab";
// A complete path with no placeholder, to be used as it stands.
inline constexpr std::string_view GAMEPLAY_PLATFORM_VIP_PATH =
    "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_lock_vip.png";
// Takes two values, while the tunnel pattern below takes one: 1 and 2 give hld1_2_BaseColor.png.
inline constexpr std::string_view GAMEPLAY_TRAFFIC_TEX_PATH = "Assets/Game/GameRes/Textures/GamePlay/hld{0}_{1}_BaseColor.png";
inline constexpr std::string_view GAMEPLAY_TUNNEL_TEX_PATH = "Assets/Game/GameRes/Textures/GamePlay/zjsd_{0}_BaseColor.png";

} // namespace PathDefine
} // namespace merrowin
