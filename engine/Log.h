// The log and report-only assertions.
//
// Lines are printf-style. An assertion never stops the game: it reports its
// message with the source path (below the project root, without extension),
// the operation and the line, and the code after it deals with the failure.
#pragma once

#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// Where log lines go; standard error unless a host or a test says otherwise.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

struct AssertionReport {
    std::string message;
    std::string source;     // "Classes/Common/CsvData"
    std::string operation;  // "setValue"
    int line = 0;
};

void reportAssertion(const std::string& message, const char* file, const char* function, int line);
// The last report made, for tests that check what was said.
const AssertionReport& lastAssertion();

// A source path turned into the report's form: below the project root and
// without its extension.
std::string sourceName(const char* file);

}  // namespace eng

#define ENG_ASSERT(condition, message)                                           \
    do {                                                                         \
        if (!(condition)) ::eng::reportAssertion((message), __FILE__, __func__, __LINE__); \
    } while (false)
