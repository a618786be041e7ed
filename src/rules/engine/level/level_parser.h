#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "rules/engine/level/level_vo.h"

namespace tarnwick {

class LevelDocument;

// What the level file's reader leaves to the services around it: the cached copy and the download, which are the
// online services', what the map and the store make of a file, and what the player is told. The first scene fills it
// in. Left blank, there is no cached copy and no download, the internet is taken to be away, and the player is told
// nothing.
struct LevelFileServices {
    // The cached copy's path and text; nothing when there is none.
    std::function<std::string()> cachedPath = [] { return std::string(); };
    std::function<std::optional<std::string>()> readCached = [] { return std::nullopt; };
    // Puts a text, parsed already, in place of the file at a path, in one step that a power cut cannot split. False
    // when that could not be done.
    std::function<bool(const std::string& text, const std::string& path)> save = [](const auto&, const auto&) {
        return false;
    };
    // Downloads a fresh copy and hands over its text, or nothing when that failed. Blank when there is no address.
    std::function<void(Component& listener, std::function<void(std::optional<std::string>)> done)> download;
    // Whether the internet answers, as the social hub's probe finds out. The call waits until that is known.
    std::function<void(Component& listener, std::function<void()> call)> whenKnown =
        [](Component&, std::function<void()> call) { call(); };
    std::function<bool()> isOn = [] { return false; };
    // Raised when the remote configuration asks for the level file to be refreshed.
    Event<>* refreshAsked = nullptr;

    // A file has been read: the number of its map levels and of its challenge levels.
    std::function<void(int mapLevels, int challengeLevels)> counted = [](int, int) {};
    // The file of the launch has been read.
    std::function<void()> launched = [] {};
    // The number of the level last chosen on the map. Blank: the current level.
    std::function<int()> chosenLevel;

    // A text for a few seconds on the scene's message label, and its end.
    std::function<void(const std::string& text)> showMessage = [](const std::string&) {};
    std::function<void()> hideMessage = [] {};
    // Names a level that cannot be played.
    std::function<void(const std::string& message)> refuseLevel = [](const std::string&) {};
    // Reads the remote configuration's skip-level switch.
    std::function<void()> checkSkipLevel = [] {};
};

// Keeps the level file for the whole run: the cached copy when there is a usable one, else the built-in copy. It
// answers for one level at a time, and takes a fresh copy when the remote configuration asks for one and it reads.
class KovoLevelParserXML : public Component {
public:
    static inline Ref<KovoLevelParserXML> mee;
    static inline LevelVO& currentLevelVo = perRun<LevelVO>();
    static inline int& currentLevel = perRun(0);
    static inline bool& isanimalRescueGame = perRun(false);
    static inline bool& GameIsReadyToplay = perRun(false);
    static inline bool& Dummies_ShowHelp = perRun(true);  // Scripted help may be shown.

    static inline LevelFileServices& services = perRun<LevelFileServices>();

    bool isXMLFromResource = false;  // Never download.

    // Reads the level last chosen on the map, whatever the argument, into currentLevelVo. Null when no file is loaded
    // or the level cannot be played; the player is then told which level, and the caller must not open it.
    static std::shared_ptr<BoardColumns> getMyBoardColumnsData(int levelNumber);
    // Fills the record from a level's attributes. Throws LevelFileError.
    static void getMyLevelDataByIndex(int index);

    static void loadXmlData();
    static void readLocalData();
    void ReadXML();
    // Downloads the level file whatever the switches say. Without an address, keeps the file it has.
    void loadchocodata();
    // Replaces the file `newfile` with the level file `oldfile`, which has been parsed already, in one step that a
    // power cut cannot split. False when that could not be done.
    static bool CopyXmlDocument(const std::string& oldfile, const std::string& newfile);

    // Shows a text for a few seconds, where the scene has a message label.
    static void showMessage(const std::string& text);
    static void hidemsg();
    static void checkSkipLevelButton();

private:
    static inline std::shared_ptr<LevelDocument>& xmlDoc = perRun<std::shared_ptr<LevelDocument>>();

    void onCreate() override;
    static void xmlReady(std::shared_ptr<LevelDocument> document);
    // Keeps the file in memory, as there is no newer one; reads one when there is none.
    static void keepOrLoad();
    static void getTotalLevels();
    void Completed(const std::optional<std::string>& text);
};

}  // namespace tarnwick
