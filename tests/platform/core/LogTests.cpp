/*
 * Checks what the log does to a line between Write and its readers, which here are LogCapture
 * objects that collect lines while they are in scope. Overlong text loses its middle but keeps
 * both ends and whole UTF-8 characters. Warnings and errors that differ in their free-standing
 * numbers count as one cause and are thinned out in Printed mode, while a default capture still
 * gets each line. Repeat counts outlive a single call, so the tests on repeats call FlushRepeats
 * to start from none.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

TEST(Log, LongLinesAreCutInTheMiddle) {
    struct Case {
        size_t length;
        bool cut;
    };
    for (auto [length, cut] : std::initializer_list<Case>{
             {30, false}, {Log::MaxLineBytes, false}, {Log::MaxLineBytes + 1, true}, {20u << 20, true}}) {
        LogCapture capture;
        const std::string frame = "[Test] location <> done";
        // The frame text is 23 bytes, so a length of 30 gives seven n's. A length below 23 would
        // wrap the unsigned subtraction.
        const std::string text = "[Test] location <" + std::string(length - frame.size(), 'n') + "> done";
        Log::Write(LogLevel::Info, text);
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        const std::string& line = entries[0].Text;
        EXPECT_EQ(line.find("bytes cut") != std::string::npos, cut) << length;
        // The marker that replaces the middle is added on top of the limit, and 64 bytes is the
        // room it gets.
        EXPECT_LE(line.size(), Log::MaxLineBytes + 64) << length;
        // Both ends stay: the component and what the line was about.
        EXPECT_EQ(line.rfind("[Test] location <", 0), 0u) << length;
        EXPECT_TRUE(line.ends_with("> done")) << length;
    }
}

TEST(Log, CutsOnACharacterBoundary) {
    LogCapture capture;
    std::string text;
    while (text.size() < 5000) text += "\xC3\xA9";  // é, two bytes each
    Log::Write(LogLevel::Info, text);
    const std::string line = capture.Entries().at(0).Text;
    // No cut leaves a lone continuation byte before or after the marker.
    const size_t marker = line.find("... [");
    ASSERT_NE(marker, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(line[marker - 1]), 0xA9);
    // The closing part of the marker is five characters long, so this lands on the first byte of
    // kept text.
    const size_t after = line.find("] ...") + 5;
    EXPECT_EQ(static_cast<unsigned char>(line[after]), 0xC3);
}

TEST(Log, RepeatedWarningsPrintOncePerCauseThenCount) {
    Log::FlushRepeats();
    struct Case {
        const char* first;
        const char* again;  // same cause: only the numbers differ
        LogLevel level;
    };
    for (auto [first, again, level] : std::initializer_list<Case>{
             {"[Repository] Save failed at 5.0 s", "[Repository] Save failed at 10.0 s", LogLevel::Error},
             {"[Station] 12 passengers wait at 3", "[Station] 7 passengers wait at 3", LogLevel::Warning}}) {
        LogCapture printed(LogCapture::Mode::Printed);
        LogCapture all;
        Log::Write(level, first);
        for (int i = 0; i < 392; ++i) Log::Write(level, again);
        // The first line, then counts at 10 and 100 repeats.
        EXPECT_EQ(printed.CountContaining(first), 1u) << first;
        EXPECT_EQ(printed.CountContaining("more times"), 2u) << first;
        EXPECT_EQ(printed.Entries().size(), 3u) << first;
        EXPECT_EQ(all.Entries().size(), 393u) << "tests still see every line";
        Log::FlushRepeats();
        // The flush reports the whole count since the first line, 392, not the 292 that came after
        // the notice at 100.
        EXPECT_TRUE(printed.Contains("came 392 more times")) << first;
    }
}

TEST(Log, DifferentCausesAndInfoLinesAreNotHeldBack) {
    Log::FlushRepeats();
    LogCapture printed(LogCapture::Mode::Printed);
    Log::Write(LogLevel::Warning, "[Config] a.json: unknown field 'Speed'");
    Log::Write(LogLevel::Warning, "[Config] a.json: unknown field 'Income'");
    Log::Write(LogLevel::Error, "[Config] a.json: unknown field 'Speed'");  // another level, another cause
    Log::Write(LogLevel::Warning, "Migrate001");
    Log::Write(LogLevel::Warning, "Migrate002");  // a number inside a name names another cause
    for (int i = 0; i < 3; ++i) Log::Write(LogLevel::Info, "[Launcher] 60 s of game time");
    // Five warnings and errors with causes of their own, plus three equal info lines, make eight.
    EXPECT_EQ(printed.Entries().size(), 8u);
    Log::FlushRepeats();
}
