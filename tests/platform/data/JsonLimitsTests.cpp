// Bad data files: nesting that would exhaust the stack is refused before a value is built, and
// every value left out because of its type is named by file and place.
#include "platform/core/Log.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(JsonLimits, NestingSizeAndMembersAreCheckedBeforeAValueIsBuilt) {
    struct Case {
        const char* name;
        std::string text;
        Json::ParseLimits limits;
        bool refused;
    };
    // The three limits are depth, size in characters and members. A zero leaves that check off:
    // these texts pass with a size limit of 0.
    const Json::ParseLimits depth3{3, 0, 0};
    // Objects and arrays both count as levels: {"a":[{"b":1}]} has three, and replacing 1 with [1]
    // opens a fourth. The limits are inclusive: 998 spaces plus "{}" make exactly 1000 characters
    // and pass, and three members pass a cap of 3. Brackets and commas inside a text must not
    // count, which also means the scan has to follow escaped quotes. An empty limits value uses
    // the defaults, which still refuse 100000 levels.
    for (const auto& c : std::vector<Case>{
             {"three levels", R"({"a":[{"b":1}]})", depth3, false},
             {"four levels", R"({"a":[{"b":[1]}]})", depth3, true},
             {"brackets inside a text", R"({"a":"[[[[[[{{{{"})", depth3, false},
             {"an escaped quote does not end the text", R"({"a":"\"[[[[[["})", depth3, false},
             {"100000 levels in one member", R"({"x":1,"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
              {}, true},
             {"100000 unclosed levels", std::string(100000, '{'), {}, true},
             {"over the size", std::string(2000, ' ') + "{}", {256, 1000, 0}, true},
             {"at the size", std::string(998, ' ') + "{}", {256, 1000, 0}, false},
             {"members at the cap", R"({"a":1,"b":2,"c":3})", {256, 0, 3}, false},
             {"members over the cap", R"({"a":1,"b":2,"c":3,"d":4})", {256, 0, 3}, true},
             {"commas inside texts are not members", R"({"a":",,,,,,"})", {256, 0, 3}, false}}) {
        EXPECT_EQ(Json::CheckLimits(c.text, c.limits).has_value(), c.refused) << c.name;
        // A capture for each case keeps the count of one error from including errors of earlier
        // cases.
        LogCapture log;
        // Parse gets the same limits as the direct check, so a refusal must show up in both: here
        // as no value and a single error naming the source.
        const auto parsed = Json::Parse(c.text, "test.json", c.limits);
        if (c.refused) {
            EXPECT_FALSE(parsed) << c.name;
            EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
            EXPECT_TRUE(log.Contains("test.json")) << c.name;
        }
    }
}

namespace {
struct PriceRow {
    int32_t Price = 0;
    RAILTRIP_FIELDS(PriceRow, Price)
};
// The members cover the ways a place is spelled: an array adds an index in brackets, a map adds
// its key after a dot, and an optional adds nothing of its own.
struct UpgradeConfig {
    std::vector<PriceRow> SpeedLevels;
    OrderedMap<std::string, PriceRow> ByStation;
    std::optional<std::string> Title;
    RAILTRIP_FIELDS(UpgradeConfig, SpeedLevels, ByStation, Title)
};
struct Location {
    UpgradeConfig Upgrade;
    int32_t Level = 1;
    RAILTRIP_FIELDS(Location, Upgrade, Level)
};
}  // namespace

TEST(JsonLimits, TypeWarningsNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* line;  // the warning, after the component prefix
    };
    // Three empty rows put the bad one at index 3, counted from zero. Types are not converted: the
    // text "12" and the value true are both refused as integers, and an empty array is refused as
    // an object.
    for (auto [json, line] : std::initializer_list<Case>{
             {R"({"Upgrade":{"SpeedLevels":[{},{},{},{"Price":"12"}]}})",
              "Green.json: Upgrade.SpeedLevels[3].Price: expected an integer"},
             {R"({"Upgrade":{"ByStation":{"Airport":{"Price":[1]}}}})",
              "Green.json: Upgrade.ByStation.Airport.Price: expected an integer"},
             {R"({"Upgrade":{"SpeedLevels":{"0":1}}})", "Green.json: Upgrade.SpeedLevels: expected an array"},
             {R"({"Upgrade":{"Title":7}})", "Green.json: Upgrade.Title: expected a string"},
             {R"({"Level":true,"Upgrade":[]})", "Green.json: Level: expected an integer"},
             {R"({"Upgrade":[]})", "Green.json: Upgrade: expected an object"}}) {
        LogCapture log;
        Location location;
        // Populate writes the dropped count and the current path back into the options, so they
        // are a named variable that can be inspected after the call.
        Json::ReadOptions options;
        options.Source = "Green.json";
        Json::Populate(location, Json::Value::parse(json), options);
        EXPECT_TRUE(log.Contains(line)) << json << "\n" << (log.Entries().empty() ? "" : log.Entries()[0].Text);
        EXPECT_FALSE(log.Contains("(unnamed)")) << json;
        // At least one, not exactly one: the text with a wrong Level also has an array for
        // Upgrade.
        EXPECT_GE(options.Dropped, 1u) << json;
        EXPECT_TRUE(options.Path.empty()) << "the place is unwound after reading";
    }
}
