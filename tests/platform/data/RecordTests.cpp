/*
 * Checks event subscriptions, then how records with declared fields go to JSON and back. The
 * record tests share two nested sample types: writing must keep member order, while reading
 * changes just the members present and reports unknown names and wrong types. Warnings go either
 * to the log or to a list the caller supplies, and both must carry the same lines.
 */
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Event, SubscriptionEndsWhenDestroyedAndDuringInvoke) {
    Event<int> changed;
    int sum = 0;
    {
        // The subscription lives as long as this variable. The block ends it, so the later 5 is
        // not added.
        auto s = changed.Subscribe([&](int v) { sum += v; });
        changed(2);
    }
    changed(5);
    EXPECT_EQ(sum, 2);

    // Declared ahead of the first handler, which captures it by reference, but assigned after it,
    // so that the first handler runs earlier. Were the second still called, the sum would be 102.
    Subscription second;
    auto first = changed.Subscribe([&](int) { second.Reset(); });
    second = changed.Subscribe([&](int v) { sum += v * 100; });
    changed(1);  // the first handler drops the second before it runs
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(changed.SubscriberCount(), 1u);
}

namespace Sample {
enum class Kind { Fake = -1, Green = 0, Desert = 1 };
RAILTRIP_ENUM_NAMES(Kind, Fake, Green, Desert)

struct Inner {
    int32_t Level = 1;
    float Share = 0.25f;
    RAILTRIP_FIELDS(Inner, Level, Share)
};
struct Outer {
    std::string Name = "x";
    Kind Location = Kind::Green;
    std::vector<Inner> Rows;
    OrderedMap<Kind, Inner> ByKind;
    std::optional<int32_t> Maybe;
    float Ten = 10.0f;
    RAILTRIP_FIELDS(Outer, Name, Location, Rows, ByKind, Maybe, Ten)
};
}  // namespace Sample

TEST(Record, WritesMembersInOrderWithShortFloatsAndNamedKeys) {
    Sample::Outer o;
    o.Rows.push_back({});
    // Desert goes in ahead of Green although its number is higher, so the expected text shows that
    // the map writes in insertion order. An enum is written by name as a key but as a number as a
    // value, hence "Location":0.
    o.ByKind[Sample::Kind::Desert].Level = 3;
    // Must be written as 0.1, not with the extra digits that appear when the float is widened to a
    // double.
    o.ByKind[Sample::Kind::Green].Share = 0.1f;
    EXPECT_EQ(Json::Dump(Json::ToJson(o)),
              R"({"Name":"x","Location":0,"Rows":[{"Level":1,"Share":0.25}],)"
              R"("ByKind":{"Desert":{"Level":3,"Share":0.25},"Green":{"Level":1,"Share":0.1}},"Maybe":null,"Ten":10.0})");
}

TEST(Record, PopulateKeepsMissingMembersAndWarnsOnUnknownOnes) {
    LogCapture log;
    Sample::Outer o;
    o.Name = "kept";
    // Reading takes enums in either form: the name "Desert" as a value and the number "1" as a key
    // lead to the same enumerator.
    auto json = Json::Parse(R"({"Location":"Desert","Rows":[{"Level":7}],"Bogus":1,"ByKind":{"1":{"Level":4}}})", "t");
    ASSERT_TRUE(json);
    Json::Populate(o, *json, {.WarnUnknown = true, .Source = "test.json"});
    EXPECT_EQ(o.Name, "kept");
    EXPECT_EQ(o.Location, Sample::Kind::Desert);
    ASSERT_EQ(o.Rows.size(), 1u);
    EXPECT_EQ(o.Rows[0].Level, 7);
    EXPECT_FLOAT_EQ(o.Rows[0].Share, 0.25f);  // constructor default for the missing member
    EXPECT_EQ(o.ByKind.at(Sample::Kind::Desert).Level, 4);
    EXPECT_EQ(log.CountContaining("unknown field 'Bogus'"), 1u);
    EXPECT_TRUE(log.Contains("test.json"));
}

// A reader on a worker thread keeps its warnings instead of logging them: the same lines in the
// same order as a reader that logs, and nothing in the log until they are handed over.
TEST(Record, KeptWarningsAreTheLinesALoggingReaderWrites) {
    // Gives five warnings: two unknown fields (Bogus, Other) and three wrong types (Level, Ten,
    // Name). Just the wrong types count as dropped, hence 3 further down.
    auto json = Json::Parse(R"({"Bogus":1,"Rows":[{"Level":"high"},{"Other":2}],"Ten":"x","Name":3})", "t");
    ASSERT_TRUE(json);
    std::vector<std::string> logged;
    {
        // The inner block ends this capture before the second one starts, so the texts are copied
        // out to outlive it.
        LogCapture log;
        Sample::Outer o;
        Json::Populate(o, *json, {.WarnUnknown = true, .Source = "test.json"});
        for (const auto& entry : log.Entries()) logged.push_back(entry.Text);
    }
    ASSERT_EQ(logged.size(), 5u);
    LogCapture log;
    Sample::Outer o;
    std::vector<std::string> kept;
    Json::ReadOptions options{.WarnUnknown = true, .Source = "test.json"};
    options.Warnings = &kept;
    Json::Populate(o, *json, options);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(kept, logged);
    EXPECT_EQ(options.Dropped, 3u);
}

// A value without a name turns into its number as text, while an unknown name parses to nothing
// instead of to some default enumerator.
TEST(Record, EnumNamesAndFallbacks) {
    EXPECT_EQ(EnumName(Sample::Kind::Fake), "Fake");
    EXPECT_EQ(EnumName(static_cast<Sample::Kind>(42)), "42");
    EXPECT_EQ(ParseEnum<Sample::Kind>("Desert"), Sample::Kind::Desert);
    EXPECT_FALSE(ParseEnum<Sample::Kind>("Moon").has_value());
}
