/*
 * Turns a line of text into a call on the driver, the level or the bot, and the result into one
 * line of JSON. runCommand takes the first word, finds its function in the table and passes on the
 * remaining words, which the function takes from the left as it needs them. Functions add fields
 * to the answer or throw; a throw replaces the whole answer with an error. Words left over are not
 * looked at.
 */
#include "driver/commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bot/bot.h"
#include "driver/board_control.h"
#include "driver/start_level.h"
#include "platform/host/app.h"
#include "platform/storage/preferences.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "sound/clip_file.h"

namespace tarnwick {
namespace {

using Json = nlohmann::ordered_json;

// The words after a command's name, taken from the left.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw DriverError("an argument is missing");
        return next;
    }

    template <class Number>
    Number number() {
        // Takes a whole word and requires all of it to be used: "1.5" read as an int stops at the
        // point and is refused, not cut to 1.
        const std::string text = word();
        std::istringstream digits(text);
        Number value{};
        if (!(digits >> value) || !digits.eof()) throw DriverError("\"" + text + "\" is not a suitable number");
        return value;
    }

    // Braces fix the order of evaluation from left to right, so x is read before y; the arguments
    // of an ordinary call would have no such order.
    Vec2 point() { return Vec2{number<float>(), number<float>()}; }

    Cell cell() { return Cell{number<int>(), number<int>()}; }

    bool atEnd() { return (words_ >> std::ws).eof(); }

    // The next word, left to be taken.
    std::string peek() {
        // Reading the last word sets the end-of-file flag; seekg clears it as it goes back, so the
        // word can be taken again.
        const auto mark = words_.tellg();
        std::string next = word();
        words_.seekg(mark);
        return next;
    }

    // Keeps the spaces between words and drops those at the ends, along with a carriage return.
    // May be empty, where word would throw: find_last_not_of then gives npos, and npos + 1 wraps
    // to 0.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream words_;
};

void until(Driver& driver, Arguments& args, Json&) {
    const std::string what = args.word();
    // Names of scenes and buttons take the rest of the line, so they may contain spaces.
    if (what == "scene") return driver.untilScene(args.rest());
    if (what == "button") return driver.untilButton(args.rest());
    if (what == "rest") return untilRest(driver);
    throw DriverError("cannot wait for \"" + what + "\"");
}

void drag(Driver& driver, Arguments& args, Json&) {
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the two points could change places.
    const Vec2 from = args.point();
    driver.drag(from, args.point());
}

void swap(Driver& driver, Arguments& args, Json&) {
    // Read ahead of the call for the same reason as in drag.
    const Cell from = args.cell();
    swapCells(driver, from, args.cell());
}

void play(Driver& driver, Arguments& args, Json& answer) {
    // Only looked at, so that in "play 5" the number is still there for the move limit.
    const bool casual = !args.atEnd() && args.peek() == "casual";
    if (casual) args.word();
    // The driver's seed also feeds the whims, so a casual run follows from the one number.
    Bot bot(driver, casual ? bot::Player::Casual : bot::Player::Expert, driver.seed());
    // Without a number the level is played to its end, and the end is waited for. With one, the
    // outcome is read once those moves are done, and may still be "open".
    if (args.atEnd()) {
        bot.play();
        bot.watchEnd();
    } else {
        bot.play(args.number<int>());
    }
    const WinningConditions& referee = *WinningConditions::obj;
    answer["moves"] = bot.moves();
    // The order matters: a win is told first, so an end that has begun without one is a loss. A
    // game that is over with no end begun is waiting at an offer.
    answer["outcome"] = referee.isWon()         ? "won"
                        : referee.endHasBegun() ? "lost"
                        : referee.isGameOver    ? "offer"
                                                : "open";
}

void help(Driver& driver, Arguments& args, Json&) {
    if (args.word() != "off") throw DriverError("help can only be turned off");
    turnOffHelp(driver);
}

void board(Driver&, Arguments&, Json& answer) {
    // Throws when no level is up, before the referee is read below.
    const GameManager& gm = levelEngine();
    answer["width"] = gm.boardWidth;
    answer["height"] = gm.boardHeight;
    answer["score"] = gm.score;
    answer["moves"] = gm.moves;
    answer["allowedMoves"] = WinningConditions::obj->allowedMoves;
    answer["gameState"] = nameOf(gm.gameState);
    // An empty cell gets null for kind and colour. Both look at isFilled first, as pieceKindAt has
    // no value to give there and the piece is not to be read.
    for (const Board& cell : gm.board)
        answer["cells"].push_back({{"x", cell.arrayRef.x},
                                   {"y", cell.arrayRef.y},
                                   {"kind", cell.isFilled() ? Json(*pieceKindAt(cell)) : Json()},
                                   {"colour", cell.isFilled() ? Json(cell.piece()->slotNum) : Json()},
                                   {"panel", panelKindAt(cell)},
                                   {"durability", cell.panel->durability}});
}

void key(Driver& driver, Arguments& args, Json&) {
    static const std::map<std::string, Key> named{
        {"back", Key::Back}, {"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right}};
    const std::string name = args.word();
    if (named.contains(name)) return driver.key(named.at(name));
    // Apart from the named keys, one lower-case letter is taken, and its character code is the
    // key's value.
    if (name.size() != 1 || name[0] < 'a' || name[0] > 'z') throw DriverError("there is no key \"" + name + "\"");
    driver.key(Key{name[0]});
}

void state(Driver& driver, Arguments&, Json& answer) {
    answer["scene"] = loadedSceneName();
    answer["paused"] = GameManager::gamePaused;
    answer["time"] = gameTime();
    answer["objects"] = driver.liveObjects();
}

void buttons(Driver& driver, Arguments&, Json& answer) {
    // Set first, so that a screen without buttons answers with an empty list and not with a
    // missing field.
    answer["buttons"] = Json::array();
    for (const Object* object : driver.tappable())
        if (!isPartOfCell(*object)) answer["buttons"].push_back(object->name);
}

void pref(Driver&, Arguments& args, Json& answer) {
    // Null stands for a preference that is not stored. The field is there either way.
    answer["value"] = nullptr;
    if (const auto stored = prefs().find(args.rest()))
        std::visit([&](const auto& value) { answer["value"] = value; }, *stored);
}

void setPref(Driver&, Arguments& args, Json&) {
    // The key is a single word here, since the value follows it; only a text value may contain
    // spaces.
    const std::string type = args.word(), key = args.word();
    if (type == "int") return prefs().setInt(key, args.number<int>());
    if (type == "float") return prefs().setFloat(key, args.number<float>());
    if (type == "text") return prefs().setString(key, args.rest());
    throw DriverError("a preference is int, float or text");
}

void host(Driver& driver, Arguments& args, Json&) {
    const std::string method = args.word();
    driver.callFromHost(method, args.rest());
}

// Starts recording what the game plays; with a file, saves what was recorded since as a WAV and starts afresh.
void record(Driver& driver, Arguments& args, Json& answer) {
    if (args.atEnd()) return driver.startRecording();
    // Taken before the file is written, and kept for the length in seconds below.
    const std::vector<float> everything = driver.takeRecording().everything;
    sound::writeClip(args.rest(), everything);
    answer["seconds"] = static_cast<double>(everything.size()) / Mixer::sampleRate;
}

using Command = void (*)(Driver&, Arguments&, Json& answer);

// Lambdas without captures turn into plain function pointers, so they can stand beside the named
// functions. A new command needs only an entry here.
const std::map<std::string, Command> commands{
    {"wait", [](Driver& driver, Arguments& args, Json&) { driver.wait(args.number<float>()); }},
    {"until", until},
    {"tap", [](Driver& driver, Arguments& args, Json&) { driver.tap(args.rest()); }},
    {"click", [](Driver& driver, Arguments& args, Json&) { driver.click(args.rest()); }},
    {"touch", [](Driver& driver, Arguments& args, Json&) { driver.touch(args.point()); }},
    {"drag", drag},
    {"cell", [](Driver& driver, Arguments& args, Json&) { tapCell(driver, args.cell()); }},
    {"swap", swap},
    {"key", key},
    {"wheel", [](Driver& driver, Arguments& args, Json&) { driver.wheel(args.number<float>()); }},
    {"level", [](Driver& driver, Arguments& args, Json&) { startLevel(driver, args.number<int>()); }},
    {"help", help},
    {"play", play},
    {"state", state},
    {"board", board},
    {"buttons", buttons},
    {"texts", [](Driver& driver, Arguments&, Json& answer) { answer["texts"] = driver.texts(); }},
    {"sounds", [](Driver& driver, Arguments&, Json& answer) { answer["sounds"] = driver.sounds(); }},
    {"record", record},
    {"pref", pref},
    {"setpref", setPref},
    {"clock", [](Driver& driver, Arguments& args, Json&) { driver.moveClock(std::llround(args.number<double>())); }},
    {"host", host},
    {"shot", [](Driver& driver, Arguments& args, Json&) { driver.screenshot(args.rest()); }},
};

}  // namespace

Answer runCommand(Driver& driver, const std::string& line) {
    // Held outside the try, so that the handler can replace it whole: fields set before a failure
    // do not reach the caller.
    Json answer{{"ok", true}};
    try {
        Arguments args(line);
        const std::string name = args.word();
        const auto command = commands.find(name);
        // Looked up before the launch, so that a mistyped name does not start the game.
        if (command == commands.end()) throw DriverError("there is no command \"" + name + "\"");
        // A recording can start with the first scene's tune.
        if (name != "setpref" && name != "record") driver.launch();
        command->second(driver, args, answer);
        // What a command leaves on the display is what the game has come to, whatever pacing has put off.
        driver.catchUp();
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without indentation the answer stays on one line. Bytes that are not valid UTF-8 are
    // replaced, as dump would otherwise throw here, outside the try.
    return {answer.dump(-1, ' ', false, Json::error_handler_t::replace), answer["ok"]};
}

}  // namespace tarnwick
