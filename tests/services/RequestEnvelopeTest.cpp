// The dormant server-request envelope: its cipher, its members and the paths that need no session.
#include "services/Encrypter.h"
#include "services/Network.h"
#include "shell/PlayerFixture.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

TEST(Encrypter, ARoundTripGivesEveryTextBack) {
    const Encrypter des;
    EXPECT_EQ(des.encryptKey, "PfaRteKw");
    // The lengths cover no input, less than a block, exactly one block, multi-byte characters and
    // many blocks.
    for (const std::string& text :
         {std::string(), std::string("a"), std::string("exactly8"),
          std::string("Grüße, 你好 — sixteen+ bytes\n\t"), std::string(1000, 'x')}) {
        const std::string sealed = des.Encrypt(text);
        // Even empty text seals to something, because a padding block is added. That leaves the
        // empty string free to mean failure.
        ASSERT_FALSE(sealed.empty()) << text;
        EXPECT_EQ(des.Decrypt(sealed), text);
    }
}

TEST(Encrypter, PadsToWholeBlocksAndMatchesAKnownCipherText) {
    const Encrypter des;
    // Eight bytes of input take two blocks: the padding block is always added.
    EXPECT_EQ(des.Encrypt("exactly8").size(), 24u);
    // Seven bytes take one byte of padding and fill a single block: 8 bytes, or 12 characters of
    // Base64. The 16 bytes of two blocks make the 24 characters above.
    EXPECT_EQ(des.Encrypt("seven77").size(), 12u);
    // Worked out independently with the command-line tool (des-cbc, key and IV "PfaRteKw").
    EXPECT_EQ(des.Encrypt("hello"), "KPhMFYpN+1Y=");
}

// The two directions report failure differently: Decrypt() gives no value, since empty text is a
// valid result for it, while Encrypt() gives an empty string.
TEST(Encrypter, FailuresGiveEmptyOrNothing) {
    const Encrypter des;
    EXPECT_EQ(des.Decrypt("not base64!"), std::nullopt);
    EXPECT_EQ(des.Decrypt("AAAAAAAAAAA="), std::nullopt) << "not a whole block";
    // Keep these keys and this text fixed. The mismatch shows in the padding, and another pair
    // could happen to end in valid padding.
    EXPECT_EQ(Encrypter("PfaRteKw").Decrypt(Encrypter("OtherKey").Encrypt("secret text")), std::nullopt)
        << "the padding of a wrong key does not check";
    // DES takes a key of exactly 8 bytes; this one has 5.
    EXPECT_EQ(Encrypter("short").Encrypt("x"), "") << "a key of another length";
}

class EnvelopeTest : public PlayerFixture {};

TEST_F(EnvelopeTest, AnEmptyDataObjectDeciphersToTheOneLineInnerObject) {
    StartUser();
    // The ordered JSON type keeps members in the order they were added, which is what the
    // comparison of the key list relies on.
    const nlohmann::ordered_json envelope = Network::FillCommonProcotolData(nlohmann::ordered_json::object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : envelope.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"apiVersion", "debug", "content"}));
    EXPECT_EQ(envelope["apiVersion"], 2);
    EXPECT_EQ(envelope["debug"], 0);

    const std::optional<std::string> inner =
        Network::encrypter().Decrypt(envelope["content"].get<std::string>());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->find_first_of("\t\n\r"), std::string::npos);
    // Comparing the whole text fixes the member order and the lack of spaces as well as the
    // values, with the data object last.
    EXPECT_EQ(*inner, "{\"userId\":\"" + UserProxy::Instance()->UserId() +
                          "\",\"clientId\":\"local-device\",\"version\":\"56\",\"gameVersion\":\"56\","
                          "\"deployPlatform\":\"Android\",\"data\":{}}");
    // The two calls can be compared as text because the key and IV are fixed: the same inner text
    // gives the same cipher text each time.
    EXPECT_EQ(Network::MakeEncodedData(nlohmann::ordered_json::object()), envelope.dump());
}

TEST_F(EnvelopeTest, LineBreaksInTheDataStayEscapedOnOneLine) {
    StartUser();
    const std::string inner = Network::InnerText({{"note", "two\nlines\tand a tab"}});
    EXPECT_EQ(inner.find_first_of("\t\n\r"), std::string::npos);
    // JSON writes a line break as a backslash and a letter, so the inner text has no raw break in
    // it, and parsing brings the original characters back.
    EXPECT_EQ(nlohmann::json::parse(inner)["data"]["note"], "two\nlines\tand a tab");
}

TEST(SessionHelper, OnlyTheSevenPathsAtTheEndNeedNoSession) {
    struct Case {
        const char* url;
        bool ignored;
    };
    // The path is matched at the end of the address, whatever stands before it. One more letter,
    // as in "versions", or a further segment after "login" makes it an ordinary address that needs
    // a session.
    for (const Case& c : std::vector<Case>{{"https://server.example/api/version", true},
                                           {"https://server.example/api/versions", false},
                                           {"/api/login", true},
                                           {"/api/login_all", true},
                                           {"/api/native_login", true},
                                           {"/api/bi/log_event", true},
                                           {"/api/log_error", true},
                                           {"/api/pre_check_user", true},
                                           {"/api/login/extra", false},
                                           {"", false}})
        EXPECT_EQ(SessionHelper::IsIgnoreSessionUrl(c.url), c.ignored) << c.url;
}

TEST(Network, SendsYieldOnceAndNeverCallBack) {
    bool called = false;
    Network::Step send = Network::SendPost("/api/login", nlohmann::ordered_json::object(),
                                           [&](const auto&, const auto&) { called = true; });
    // A step returns false while it has more to do and true once it has ended, so each send takes
    // exactly two calls.
    EXPECT_FALSE(send());
    EXPECT_TRUE(send());
    Network::Step check = Network::SendPreCheckPost();
    EXPECT_FALSE(check());
    EXPECT_TRUE(check());
    EXPECT_FALSE(called);
}

TEST(Network, AnswersWithErrorOrWithoutContentEndSilently) {
    int calls = 0;
    nlohmann::ordered_json got;
    std::optional<std::string> gotError;
    const Network::ResponseAction action = [&](const nlohmann::ordered_json& content,
                                               const std::optional<std::string>& error) {
        ++calls, got = content, gotError = error;
    };
    // In turn: no JSON, JSON that is not an object, no content, an error beside the content, and
    // content that cannot be deciphered. Each ends without calling the action.
    for (const char* answer : {"not json", "[1,2]", "{}", R"({"content": "x", "error": "denied"})",
                               R"({"content": "not enciphered"})"})
        Network::ResponseHandle(answer, action);
    EXPECT_EQ(calls, 0);

    // An error inside the enciphered content is treated differently from one beside it: the action
    // runs and gets both the content and the error.
    const std::string sealed = Network::encrypter().Encrypt(R"({"coins": 5, "error": "soft"})");
    Network::ResponseHandle(nlohmann::json({{"content", sealed}}).dump(), action);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got["coins"], 5);
    EXPECT_EQ(gotError, "soft");
}

} // namespace
