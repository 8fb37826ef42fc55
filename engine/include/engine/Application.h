#pragma once
// Application state and the settings the game asks for. The settings are recorded here and
// applied by the windowed front end; headless runs only keep them.
#include <string>
#include <utility>

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    bool isPlaying = true;
    // Build flags the game tests. Our builds are never the editor; debug/development follow
    // the build type unless a run sets them.
#ifdef NDEBUG
    bool isDebugBuild = false;
    bool isDevelopmentBuild = false;
#else
    bool isDebugBuild = true;
    bool isDevelopmentBuild = true;
#endif
    bool isEditor = false;

    int targetFrameRate = -1;
    int vSyncCount = 1;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
    int sleepTimeout = kSystemSetting;

    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // Ends the run as failed: the front end stops after this frame and exits non-zero with
    // the message. The first failure is kept.
    void Fail(std::string message) {
        if (!_failed) _failure = std::move(message);
        _failed = true;
        _quitRequested = true;
    }
    bool failed() const { return _failed; }
    const std::string& failure() const { return _failure; }

private:
    bool _quitRequested = false;
    bool _failed = false;
    std::string _failure;
};

}  // namespace engine
