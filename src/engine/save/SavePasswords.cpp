/*
 * Keeps two process-wide passwords in function-local statics, each set to its default on first
 * use. The getters return references to the stored strings, so a reference taken earlier reads the
 * new value after a set.
 */
#include "engine/save/SavePasswords.h"

namespace merrowin::engine {
namespace {

std::string& SharedPassword() {
    static std::string password = SavePasswords::DEFAULT_SHARED;
    return password;
}

std::string& TestDataPassword() {
    static std::string password = SavePasswords::DEFAULT_TEST_DATA;
    return password;
}

} // namespace

const std::string& SavePasswords::Shared() {
    return SharedPassword();
}
void SavePasswords::SetShared(std::string password) {
    SharedPassword() = std::move(password);
}
const std::string& SavePasswords::TestData() {
    return TestDataPassword();
}
void SavePasswords::SetTestData(std::string password) {
    TestDataPassword() = std::move(password);
}

} // namespace merrowin::engine
