/*
 * Checks format strings at compile time in thin templates, one per level, which pack their
 * arguments and pass them to the untemplated write(), where filtering and formatting happen.
 */
#pragma once

#include <fmt/core.h>

// The developer's log, on standard error. Debug lines appear only with --verbose.
namespace tarnwick::log {

// Ordered from least to most severe. write() compares these values and also uses them as indexes,
// so a new level needs a place in its table.
enum class Level { Debug, Info, Warning, Error };

void setThreshold(Level lowestShown);
void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace tarnwick::log
