/*
 * Formats log lines and hands them to one replaceable sink, or to standard error when none is set.
 * Failed assertions go the same way, after being stored as the last report so that it can be read
 * back.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {
std::mutex sinkMutex;
// Made at first use, so logging from another file's static initialisers finds it ready.
LogSink& sink() {
    static LogSink s;
    return s;
}
AssertionReport& last() {
    static AssertionReport r;
    return r;
}
}  // namespace

void setLogSink(LogSink s) {
    std::lock_guard lock(sinkMutex);
    sink() = std::move(s);
}

void logLine(const std::string& line) {
    // The lock is held while the sink runs, so a sink must not log or replace itself: the mutex is
    // not recursive.
    std::lock_guard lock(sinkMutex);
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    logLine(text);
}

std::string sourceName(const char* file) {
    std::string path = file ? file : "";
#ifdef TOVRIN_SOURCE_ROOT
    const std::string root = TOVRIN_SOURCE_ROOT;
    if (path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
#endif
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // Only a dot after the last slash starts an extension: "Common/CsvData.cpp" loses ".cpp",
    // while "a.b/c" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path;
}

void reportAssertion(const std::string& message, const char* file, const char* function, int line) {
    AssertionReport& r = last();
    r = {message, sourceName(file), function ? function : "", line};
    log("Assert failed: %s (%s, %s, line %d)", r.message.c_str(), r.source.c_str(), r.operation.c_str(), r.line);
}

const AssertionReport& lastAssertion() { return last(); }

}  // namespace eng
