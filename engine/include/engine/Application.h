#pragma once
// Application state and the settings the game asks for. The settings are recorded here and
// applied by the windowed front end; headless runs only keep them.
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

private:
    bool _quitRequested = false;
};

}  // namespace engine
