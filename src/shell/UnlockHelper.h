/*
 * Gives each feature a named query, so that callers do not spell table ids themselves. The
 * wrappers forward to three lookups: IsUnlock for the yes or no answer, GetUnlockLevel for the
 * level to display, and IsShowWhenUnlocked for whether the entry may appear yet. Boosters and the
 * revive shop have rules of their own in the source file. The class holds no state, so an answer
 * can change as soon as the player's level or campaign does.
 */
#pragma once

#include "framework/Singleton.h"
#include "shell/ItemType.h"

#include <cstdint>
#include <string_view>

namespace merrowin {

// Which meta-game features the player's main level has reached, by the unlock table in the column
// variant of the player's campaign. A feature without a row is unlocked; a row whose UnlockType is not
// 1 never unlocks. Main thread.
class UnlockHelper : public Singleton<UnlockHelper> {
public:
    // An unknown id returns true, so a misspelt id opens the feature instead of failing.
    bool IsUnlock(std::string_view id) const;
    // -1 without a row or for a row that does not unlock by level.
    static int32_t GetUnlockLevel(std::string_view id);
    // -1 without a row.
    static int32_t GetShowLevel(std::string_view id);
    // A missing row counts as shown, a show level of 0 as never shown.
    static bool IsShowWhenUnlocked(std::string_view id);

    // The wrappers below differ only in the id they pass. The id must match the table's text, and
    // it is not always derived from the method name.
    static bool IsDecorateUnlock() { return Instance().IsUnlock("decorate"); }
    // The level getters return -1 both for a missing row and for one that never unlocks by level,
    // so -1 alone does not tell whether the feature is open; IsUnlock does.
    static int32_t GetDecorateUnlockLevel() { return GetUnlockLevel("decorate"); }
    static bool IsPickOneGiftUnlock() { return Instance().IsUnlock("pick_one"); }
    static bool IsLimitGiftUnlock() { return Instance().IsUnlock("limit_gift"); }
    static bool IsPiggyBankUnlock() { return Instance().IsUnlock("piggy_bank"); }
    // The "win_streak" row; IsWinningStreakUnlock reads a different one, "level_win", so the two
    // features open independently.
    static bool IsWinStreakUnlock() { return Instance().IsUnlock("win_streak"); }
    static int32_t GetWinStreakUnlockLevel() { return GetUnlockLevel("win_streak"); }
    // Showing and unlocking are separate levels: with show level 5 and unlock level 8, a player at
    // level 6 sees the feature while it is still locked.
    static bool IsWinStreakShowWhenUnlocked() { return IsShowWhenUnlocked("win_streak"); }
    static bool IsWinningStreakUnlock() { return Instance().IsUnlock("level_win"); }
    static int32_t GetWinningStreakUnlockLevel() { return GetUnlockLevel("level_win"); }
    static bool IsWinningStreakShowWhenUnlocked() { return IsShowWhenUnlocked("level_win"); }
    // The row is named "lucky_spin", not after the wheel.
    static int32_t GetLuckyWheelUnlockLevel() { return GetUnlockLevel("lucky_spin"); }
    static bool IsRiseUpUnlock() { return Instance().IsUnlock("rise_up"); }
    static int32_t GetRiseUpUnlockLevel() { return GetUnlockLevel("rise_up"); }
    static bool IsRiseUpShowWhenUnlocked() { return IsShowWhenUnlocked("rise_up"); }
    // Reads "noads_gift"; the other no-ads offer, IsIceBreakNoAdsUnlock, reads "starter_pack".
    static bool IsLimitRemoveAdsUnlock() { return Instance().IsUnlock("noads_gift"); }
    static bool IsBalloonRaceUnlock() { return Instance().IsUnlock("balloon_race"); }
    static int32_t GetBalloonRaceUnlockLevel() { return GetUnlockLevel("balloon_race"); }
    static bool IsBalloonRaceShowWhenUnlocked() { return IsShowWhenUnlocked("balloon_race"); }
    static bool IsLevelRaceUnlock() { return Instance().IsUnlock("level_race"); }
    static int32_t GetLevelRaceUnlockLevel() { return GetUnlockLevel("level_race"); }
    static bool IsLevelRaceShowWhenUnlocked() { return IsShowWhenUnlocked("level_race"); }
    // IsReviveShopUnlock compares the level with this value directly, which is why a result of -1
    // opens the shop at any level from 1 up.
    static int32_t GetReviveShopUnlockLevel() { return GetUnlockLevel("revive_shop"); }
    static bool IsEmojiUnlock() { return Instance().IsUnlock("emoji"); }
    static int32_t GetEmojiUnlockLevel() { return GetUnlockLevel("emoji"); }
    static bool IsTrophyRushUnlock() { return Instance().IsUnlock("trophy_rush"); }
    static bool IsSuperMoverUnlock() { return Instance().IsUnlock("super_mover"); }
    static bool IsOnePlusOneUnlock() { return Instance().IsUnlock("one_plus_one"); }
    static bool IsFlowerCrazeUnlock() { return Instance().IsUnlock("flower_craze"); }
    static bool IsPassNewUnlock() { return Instance().IsUnlock("pass_new"); }
    static bool IsDailyBonusUnlock() { return Instance().IsUnlock("daily_bonus"); }
    static bool IsKeyChallengeUnlock() { return Instance().IsUnlock("key_challenge"); }
    static int32_t GetKeyChallengeUnlockLevel() { return GetUnlockLevel("key_challenge"); }
    static bool IsKeyChallengeShowWhenUnlocked() { return IsShowWhenUnlocked("key_challenge"); }
    static bool IsPassengerClubUnlock() { return Instance().IsUnlock("passenger_club"); }
    static int32_t GetPassengerClubUnlockLevel() { return GetUnlockLevel("passenger_club"); }
    static bool IsGoldRvUnlock() { return Instance().IsUnlock("gold_rv"); }
    static bool IsTempleGoldUnlock() { return Instance().IsUnlock("temple_gold"); }
    // The row id is "daily_deal", although the method speaks of an offer.
    static bool IsDailyOfferUnlock() { return Instance().IsUnlock("daily_deal"); }
    static bool IsBonanzaGiftUnlocked() { return Instance().IsUnlock("zelko_gift"); }
    // The privilege's level and its unlock state share the "zelko_vip" row, so both wrappers must
    // keep the same id.
    static bool IsPrivilegeUnlocked() { return Instance().IsUnlock("zelko_vip"); }
    static int32_t GetPrivilegeUnlockLevel() { return GetUnlockLevel("zelko_vip"); }
    static bool IsLeaderboardUnlocked() { return Instance().IsUnlock("main_leaderboard"); }
    static int32_t GetLeaderboardUnlockLevel() { return GetUnlockLevel("main_leaderboard"); }
    static bool IsEndlessSaleUnlock() { return Instance().IsUnlock("endless_sale"); }
    static bool IsHiddenTreasureUnlock() { return Instance().IsUnlock("hidden_treasure"); }
    static bool IsSpaceTreasureUnlock() { return Instance().IsUnlock("space_treasure"); }
    static bool IsIceBreakNoAdsUnlock() { return Instance().IsUnlock("starter_pack"); }
    static bool IsDailyChallengeUnlocked() { return Instance().IsUnlock("daily_challenge"); }
    static int32_t GetDailyChallengeUnlockLevel() { return GetUnlockLevel("daily_challenge"); }
    static bool IsLevelRewardUnlocked() { return Instance().IsUnlock("level_reward"); }
    // The collection feature is stored as "pack_collection"; its level getter uses that id too.
    static bool IsCollectionCardUnlocked() { return Instance().IsUnlock("pack_collection"); }
    static int32_t GetCollectionCardUnlockLevel() { return GetUnlockLevel("pack_collection"); }
    static bool IsJungleAdventureUnlock() { return Instance().IsUnlock("jungle_adventure"); }
    static int32_t GetJungleAdventureUnlockLevel() { return GetUnlockLevel("jungle_adventure"); }
    static bool IsPayFreePlayOnUnlock() { return Instance().IsUnlock("pay_free_playon"); }
    static bool IsFestivalSaleUnlock() { return Instance().IsUnlock("festival_sale"); }
    static int32_t GetFestivalSaleUnlockLevel() { return GetUnlockLevel("festival_sale"); }

    // Unlocked also when the row does not unlock by level (its level is then -1).
    static bool IsReviveShopUnlock();
    // Campaigns from ad-revenue installs ("AdROAS") get every booster from level 2.
    static int32_t GetItemUnlockedLevel(ItemType itemType);
    // Takes an item id, where GetItemUnlockedLevel takes an item type; for the boosters both use
    // the numbers 2 to 5.
    static bool IsItemUnlocked(int32_t itemId);

private:
    friend class Singleton<UnlockHelper>;
    // Private, so the singleton base, a friend, is what creates the instance.
    UnlockHelper() = default;
};

} // namespace merrowin
