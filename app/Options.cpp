/*
 * Turns the command line into an Options value, or throws std::invalid_argument for the first
 * argument it cannot accept. ParseOptions walks the arguments once from left to right, and the
 * helpers above it convert a value's text and put the option's name into the message. Limits on a
 * single option are checked where it is read; rules that tie two options together wait until the
 * loop is done, so the order on the command line does not matter. A repeated option overwrites its
 * earlier value.
 */
#include "Options.h"

#include "engine/Clock.h"
#include "engine/StoreConnection.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace app {

namespace {
// Converts the whole text or throws. Every failure leaves as std::invalid_argument with the option
// and the text in its message, whatever the standard parser threw.
template <class T>
T Number(const std::string& option, const std::string& text) {
    try {
        size_t used = 0;
        T value;
        if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(std::stod(text, &used));
        else
            value = static_cast<T>(std::stoll(text, &used));
        // stoll and stod stop quietly at the first character they cannot use. "12abc" gives 12
        // with used = 2 against a size of 5, and "1e3" read as an integer stops after the 1; both
        // are refused here.
        if (used != text.size()) throw std::invalid_argument("trailing");
        if constexpr (std::is_floating_point_v<T>) {
            // NaN passes every bound check as false, and infinity never ends a run.
            if (!std::isfinite(value)) throw std::domain_error("not finite");
        }
        return value;
    } catch (const std::domain_error&) {
        // This handler has to stand before the general one, which would catch a domain_error as
        // well and lose the more exact message.
        throw std::invalid_argument(option + " needs a finite number, got '" + text + "'");
    } catch (const std::exception&) {
        throw std::invalid_argument(option + " needs a number, got '" + text + "'");
    }
}

// An empty path would read as "not given" and silently fall back to the default.
std::string Path(const std::string& option, std::string text) {
    // An empty text gets this far through the inline form, as in "--input=".
    if (text.empty()) throw std::invalid_argument(option + " needs a path, got ''");
    return text;
}
}  // namespace

// The defaults quoted in the text are written out by hand, so they must be changed together with
// the initial values in Options.
const char* UsageText() {
    return "usage: restaurant [options]\n"
           "  --headless          no window, fixed step, as fast as it can\n"
           "  --resolution WxH    the window's size in pixels (default 540x960)\n"
           "  --screenshot FILE   at the end of a windowed run, a PNG of the last frame\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of run time (fixed steps, not the wall clock)\n"
           "  --fixed-fps N       the fixed step in frames per second (default 60)\n"
           "  --seed N            seed of the engine's random generator\n"
           "  --wall-clock TIME   the wall clock starts at TIME (ISO 8601 with offset) and moves\n"
           "                      with the run's own clock, so runs repeat\n"
           "  --data-dir PATH     where the save file lives\n"
           "  --content DIR       the content folder\n"
           "  --input FILE        scripted touches and keys to replay (JSON lines)\n"
           "  --dump-state FILE   at the end of the run, the loaded scenes' active objects as JSON\n"
           "  --log-level LEVEL   info, warning or exception\n"
           "  --no-ads-fill       the publisher has no adverts to show (rewarded, interstitial, banner)\n"
           "  --store-outcome O   every purchase succeeds, fails or hangs (success, fail, pending)\n"
           "  --kill-after-frame N  tests: the process kills itself (SIGKILL) right after frame N\n"
           "  --save-before-kill  tests: with --kill-after-frame, first write every change so far\n"
           "  --help              this text\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only, so a value may hold more of them: "--input=a=b.jsonl"
        // becomes "--input" and "a=b.jsonl". The value is cut out before arg is shortened.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Without an inline value this moves the loop's own index on, so a branch may call it just
        // once. The following argument is taken as it stands, even with a leading dash: "--frames
        // -5" reaches the range check and gets its message.
        auto next = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option beside --help is still an error.
            o.help = true;
        } else if (arg == "--frames") {
            o.frames = Number<long long>(arg, next());
            // Zero is allowed: the run loads and then stops before its first frame.
            if (*o.frames < 0) throw std::invalid_argument("--frames cannot be negative");
        } else if (arg == "--seconds") {
            o.seconds = Number<double>(arg, next());
            if (*o.seconds < 0) throw std::invalid_argument("--seconds cannot be negative");
        } else if (arg == "--fixed-fps") {
            o.fixedFps = Number<double>(arg, next());
            // The run divides 1 by this rate to get its step.
            if (o.fixedFps <= 0) throw std::invalid_argument("--fixed-fps must be above 0");
        } else if (arg == "--seed") {
            // Read as a wide signed number first, so that -1 is refused instead of wrapping to
            // 4294967295.
            const long long s = Number<long long>(arg, next());
            if (s < 0 || s > 0xFFFFFFFFll) throw std::invalid_argument("--seed must be 0..4294967295");
            o.seed = static_cast<unsigned>(s);
        } else if (arg == "--wall-clock") {
            o.wallClock = next();
            // Run dereferences the parsed time without testing it, and relies on this check.
            if (!engine::ParseIsoString(o.wallClock))
                throw std::invalid_argument("--wall-clock needs an ISO 8601 date-time with an offset, not \"" + o.wallClock + "\"");
        } else if (arg == "--data-dir") {
            o.dataDir = Path(arg, next());
        } else if (arg == "--content") {
            o.content = Path(arg, next());
        } else if (arg == "--input") {
            o.input = Path(arg, next());
        } else if (arg == "--dump-state") {
            o.dumpState = next();
            if (o.dumpState.empty()) throw std::invalid_argument("--dump-state needs a file name");
        } else if (arg == "--resolution") {
            const std::string text = next();
            const auto x = text.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--resolution needs WxH, got '" + text + "'");
            // "1080x1920" splits into "1080" and "1920". "1080x" leaves an empty half and
            // "10x20x30" leaves "20x30"; Number refuses both.
            const long long w = Number<long long>(arg, text.substr(0, x)), h = Number<long long>(arg, text.substr(x + 1));
            // The limits are applied to the wide values, so the narrowing to int below cannot lose
            // anything.
            if (w < 64 || h < 64 || w > 8192 || h > 8192) throw std::invalid_argument("--resolution must be 64..8192 each way");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (arg == "--screenshot") {
            o.screenshot = next();
            if (o.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file name");
        } else if (arg == "--store-outcome") {
            // Kept as text; Run parses it again when it sets up the store.
            o.storeOutcome = next();
            (void)engine::StoreConnection::ParseOutcome(o.storeOutcome);
        } else if (arg == "--kill-after-frame") {
            o.killAfterFrame = Number<long long>(arg, next());
            // Run counts its frames from 1, so frame 0 would never come.
            if (*o.killAfterFrame < 1) throw std::invalid_argument("--kill-after-frame must be 1 or more");
        } else if (arg == "--save-before-kill") {
            o.saveBeforeKill = true;
        } else if (arg == "--no-ads-fill") {
            o.adsFill = false;
        } else if (arg == "--log-level") {
            o.logLevel = next();
            // ParseLevel in main.cpp reads any name it does not know as info, so a new level has
            // to be added in both places.
            if (o.logLevel != "info" && o.logLevel != "warning" && o.logLevel != "exception")
                throw std::invalid_argument("--log-level must be info, warning or exception");
        } else {
            // Prints args[i] and not arg, which may have lost its "=value" part. The index still
            // points at the option because next() was not called.
            throw std::invalid_argument("unknown option '" + args[i] + "' (see --help)");
        }
    }
    if (o.saveBeforeKill && !o.killAfterFrame) throw std::invalid_argument("--save-before-kill needs --kill-after-frame");
    if (o.headless && !o.screenshot.empty()) throw std::invalid_argument("--screenshot needs the window (leave out --headless)");
    return o;
}

}  // namespace app
