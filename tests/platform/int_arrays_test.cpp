/*
 * Checks that integer arrays are stored as a fixed text, come back unchanged, and read as empty
 * when that text is damaged.
 */
#include <gtest/gtest.h>

#include "driver/temp_folder.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

TEST(StoredArrays, KeepTheirTextFormAndReadAsEmptyWhenDamaged) {
    const TempFolder folder;
    Preferences stored(folder.path());
    const std::pair<std::vector<int>, const char*> forms[]{
        {{}, "AQ=="}, {{-2}, "Af7///8="}, {{2, 70000}, "AQIAAABwEQEA"}};
    for (const auto& [values, text] : forms) {
        stored.setIntArray("key", values);
        EXPECT_EQ(stored.getString("key"), text);
        EXPECT_EQ(stored.getIntArray("key"), values);
        // The fallback of nine sevens serves only a missing key: a stored empty array comes back
        // empty, not as the fallback.
        EXPECT_EQ(stored.getIntArray("key", 7, 9), values);
    }
    EXPECT_EQ(stored.getIntArray("missing", 7, 2), (std::vector{7, 7}));
    for (const char* damaged : {"", "AQIA", "AgEAAAA=", "AQ!AAAA="}) {
        stored.setString("key", damaged);
        EXPECT_TRUE(stored.getIntArray("key").empty()) << damaged;
    }
}

}  // namespace
}  // namespace tarnwick
