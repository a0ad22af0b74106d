/*
 * Builds the configuration tables of a small card album as JSON and puts a player and an album
 * proxy on top of them. Card, Opening and Tables produce plain data, while Reload lets a test
 * change that data before it is loaded. The constructor goes through Reload too, so each test
 * starts with the default album ready.
 */
#include "AlbumFixture.h"

namespace merrowin::test {

// Names are derived from the numbers: Card(102, 1, 2, 1) gets the resource "ui_card_1_2" and the
// name "UI_CARD_NAME_102".
nlohmann::json AlbumFixture::Card(int32_t id, int32_t chapter, int32_t pos, int32_t star, int32_t activity) {
    return {{"Id", id},
            {"CardResource", "ui_card_" + std::to_string(chapter) + "_" + std::to_string(pos)},
            {"CardName", "UI_CARD_NAME_" + std::to_string(id)},
            {"PackActivityId", activity},
            {"ChapterId", chapter},
            {"CardPos", pos},
            {"CardStar", star}};
}

// `band` is the range of album scores in which the row applies, and `openNum` the range of the
// state's pack number, where an upper end of 0 means no limit. Each entry of giveNew and giveOld
// holds six counts, one per star from one to six: "[[2,0,0,0,0,0]]" asks for two one-star cards.
nlohmann::json AlbumFixture::Opening(int32_t id, int32_t pack, int32_t state, std::vector<int32_t> band,
                                     std::vector<int32_t> openNum, const std::string& giveNew,
                                     const std::string& giveOld) {
    return {
        {"Id", id},       {"PackActivityId", 1},    {"CurCollectionState", band}, {"CurStateId", state},
        {"PackId", pack}, {"PackOpenNum", openNum}, {"CardOpenNew", giveNew},     {"CardOpenOld", giveOld}};
}

nlohmann::json AlbumFixture::Tables() {
    nlohmann::json tables = BaseTables();
    // Score per card by star, starting at one star: a two-star card adds 2 and a four-star card 5.
    tables["globalconfig"][0]["PackActivityCardScore"] = {1, 2, 3, 5, 8, 12};
    tables["unlock"].push_back({{"Id", "pack_collection"}, {"UnlockType", 1}, {"UnlockValue", UNLOCK_LEVEL}});
    // Cards listed out of place order: the chapter pages sort them.
    tables["pack_item_config"] = {Card(102, 1, 2, 1), Card(101, 1, 1, 1), Card(103, 1, 3, 2),
                                  Card(201, 2, 1, 1), Card(202, 2, 2, 2), Card(203, 2, 3, 3)};
    // The type decides what `value` counts: 1 is the album reward of a round, 2 a chapter's reward
    // and 3 a star tier.
    auto row = [](int32_t id, int32_t type, int32_t value, const char* reward, int32_t color = 0) {
        return nlohmann::json{{"Id", id},
                              {"RewardType", type},
                              {"RewardValue", value},
                              {"PackActivityId", 1},
                              {"ChapterIcon", "ui_collectioncard_chapter" + std::to_string(value)},
                              {"PackColorId", color},
                              {"I18nName", "UI_CARD_CHAPTER_" + std::to_string(value)},
                              {"Reward", reward}};
    };
    tables["pack_chapter_config"] = {
        row(1, 1, 1, "[[28002,1],[1,2000],[4,2]]"), row(2, 1, 2, "[[1,3000],[5,3]]"),
        row(11, 2, 1, "[[1,250],[2,1]]", 1),        row(12, 2, 2, "[[1,350],[3,1]]", 2),
        row(21, 3, 1, "[[1,200],[2,1]]"),           row(22, 3, 2, "[[1,500],[4,2]]"),
        row(23, 3, 3, "[[1,1200],[5,2]]")};
    // Every pack gives two one-star cards while the album is young; 30002 gives a one-star duplicate.
    tables["pack_collect_config"] = {
        Opening(1, 30001, 10, {0, 1000}, {1, 0}, "[[2,0,0,0,0,0]]", "[[0,0,0,0,0,0]]"),
        Opening(2, 30002, 20, {0, 1000}, {1, 0}, "[[1,0,0,0,0,0]]", "[[1,0,0,0,0,0]]"),
        Opening(3, 30003, 30, {0, 1000}, {1, 0}, "[[1,1,1,0,0,0]]", "[[0,0,0,0,0,0]]"),
        Opening(5, 30005, 50, {0, 1000}, {1, 0}, "[[0,0,0,0,0,0]]", "[[0,0,0,0,0,0]]")};
    tables["item"].push_back({{"Id", 28002}, {"ItemType", 28}, {"ItemImage", "ui_common_badge"}});
    return tables;
}

AlbumFixture::AlbumFixture() {
    Reload([](nlohmann::json&) {});
}

// The change is applied before loading, so the proxy only meets the final tables. The player is
// started once and kept, which means a later Reload leaves the record as it is. The proxy is
// registered anew each time, so `album` has to be fetched again.
void AlbumFixture::Reload(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json tables = Tables();
    change(tables);
    LoadTables(tables);
    if (!user) user = &StartUser();
    GameFacade::Instance().RegisterProxy(std::make_unique<CollectionCardProxy>());
    album = CollectionCardProxy::Instance();
}

} // namespace merrowin::test
