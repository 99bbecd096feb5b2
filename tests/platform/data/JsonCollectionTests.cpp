/*
 * Checks how JSON fills ordered sets and integers when the input holds duplicates, null or numbers
 * the target cannot hold. Each case parses a short text and hands the tree to Populate over an
 * existing value.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

TEST(JsonCollections, SetsAreArraysInInsertionOrderWithoutDuplicates) {
    OrderedSet<std::string> set{"b", "a", "b"};
    EXPECT_EQ(Json::Dump(Json::ToJson(set)), R"(["b","a"])");
    OrderedSet<std::string> read{"old"};
    // The result lacks "old", so a read replaces the set's contents instead of adding to them.
    // Null empties it.
    Json::Populate(read, Json::Value::parse(R"(["z","y","z"])"));
    EXPECT_EQ(read, (OrderedSet<std::string>{"z", "y"}));
    Json::Populate(read, Json::Value(nullptr));
    EXPECT_TRUE(read.empty());
}

TEST(JsonCollections, IntegersOutOfRangeSaturateInsteadOfOverflowing) {
    struct Case {
        const char* json;
        int32_t expected;
    };
    // 4294967296 is 2^32, which a plain cast to 32 bits would turn into 0. The fraction is cut
    // toward zero, so -7.9 gives -7, not -8.
    for (auto [json, expected] : std::initializer_list<Case>{{"1e20", std::numeric_limits<int32_t>::max()},
                                                             {"-1e20", std::numeric_limits<int32_t>::min()},
                                                             {"4294967296", std::numeric_limits<int32_t>::max()},
                                                             {"18446744073709551615", std::numeric_limits<int32_t>::max()},
                                                             {"-7.9", -7},
                                                             {"123", 123}}) {
        int32_t value = 0;
        Json::Populate(value, Json::Value::parse(json));
        EXPECT_EQ(value, expected) << json;
    }
    // Going through a double would give 9007199254740992, one too low.
    int64_t wide = 0;
    Json::Populate(wide, Json::Value::parse("9007199254740993"));  // beyond a double's exact range
    EXPECT_EQ(wide, 9007199254740993LL);
}
