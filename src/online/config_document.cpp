/*
 * Parses the downloaded configuration and copies its values into the settings of gameConfigs.
 * xmlparseNSetData checks that the text is a configuration, applyDocument reads the settings one
 * by one, and applyPageKeys turns fields of st into lists of advert actions for each page. Lookups
 * go through documentRoot, so the attribute functions also work before a document has been loaded.
 * Faults in single settings are thrown as DocumentFault and caught around that setting.
 */
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "online/game_configs.h"
#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

namespace tarnwick {
namespace {

// Names what is wrong with the document, but never quotes a value: one of them is a secret.
struct DocumentFault : std::runtime_error {
    using runtime_error::runtime_error;
};

// A field of "st" that holds the page keys of an advert action, and the keys that a testing build puts for "0".
struct ActionField {
    // Position in st after splitting at underscores, counted from 0.
    std::size_t index;
    const char* action;
    const char* testKeys;
};

// In a testing build an interstitial field of "0" is read as "134", which adds the action to
// MENUfs, LEVELCOMPLETEfs and LEVELFAILfs. The empty keys for banner add nothing.
constexpr ActionField actionFields[]{{1, "promotion", "1"}, {2, "banner", ""}, {3, "interstitial", "134"}};

// Without a document this gives a null node. Lookups on a null node in pugixml find nothing, so
// callers need no test of their own.
pugi::xml_node documentRoot() {
    return gameConfigs::mee && gameConfigs::mee->xmlDoc ? gameConfigs::mee->xmlDoc->child("gameconfigs")
                                                        : pugi::xml_node();
}

// Accepts only text that is a number from end to end. Spaces and a leading plus are stripped first
// because from_chars takes neither: " +12 " gives 12, while "12s", an empty text and a value out
// of range give nothing.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan" for a float, and the last test turns those away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Throws only when the attribute is absent. One that is present but empty is returned as an empty
// string.
std::string required(const std::string& element, const std::string& name) {
    if (auto value = gameConfigs::attribute(element, name)) return *value;
    throw DocumentFault(fmt::format("{}/{} is missing", element, name));
}

float requiredDecimal(const std::string& element, const std::string& name) {
    if (const auto number = toNumber<float>(required(element, name))) return *number;
    throw DocumentFault(fmt::format("{}/{} is not a number", element, name));
}

// Gives at least one field, even for an empty text, and keeps empty ones so that positions hold:
// "a__b" becomes "a", "" and "b".
std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == '_')
            fields.emplace_back();
        else
            fields.back() += letter;
    }
    return fields;
}

const std::string& requiredField(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) throw DocumentFault("st has too few fields");
    return fields[index];
}

}  // namespace

std::optional<std::string> gameConfigs::attribute(const std::string& element, const std::string& name) {
    // Looks at the first element of that name only. Absence gives nullopt, which keeps it apart
    // from an empty value.
    const pugi::xml_attribute found = documentRoot().child(element.c_str()).attribute(name.c_str());
    if (!found) return std::nullopt;
    return found.value();
}

std::vector<std::string> gameConfigs::attributes(const std::string& element, const std::string& name) {
    std::vector<std::string> values;
    // An element without the attribute still adds an empty string, so the values line up with the
    // elements.
    for (const pugi::xml_node each : documentRoot().children(element.c_str()))
        values.emplace_back(each.attribute(name.c_str()).value());
    return values;
}

bool gameConfigs::hasElement(const std::string& element) {
    return !documentRoot().child(element.c_str()).empty();
}

void gameConfigs::applySkipSwitch() {
    // An absent attribute leaves the switch alone. One that does not read as a number turns it
    // off, since an empty optional is not equal to 1.
    if (const auto value = attribute("skip", "On")) skipSwitch = toNumber<int>(*value) == 1;
}

void gameConfigs::turnOnSkipSwitch() {
    const std::string on = attribute("skip", "On").value_or("");
    log::debug("Skip value :: {}", on);
    // Can only turn the switch on, and wants exactly "1", whereas applySkipSwitch also accepts
    // spaces around it.
    if (on == "1") skipSwitch = true;
}

// Only an answer that is no configuration at all, such as an error page, is refused.
bool gameConfigs::xmlparseNSetData(const std::string& wwwtext) {
    // Replaces the earlier document before the text is parsed. If the text is refused, lookups
    // find nothing from then on, but settings applied earlier keep their values.
    xmlDoc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = xmlDoc->load_buffer(wwwtext.data(), wwwtext.size());
    if (!parsed || !xmlDoc->child("gameconfigs")) {
        log::warn("The answer is not a configuration: {}", parsed ? "it has no gameconfigs" : parsed.description());
        xmlDoc->reset();
        return false;
    }
    applyDocument();
    if (!prefs().hasKey("rated")) prefs().setString("rated", "false");
    applySkipSwitch();
    GameConfigs2015::ShouldUpdateXML(false);
    return true;
}

// A value that is missing or does not read is left as it was, and the others are read all the same.
void gameConfigs::applyDocument() {
    // Runs one reading and turns a DocumentFault into a warning. Exceptions of other types pass
    // through and end the whole reading.
    const auto tolerantly = [](auto&& read) {
        try {
            read();
        } catch (const DocumentFault& fault) {
            log::warn("The configuration is faulty, and that setting is left as it was: {}", fault.what());
        }
    };
    if (const auto delay = toNumber<int>(attribute("mpad", "addelay").value_or("")))
        AdDelayTimer = *delay;
    else
        log::debug("addelay not added in xml::");
    tolerantly([&] {
        if (required("mpad", "need") == "true" || testingBuild) log::debug("The title page may show an advert");
    });

    const std::string game = "g" + std::to_string(gameXML_ID);
    std::vector<std::string> fields;
    // If st is missing, fields stays empty and each action below reports too few fields.
    tolerantly([&] { fields = splitFields(required(game, "st")); });
    tolerantly([&] { LcAdDelay = requiredDecimal("skip", "lcaddelay"); });
    tolerantly([&] { LfAdDelay = requiredDecimal("skip", "lfaddelay"); });
    tolerantly([&] { adAppID = required(game, "admobid"); });
    tolerantly([&] { CBAppID = required(game, "cbappid"); });
    tolerantly([&] { CBSecretKey = required(game, "cbsecret"); });

    // Read after the delay from mpad so that the game's own value wins: 30 there and 45 here leave
    // 45, while an unreadable value here leaves 30.
    const std::string ownDelay = attribute(game, "adtoaddelay").value_or("");
    if (const auto delay = toNumber<int>(ownDelay))
        AdDelayTimer = *delay;
    else if (!ownDelay.empty())
        log::debug("adtoaddelay is not a whole number");

    // Each action is read on its own, so a short st loses only the fields it lacks. For "x_12_0_r"
    // outside a testing build, promotion goes to MENUfs and INGAMEfs, banner goes nowhere, and the
    // last field only sets needAdRotation.
    for (const auto& [index, action, testKeys] : actionFields) {
        tolerantly([&, index = index, action = action, testKeys = testKeys] {
            const std::string& keys = requiredField(fields, index);
            applyPageKeys(keys == "0" && testingBuild ? testKeys : keys, action);
        });
    }
}

void gameConfigs::applyPageKeys(const std::string& keys, const char* action) {
    // The order gives the digits 1 to 5 their meaning and must not change: '1' is MENUfs and '5'
    // is OTHERSfs.
    Actions* const pages[]{&MENUfs, &INGAMEfs, &LEVELCOMPLETEfs, &LEVELFAILfs, &OTHERSfs};
    for (const char key : keys) {
        // The range test keeps the index between 0 and 4. Characters other than these digits and
        // 'r' are ignored, among them the "0" that stands for no page.
        if (key >= '1' && key <= '5') pages[key - '1']->emplace_back(action);
        if (key == 'r') needAdRotation = true;
    }
}

}  // namespace tarnwick
