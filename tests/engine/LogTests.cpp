/*
 * Swaps the engine's log sink for one that refuses levels below Warning and checks, through the
 * static Log calls, that refused entries never reach Write.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Keeps warnings and above, and counts what reaches it.
class WarningsOnly final : public ILogSink {
public:
    void Write(const LogEntry& entry) override { written.push_back(entry.message); }
    bool Accepts(LogLevel level) const override { return level >= LogLevel::Warning; }
    std::vector<std::string> written;
};

class LogTest : public EngineTest {};

TEST_F(LogTest, AFilteredLevelIsRefusedBeforeAnEntryIsBuilt) {
    WarningsOnly sink;
    engine().SetLogSink(&sink);
    EXPECT_FALSE(Log::Enabled(LogLevel::Info));
    EXPECT_TRUE(Log::Enabled(LogLevel::Warning));
    Log::Info("dropped");
    Log::Warning("kept");
    Log::Exception(std::make_exception_ptr(std::runtime_error("failed")));
    EXPECT_EQ(sink.written, (std::vector<std::string>{"kept", "failed"}));
    // The sink is a local handed over by address, so the fixture's own sink goes back in before
    // this one is destroyed at the end of the test.
    engine().SetLogSink(&log);

    StderrLogSink quiet(LogLevel::Exception);
    EXPECT_FALSE(quiet.Accepts(LogLevel::Warning));
    EXPECT_TRUE(quiet.Accepts(LogLevel::Exception));
}

}  // namespace
