/*
 * Reads the arguments, and the file that --config names, into Settings with CLI11. Every option is
 * first bound to the field, string or function that takes its value; then one parse does the
 * checking and the writing. What the parse throws is turned into a message and an exit status, and
 * an empty result means that the program can go on.
 */
#include "platform/host/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <filesystem>

#include "platform/host/app.h"

namespace tarnwick {
namespace {

struct AddressOption {
    const char* name;
    // A pointer to the member, not to a string, so that the table can be constant and serve
    // whichever Settings is being filled.
    std::string Settings::*field;
    const char* description;
};

constexpr AddressOption addressOptions[] = {
    {"--config-url", &Settings::configUrl, "The configuration document"},
    {"--backup-config-url", &Settings::backupConfigUrl, "The same, tried when the first fails"},
    {"--levels-url", &Settings::levelsUrl, "A newer level file"},
    {"--probe-url", &Settings::probeUrl, "Fetched to learn whether the internet is there"},
    {"--switches-url", &Settings::switchesUrl, "The advert switches"},
    {"--tracking-url", &Settings::trackingUrl, "Takes install, click and referrer reports"},
    {"--registration-url", &Settings::registrationUrl, "Takes e-mail registrations"},
    {"--analytics-url", &Settings::analyticsUrl, "Takes analytics events, after the player's consent"},
    {"--push-url", &Settings::pushUrl, "Takes beat-a-friend requests"},
};

void readSize(const std::string& text, Settings& settings) {
    constexpr int least = 100, most = 8192;
    std::istringstream parts(text);
    char by = 0;
    // The text must end with the height: 540x960 passes, while 540x960px leaves "px" unread and is
    // refused.
    const bool wellFormed = parts >> settings.width >> by >> settings.height && by == 'x' && parts.eof();
    if (!wellFormed || std::min(settings.width, settings.height) < least ||
        std::max(settings.width, settings.height) > most)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, such as 540x960, each from {} to {}", least, most));
}

// Checked before it is opened: a pipe would keep the game waiting at launch, and a device could be endless.
std::string checkSettingsFile(const std::string& path) {
    constexpr std::uintmax_t most = 64 * 1024;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return fmt::format("cannot read {}: {}", path, error.message());
    if (!std::filesystem::is_regular_file(status)) return fmt::format("{} is not a plain file", path);
    // A size that cannot be read comes back as the largest number, so a failure is refused here
    // too. 65536 bytes still pass, 65537 do not.
    if (std::filesystem::file_size(path, error) > most || error)
        return fmt::format("{} is larger than a settings file can be ({} KiB)", path, most / 1024);
    // CLI11 takes an empty text as acceptance, and any other as the reason for a refusal.
    return {};
}

// An empty name would otherwise stand for the player's own folder, which the option was given to avoid.
std::string checkDataFolder(const std::string& path) {
    return path.empty() ? "the data folder has no name" : "";
}

}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, const std::string& description, Settings& settings,
                                   const std::vector<ExtraOption>& extras) {
    CLI::App parser(description);
    parser.set_version_flag("--version", fmt::format("Tarnwick {}", app::version()));
    parser.set_config("--config", "", "A file of these options, one `name = \"value\"` a line")
        ->type_name("FILE")
        ->check(CLI::Validator(checkSettingsFile, "FILE"));
    // A misspelt name in the file then stops the launch instead of being passed over.
    parser.allow_config_extras(CLI::config_extras_mode::error);
    parser.add_option("--data-dir", settings.dataDir, "Where progress is kept")
        ->type_name("DIR")
        ->check(CLI::Validator(checkDataFolder, "DIR"));
    parser
        .add_option_function<std::string>(
            "--size", [&](const auto& text) { readSize(text, settings); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", settings.fullscreen, "Fill the display");
    // Stays so when the option is not given, so a successful parse replaces whatever mode the
    // settings came in with.
    std::string network = "auto";
    parser.add_option("--network", network, "Whether the network may be used")
        ->check(CLI::IsMember({"auto", "on", "off"}));
    for (const AddressOption& option : addressOptions)
        parser.add_option(option.name, settings.*option.field, option.description)->type_name("URL");
    parser.add_option("--renderer", settings.renderer, "How to draw")
        ->check(CLI::IsMember({"auto", "opengl", "software"}));
    parser.add_flag("--verbose", settings.verbose, "Log the debug lines too");
    // The value is a reference, so the parse writes straight into the tool's own string. A flag
    // that is not given leaves its string as it was.
    for (const ExtraOption& extra : extras) {
        if (extra.flag)
            parser.add_flag_callback(
                extra.name, [&value = extra.value] { value = "yes"; }, extra.description);
        else
            parser.add_option(extra.name, extra.value, extra.description);
    }

    // Success, which --help and --version raise, and ConfigError both derive from ParseError, so
    // the general catch has to come last.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ConfigError& mistake) {
        fmt::print(stderr, "tarnwick: the --config file has a line that is not an option: {}\n", mistake.what());
        return 2;
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "tarnwick: {}\n", mistake.what());
        return 2;
    }
    // The check on the option let only three words through, so what is left at the end is auto.
    settings.network = network == "on" ? NetworkMode::On : network == "off" ? NetworkMode::Off : NetworkMode::Auto;
    return {};
}

}  // namespace tarnwick
