#pragma once

// Names of the app-wide notifications. The values are a protocol shared by every window, proxy and
// command; several differ from their constant's name or carry old misspellings, and must stay as they
// are. A "body" comment names what is sent with the notification; "reserved" names are declared but
// nothing sends or handles them.
namespace merrowin::NotiName {

// Loading, clock and level labels
inline constexpr const char* LOADING_PROGRESS_UPDATE = "loading.progress.update"; // body: a float increment
inline constexpr const char* ONE_SECOND_INTERVAL = "one.second.interval";
inline constexpr const char* UPDATE_GAME_VIEW_LEVEL = "update.game.view.level"; // body: an int
inline constexpr const char* UPDATE_LEVEL_TEXT = "update.level.text";
inline constexpr const char* UPDATE_CODE_TEXT = "update.code.text";
inline constexpr const char* UPDATE_UI_STAGE_INFO = "update.ui.stage.info";

// Sound and music
inline constexpr const char* PLAY_SOUND = "play.sound"; // body: the sound asset path
inline constexpr const char* PLAY_SOUND_WITH_VO = "play.sound.with.vo";
inline constexpr const char* STOP_SOUND = "stop.sound"; // reserved
inline constexpr const char* PLAY_SOUND_ONCE = "play.sound.once";
inline constexpr const char* PLAY_HOME_BG_MUSIC = "play.home.bg.music";
inline constexpr const char* PLAY_GAME_BG_MUSIC = "play.game.bg.music";
inline constexpr const char* FADE_OUT_GAME_BG_MUSIC = "fade.out.game.bg.music";
inline constexpr const char* FADE_IN_GAME_BG_MUSIC = "fade.in.game.bg.music";
inline constexpr const char* PAUSE_BG_MUSIC = "pause.bg.music";
inline constexpr const char* STOP_BG_MUSIC = "stop.bg.music";
inline constexpr const char* RESUME_BG_MUSIC = "resume.bg.music";

// Items, coins and reward display
inline constexpr const char* UPDATE_ITEM_INFO = "update.item.info"; // body: the item id, an int
inline constexpr const char* UPDATE_COIN_VIEW = "update.coin.view";
inline constexpr const char* JUST_RECEIVE_BY_CHAP_REWARD = "just.receove.by.chap.reward";
inline constexpr const char* GIVE_REWARD_EXTRA_RV = "give.reward.extra.rv";
inline constexpr const char* USE_TOOL_ANIM = "use.tool.anim";
inline constexpr const char* GAME_COLLECT_COIN = "game.collect.coin";
inline constexpr const char* SHOW_ITEM_BUBBLES_UP = "show.item.bubbles.up";     // body: a bubble-items record
inline constexpr const char* SHOW_ITEM_BUBBLES_DOWN = "show.item.bubbles.down"; // body: a bubble-items record
inline constexpr const char* HIDE_ITEM_BUBBLES_UP = "hide.item.bubbles.up";
inline constexpr const char* HIDE_ITEM_BUBBLES_DOWN = "hide.item.bubbles.down";
inline constexpr const char* SHOW_ITEM_FLOAT_UP = "show.item.float.up"; // body: a float-items record
inline constexpr const char* FLY_GUIDE_ITEM = "fly_guide_item";         // body: an int
inline constexpr const char* SHOW_FREE_ONCE_REWARD_EFFECT = "show_free_once_reward_effect";
inline constexpr const char* HIGH_RENDER_COIN_BAR = "high_render_coin_bar"; // body: a canvas
inline constexpr const char* NORMAL_RENDER_COIN_BAR = "normal_render_coin_bar";
inline constexpr const char* PURCHASE_SUCCEED = "purchase_succeed"; // body: an int
inline constexpr const char* BOUNDLE_PURCHASE_REVIVE = "boundle_purchase_revive";
inline constexpr const char* PRIVILEGE_ENABLE = "privilege_enable";
inline constexpr const char* UPDATE_NOADS_ENTRY = "update.noads.entry";
inline constexpr const char* REFRESH_BANNER = "refresh.banner";
inline constexpr const char* UPDATE_SHOP_POS = "update_shop_pos"; // body: a float

// Windows, home screen and tab bar
inline constexpr const char* OPEN_UI = "open.ui";
inline constexpr const char* CLOSED_UI = "close.ui";                    // body: the window type name
inline constexpr const char* CHANGE_CHROME_VIEW = "change_chrome_view"; // body: a `ChromeType`
inline constexpr const char* UPDATE_CHROME_RED_POINT = "update_chrome_redpoint";
inline constexpr const char* SHOW_MAIN_BG = "show_main_bg";
inline constexpr const char* CHANGE_HOME_PAGE_BG = "change.home.page.bg";
inline constexpr const char* SELECT_THEME_INDEX = "select.theme.index";             // reserved
inline constexpr const char* SHUFFLE_LOADING_MOVE_OUT = "shuffle.loading.move.out"; // reserved
inline constexpr const char* WELCOME_BACK_CLOSE = "welcome_back_close";
inline constexpr const char* PROFILE_USERNAME_CHANGED = "profile_username_changed";
inline constexpr const char* PROFILE_AVATARID_CHANGED = "profile_avatarid_changed";

// In-level screens, win and lose
inline constexpr const char* GAME_VIEW_ENTER_ANIM = "game.view.enter.anim"; // reserved
inline constexpr const char* GAME_VIEW_EXIT_ANIM = "game.view.exit.anim";   // reserved
inline constexpr const char* SHOW_TILE_PAIR = "show.tile.pair";
inline constexpr const char* UPDATE_LOSE_UI = "update.lose.ui"; // reserved
inline constexpr const char* REVIVE_RV_ADS = "revive.rv.ads";
inline constexpr const char* LOSE_UI_NEXT = "lose_ui_next";
inline constexpr const char* SHOW_LOSE_BANNER = "show_lose_banner"; // body: a `LevelLoseType`
inline constexpr const char* CLOSE_LEVEL_BOX_BG = "close.level.box.bg";
inline constexpr const char* TRIGGER_TWEEN_AFTER_WIN_BOX_OPENED = "trigger.tween.adter.win.box.opened";
inline constexpr const char* HIDE_WIN_BOX = "hide.win.box";           // reserved
inline constexpr const char* SHOW_WIN_BOX = "show.win.box";           // reserved
inline constexpr const char* HIDE_GAME_WIN_BOX = "hide.game.win.box"; // reserved
inline constexpr const char* SHOW_GAME_WIN_BOX = "show.game.win.box"; // reserved
inline constexpr const char* STREAK_RESTORE = "streak_restore";

// Gameplay board
inline constexpr const char* GAMEPLAY_STATE_CHANGED = "gameplay_state_changed";
inline constexpr const char* GAMEPLAY_PASSENGER_GET_ON = "gameplay_passenger_geton";
inline constexpr const char* GAMEPLAY_VEHICLE_REMOVED_FROM_MAP = "gameplay_vehicle_removed_from_map";
inline constexpr const char* PLAY_EXCHANGE_VFX_ON_UI = "play_exchange_item_vfx_onui";
inline constexpr const char* CREATE_GARAGE_NUM =
    "create_garage_num"; // body: a pair of a scene object and a position
inline constexpr const char* CREATE_TRAFFIC_NUM =
    "create_traffic_num"; // body: a pair of a scene object and a position
inline constexpr const char* CREATE_TUNNEL_NUM =
    "create_tunnel_num"; // body: a pair of a scene object and a position
inline constexpr const char* CREATE_CLOCK_NUM =
    "create_clock_num"; // body: a pair of a scene object and a position
inline constexpr const char* CREATE_VIP_SEAT = "create_vip_seat"; // body: a pair of scene objects
inline constexpr const char* CREATE_VEHICLE_VIP_SEAT =
    "create_vehicle_vip_seat"; // body: a pair of scene objects
inline constexpr const char* CREATE_VIP_SEAT_PASSENGER =
    "create_vip_seat_passenger"; // body: a pair of scene objects
inline constexpr const char* CREATE_PASSENGER_COLOR_NUM =
    "create_passener_color_num"; // body: a pair of scene objects

// Tutorial
inline constexpr const char* UPDATE_GUIDE_TEXT = "update.guide.text";
inline constexpr const char* LEVEL_1_GUIDE_START = "level.1.guide.start";
inline constexpr const char* LEVEL_1_GUIDE_END = "level.1.guide.end";
inline constexpr const char* LEVEL_2_GUIDE_START = "level.2.guide.start";
inline constexpr const char* LEVEL_2_GUIDE_END = "level.2.guide.end"; // body: an int
inline constexpr const char* LEVEL_3_GUIDE_START = "level.3.guide.start";
inline constexpr const char* LEVEL_3_GUIDE_END = "level.3.guide.end"; // body: an int
inline constexpr const char* LEVEL_6_GUIDE_START = "level.6.guide.start";
inline constexpr const char* LEVEL_6_GUIDE_END = "level.6.guide.end";
inline constexpr const char* LEVEL_10_GUIDE_START = "level.10.guide.start";
inline constexpr const char* LEVEL_10_GUIDE_END = "level.10.guide.end";
inline constexpr const char* LEVEL_12_GUIDE_START = "level.12.guide.start";
inline constexpr const char* LEVEL_12_GUIDE_END = "level.12.guide.end";
inline constexpr const char* LEVEL_14_GUIDE_START = "level.14.guide.start";
inline constexpr const char* LEVEL_14_GUIDE_END = "level.14.guide.end";
inline constexpr const char* LEVEL_16_GUIDE_START = "level.16.guide.start";
inline constexpr const char* LEVEL_16_GUIDE_END = "level.16.guide.end";
inline constexpr const char* LEVEL_21_GUIDE_START = "level.21.guide.start";
inline constexpr const char* LEVEL_21_GUIDE_END = "level.21.guide.end";
inline constexpr const char* LEVEL_KEYLOCK_GUIDE_START = "level.keylock.guide.start";
inline constexpr const char* LEVEL_KEYLOCK_GUIDE_END = "level.keylock.guide.end";
inline constexpr const char* LEVEL_BOMB_GUIDE_START = "level.bomb.guide.start";
inline constexpr const char* LEVEL_BOMB_GUIDE_END = "level.bomb.guide.end";
inline constexpr const char* LEVEL_CONJOINED_GUIDE_START = "level.conjoined.guide.start";
inline constexpr const char* LEVEL_CONJOINED_GUIDE_END = "level.conjoined.guide.end";
inline constexpr const char* REMOVE_ADS_GUIDE_START = "remove.ads.guide.start";
inline constexpr const char* REMOVE_ADS_GUIDE_END = "remove.ads.guide.end";
inline constexpr const char* GUIDE_START_BY_ID = "guide_start_by_id"; // body: the guide id, an int
inline constexpr const char* GUIDE_CLOSED_BY_ID = "guide_end_by_id";  // body: the guide id, an int

// Daily login, daily challenge and tasks
inline constexpr const char* CLOSE_DAILY_LOGIN_VIEW = "close.daily.login.view";
inline constexpr const char* UPDATE_DAILY_LOGIN_VIEW = "update.daily.login.view";
inline constexpr const char* HIDE_DAILY_LOGIN_HAND = "hide.daily.login.hand";
inline constexpr const char* HIDE_DAYLOGIN_HAND = "hide.daylogin.hand";
inline constexpr const char* SHOW_DAYLOGIN_HAND = "show.daylogin.hand";
inline constexpr const char* WATCH_RV_COMPLETE_TO_CALENDAR = "watch.rv.complete.to.caledar";
inline constexpr const char* HIDE_CALENDAR_GAME_VIEW = "hide.calendar.game.view";
inline constexpr const char* DESTROY_CALENDAR_TIMER = "stop.calendar.timer";
inline constexpr const char* RESTART_CHALLENGE = "restart.challenge";   // reserved
inline constexpr const char* CONTINUE_CHALLENGE = "continue.challenge"; // reserved
inline constexpr const char* UPDATE_TASK_REDTIPS = "update.task.redtips";
inline constexpr const char* UPDATE_TASK_LIST = "update.task.list";                               // reserved
inline constexpr const char* HIDE_ALL_ACTIVITY_REWARD_BUBBLE = "hide.all.activity.reward.bubble"; // reserved

// Lucky spin and daily rewarded videos
inline constexpr const char* REFRESH_LUCKY_SPIN_RED_TIP = "refresh.lucky.spin.red.tip";
inline constexpr const char* FREE_SPIN_RV = "free.spin.rv";
inline constexpr const char* SUPER_SPIN = "super.spin";
inline constexpr const char* MOVE_SPIN_TO_SUPER = "move.spin.to.super";
inline constexpr const char* UPDATE_LUCKYSPIN_FAN_BG = "update.lucky.spin.fan.bg";
inline constexpr const char* HIDE_LUCKY_SPIN_REWARD_EFFECT = "hide.lucky.spin.reward.effect";
inline constexpr const char* UPDATE_LUCKYSPIN_ICON = "update.luckyspin.icon";
inline constexpr const char* SHOW_WHEEL_BUBBLE = "show_wheel_bubble";
inline constexpr const char* RV_COMPLETED_WIN_SPIN = "rv_completed_win_spin";
inline constexpr const char* RV_COMPLETED_EVERYDAY = "rv_completed_everyday";
inline constexpr const char* RV_COMPLETED_POWER = "rv_completed_power";

// Season pass
inline constexpr const char* UPDATE_UNCOLLECT_PASS_NUM = "update.uncollect.pass.num";
inline constexpr const char* UPDATE_HILIGHT_PASS_INDEX = "update.hilight.pass.index"; // reserved
inline constexpr const char* UPDATE_PASS_STAGE_PROGRESS = "update.pass.stage.progress";
inline constexpr const char* UPDATE_PASS_UNLOCK = "update.pass.unlock";                   // reserved
inline constexpr const char* HIDE_ALL_PASS_REWARD_BUBBLE = "hide.all.pass.reward.bubble"; // reserved
inline constexpr const char* REFRESH_ACTIVATE_BTN_STATE = "refresh.activate.btn.state";   // reserved
inline constexpr const char* UPDATE_BUY_PASS_NODE = "update.buy.pass.node";
inline constexpr const char* NEW_PASS_GOLD_UNLOCKED = "new_pass_gold_unlocked";
inline constexpr const char* NEW_PASS_CLAIMED_ONCE = "new_pass_claimed_once";

// Offers and piggy bank
inline constexpr const char* UPDATE_PIGGY_BANK_COIN = "update.piggy.bank.coin";
inline constexpr const char* ENDLESS_SALE_GET_REWARD = "endless_sale_get_reward"; // body: an int
inline constexpr const char* PLAY_COLLECT_BONUS_GOLD = "play_collect_bonus_gold";
inline constexpr const char* START_BONUS_GOLD_FLY = "start_bonus_gold_fly";

// Races and leaderboards
inline constexpr const char* BALLOON_PROGRESS_UPDATE = "balloon_progress_update";
inline constexpr const char* LEVEL_RACE_PROGRESS_UPDATE = "levelrace_progress_update";
inline constexpr const char* LEVEL_RACE_DOSETTLEMENT = "levelrace_dosettlement";
inline constexpr const char* TROPHY_RUSH_RANKING_RISEDOWN = "trophy_rush_ranking_risedown";
inline constexpr const char* TROPHY_RUSH_RANKING_CHANGED = "trophy_rush_ranking_changed";
inline constexpr const char* SUPER_MOVER_RANKING_RISEDOWN = "super_mover_ranking_risedown";
inline constexpr const char* SUPER_MOVER_RANKING_CHANGED = "super_mover_ranking_changed";
inline constexpr const char* LEADERBOARD_NEW_WEEKLY_START = "leaderboard_new_weekly_start";

// Decoration
inline constexpr const char* DO_DECORATE_BIG_ANIMATION = "do_decorate_big_animation";
inline constexpr const char* DO_DECORATE_SMALL_ANIMATION = "do_decorate_small_animation";
inline constexpr const char* CHANGE_DECORATE_SCENE = "change_decorate_scene"; // body: an int
inline constexpr const char* REFRESH_DECORATE_VIEW = "refresh_decorate_view"; // body: an int
inline constexpr const char* DECORATE_COMPLETED_ONE_BUILDING =
    "decorate_completed_one_building"; // body: a world position
inline constexpr const char* DECORATE_REPLAY = "decorate_replay";
inline constexpr const char* START_GAME_FORM_DECORATE_STAR = "start_game_form_decorate_star";
inline constexpr const char* DECORATE_REPLAY_COMPLETED = "decorate_replay_completed";
inline constexpr const char* CLOSE_HOME_TO_DECORATE = "close_home_to_decorate";
inline constexpr const char* DECORATE_REVIEW_SCENE = "decorate_review_scene"; // body: an int
inline constexpr const char* START_FLY_WIN_STAR = "start_fly_win_star";       // body: a world position
inline constexpr const char* UPDATE_STAR_BAR = "update_star_bar";
inline constexpr const char* DECORATE_STAR_FLY_PROGRESS_COMPLETED =
    "decorate_star_fly_progress_completed"; // reserved
inline constexpr const char* DECORATE_CONSUME_STAR = "decorate_consume_star";

// Collection and progress events
inline constexpr const char* PLAY_COLLECT_KEY = "play_collect_key"; // body: a world position
inline constexpr const char* PLAY_COLLECT_LIGHT = "play_collect_light";
inline constexpr const char* KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP =
    "key_challenge_show.item.float.up"; // body: a float-items record
inline constexpr const char* HIDDEN_TREASURE_GET_HUMMER =
    "hidden_treasure_get_hummer"; // body: an unsigned 16-bit count
inline constexpr const char* HIDDEN_TREASURE_GET_REWARD = "hidden_treasure_get_reward";
inline constexpr const char* HIDDEN_TREASURE_DIG_BLOCK = "hidden_treasure_dig_blovk";         // body: an int
inline constexpr const char* HIDDEN_TREASURE_SKIP_TO_STAGE = "hidden_treasure_skip_to_stage"; // body: an int
inline constexpr const char* HIDDEN_TREASURE_RV_COMPLETED_HOE =
    "hidden_treasure_rv_completed_hoe"; // body: an int
inline constexpr const char* HIDDEN_TREASURE_BUY_COMPLETED = "hidden_treasure_buy_completed"; // body: 1 bought, 0 video
// Hoes earned by a won level (no body); kept apart from the purchase, whose body counts hoes.
inline constexpr const char* HIDDEN_TREASURE_HOE_COLLECTED = "hidden_treasure_hoe_collected";
inline constexpr const char* HIDDEN_TREASURE_ADD_HOE = "hidden_treasure_add_hoe";     // body: an int
inline constexpr const char* SPACE_TREASURE_WIN_STREAK = "space_treasure_win_streak"; // body: an int
inline constexpr const char* SPACE_TREASURE_LEVEL = "space_treasure_level";           // body: an int
inline constexpr const char* COLLECTION_CARD_FINISH = "collection_card_finish";

} // namespace merrowin::NotiName
