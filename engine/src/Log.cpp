/*
 * Routes log messages to one sink: that of the running engine, else a fallback, else standard
 * error. The Info, Warning and Exception helpers end in Write, which asks the sink whether it
 * accepts the level before it builds an entry with the optional context object's name and id.
 * CapturingLogSink can count its entries by level and text.
 */
#include "engine/Log.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

namespace {
StderrLogSink& DefaultSink() {
    // Created on first use, so logging works before an engine exists, even during static
    // initialisation.
    static StderrLogSink sink;
    return sink;
}
ILogSink* g_fallback = nullptr;  // set by tests only

ILogSink& CurrentSink() {
    if (Engine* e = Engine::TryCurrent()) return e->logSink();
    return g_fallback ? *g_fallback : DefaultSink();
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Exception: return "exception";
    }
    // Reached for a value outside the enumerators, such as one made by a cast.
    return "?";
}

void StderrLogSink::Write(const LogEntry& entry) {
    if (!Accepts(entry.level)) return;
    if (entry.context.empty())
        std::fprintf(stderr, "[%s] %s\n", Log::LevelName(entry.level), entry.message.c_str());
    else
        std::fprintf(stderr, "[%s] %s (%s)\n", Log::LevelName(entry.level), entry.message.c_str(),
                     entry.context.c_str());
}

int CapturingLogSink::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    // Matches by substring, so an empty text counts every entry of the level.
    for (const auto& e : entries)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

bool Log::Enabled(LogLevel level) { return CurrentSink().Accepts(level); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // Taken once, so the check and the write below go to the same sink.
    ILogSink& sink = CurrentSink();
    if (!sink.Accepts(level)) return;  // before the message is copied
    LogEntry entry;
    entry.level = level;
    entry.message.assign(message);
    if (context) {
        entry.context = context->name();
        entry.contextId = context->GetInstanceID();
    }
    sink.Write(entry);
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Exception(std::string_view message, const Object* context) {
    Write(LogLevel::Exception, message, context);
}
void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, error.what(), context);
}
void Log::Exception(std::exception_ptr error, const Object* context) {
    // Checked first, because rethrowing just to read a message that gets dropped would be wasted
    // work.
    if (!Enabled(LogLevel::Exception)) return;
    try {
        // Rethrowing is the way to reach the object behind an exception_ptr. A null pointer throws
        // nothing and so logs nothing.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

// The sink is not owned: it must outlive its use here. Null brings back standard error.
void Log::SetFallbackSink(ILogSink* sink) { g_fallback = sink; }

}  // namespace engine
