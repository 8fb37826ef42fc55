#pragma once
// The engine log: info, warning and exception entries with an optional context object.
// Entries go to the sink of the running engine (a test can capture them); with no engine
// running they go to standard error.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Exception = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;   // name of the context object, empty when none
    int contextId = 0;     // instance id of the context object, 0 when none
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
    // Whether entries of that level are kept at all; asked before an entry is built.
    virtual bool Accepts(LogLevel) const { return true; }
};

// Writes "[level] message (context)" lines to standard error, from a minimum level on.
class StderrLogSink final : public ILogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : _minimum(minimum) {}
    void SetMinimum(LogLevel level) { _minimum = level; }
    void Write(const LogEntry& entry) override;
    bool Accepts(LogLevel level) const override { return level >= _minimum; }

private:
    LogLevel _minimum;
};

// Keeps every entry in memory; tests read and clear it.
class CapturingLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    void Clear() { entries.clear(); }
    // Number of entries of that level whose message contains the text.
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    std::vector<LogEntry> entries;
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Exception(std::exception_ptr error, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context);
    // Whether an entry of that level would be kept: test it before formatting a costly message.
    static bool Enabled(LogLevel level);

    // The sink entries go to when no engine is running (standard error by default).
    static void SetFallbackSink(ILogSink* sink);
    static const char* LevelName(LogLevel level);
};

// Runs one callback inside the engine's guard: an exception is logged as an exception entry
// (with the context object) and swallowed. Returns false when the callback threw.
template <class F>
bool Guarded(const Object* context, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), context);
        return false;
    }
}

}  // namespace engine
