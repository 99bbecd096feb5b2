#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Engine;

namespace {

enum class Kind { Red = 1, Blue = 7 };
RAILTRIP_ENUM_NAMES(Kind, Red, Blue)
enum class Bare : int8_t { A = -3, B = 100 };

struct Leaf {
    float Share = 0.5f;
    std::optional<std::string> Note;
    RAILTRIP_FIELDS(Leaf, Share, Note)
};

struct Empty {
    template <class Visitor>
    void VisitFields(Visitor&&) const {}
    template <class Visitor>
    void VisitFields(Visitor&&) {}
};

struct Everything {
    bool Flag = true;
    int8_t Small = -128;
    uint8_t Byte = 255;
    int32_t Count = -2147483647 - 1;
    uint32_t Unsigned = 4294967295u;
    int64_t Wide = std::numeric_limits<int64_t>::min();
    uint64_t WideUnsigned = std::numeric_limits<uint64_t>::max();
    double Precise = 0.1;
    std::vector<float> Floats;
    std::vector<double> Doubles;
    std::vector<std::string> Texts;
    Kind Named = Kind::Blue;
    Bare Unnamed = Bare::A;
    std::optional<Leaf> Present = Leaf{};
    std::optional<Leaf> Absent;
    std::unique_ptr<Leaf> Owned = std::make_unique<Leaf>();
    std::unique_ptr<Leaf> NotOwned;
    std::vector<Leaf> Leaves;
    OrderedSet<std::string> Set{"b", "a"};
    OrderedMap<std::string, Leaf> ByName;
    OrderedMap<int32_t, std::vector<int32_t>> ByNumber;
    std::map<Kind, int32_t> ByKind;
    std::unordered_map<int64_t, bool> Hashed;
    std::optional<std::vector<std::string>> NoTexts;
    std::vector<std::vector<int32_t>> Nested{{}, {1}, {2, 3}};
    Empty Nothing;
    RAILTRIP_FIELDS(Everything, Flag, Small, Byte, Count, Unsigned, Wide, WideUnsigned, Precise, Floats, Doubles, Texts,
                    Named, Unnamed, Present, Absent, Owned, NotOwned, Leaves, Set, ByName, ByNumber, ByKind, Hashed,
                    NoTexts, Nested, Nothing)
};

}  // namespace

// A save writes its text straight from the record; what it writes must stay byte for byte what
// the tree's dump wrote, or old and new builds would store different documents for one state.
TEST(JsonText, WritesTheSameTextAsTheTreesDumpForEveryKindOfValue) {
    Everything value;
    const float tiny = std::numeric_limits<float>::denorm_min();
    value.Floats = {0.0f, -0.0f, 1.0f, 0.1f, 10.0f, -2.5f, 1e-7f, 3.4028235e38f, 1e20f, 123456789.0f, 0.3333333f, tiny,
                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()};
    value.Doubles = {0.0, -0.0, 1e300, 5e-324, 1.0 / 3.0, 1e15, 1e16, 123.0, std::nan("")};
    value.Texts = {"", "plain", "quote \" and \\ backslash", "tab\tnew\nline\r\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac",
                   "broken \xc3 here", "\xff\xfe", "emoji \xf0\x9f\x9a\x82", std::string("nul\0inside", 10)};
    value.Present->Note = "with <sprite=1>";
    value.Leaves = {Leaf{}, Leaf{2.75f, std::string("x")}};
    value.ByName["second"] = Leaf{-1.0f, std::nullopt};
    value.ByName["first"] = Leaf{};
    value.ByName["\"odd key\""] = Leaf{};
    value.ByNumber[-5] = {1, 2};
    value.ByNumber[40] = {};
    value.ByKind[Kind::Red] = 1;
    value.ByKind[static_cast<Kind>(3)] = 2;  // outside the names: written as its number
    value.Hashed[7] = true;
    value.Hashed[-9] = false;

    std::string text;
    Json::AppendText(text, value);
    EXPECT_EQ(text, Json::Dump(Json::ToJson(value)));

    // Appends, so a caller can wrap the record in its own text.
    std::string wrapped = "[";
    Json::AppendText(wrapped, Leaf{});
    EXPECT_EQ(wrapped, R"([{"Share":0.5,"Note":null})");
}

TEST(JsonText, FloatsWriteAsTheirShortestTextReadBackAsADouble) {
    // The rule saved games were written with: the float's shortest text, read as a double by
    // strtod, then that double's shortest text. A wide sweep of bit patterns, both signs.
    auto written = [](float f) {
        char buf[64] = {};
        *std::to_chars(buf, buf + sizeof buf - 1, f).ptr = '\0';
        return Json::Dump(Json::Value(std::strtod(buf, nullptr)));
    };
    std::string text;
    for (uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            const uint32_t pattern = bits | sign;
            float f = 0.0f;
            std::memcpy(&f, &pattern, sizeof f);
            text.clear();
            Json::AppendText(text, f);
            ASSERT_EQ(text, written(f)) << pattern;
            ASSERT_EQ(Json::Dump(Json::ToJson(f)), text) << pattern;
        }
    }
}
