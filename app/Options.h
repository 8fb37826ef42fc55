#pragma once
// Command-line options of the restaurant executable.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double fixedFps = 60;
    std::optional<unsigned> seed;
    std::string dataDir;   // empty: the user's data folder
    std::string content;   // empty: the content folder of the sources
    std::string input;     // scripted input, empty: none
    std::string dumpState; // where to write the state at the end of the run, empty: nowhere
    std::string logLevel = "info";
    bool adsFill = true;   // false: the publisher SDK has no adverts to show
    std::string storeOutcome;  // "success", "fail" or "pending"; empty: the store settings' own
    int width = 540;       // the window's size (--resolution WxH)
    int height = 960;
    std::string screenshot;  // PNG of the last frame, empty: none (window only)
    std::string wallClock;   // ISO-8601 start of the run's wall clock, empty: the system clock
    std::optional<long long> killAfterFrame;  // tests: SIGKILL itself right after this frame
    bool saveBeforeKill = false;              // tests: ... once that frame's changes are written
    bool help = false;
};

// Parses argv; throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
