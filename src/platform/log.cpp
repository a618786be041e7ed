/*
 * Formats messages whose level reaches a shared threshold and hands them to one spdlog logger on
 * standard error. setThreshold() changes the filter for later calls; the logger itself is built by
 * the first message that passes.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace tarnwick::log {
namespace {

// Atomic because HttpWorker logs from its own thread while another may set it.
std::atomic<Level> threshold = Level::Info;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("tarnwick", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return instance;
}

}  // namespace

void setThreshold(Level lowestShown) {
    threshold = lowestShown;
}

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    // The table follows the order of Level, which is also the order compared: with Warning as the
    // threshold, Info (1 < 2) is dropped before any formatting.
    if (level >= threshold) logger().log(levels[static_cast<int>(level)], fmt::vformat(format, arguments));
}

}  // namespace tarnwick::log
