#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "rules/engine/level/level_vo.h"

namespace tarnwick {

class Label;
class LevelDocument;
struct HttpResponse;

// Keeps the level file for the whole run: the cached copy when there is a usable one, else the built-in copy. It
// answers for one level at a time, and refreshes the cached copy when the remote configuration asks for that.
// Whether the internet answers, as the social hub's probe finds out. The first scene wires it; unwired, the internet
// is taken to be away and the call is made at once.
struct LevelFileInternet {
    std::function<void(Component& listener, std::function<void()> call)> whenKnown =
        [](Component&, std::function<void()> call) { call(); };
    std::function<bool()> isOn = [] { return false; };
};

class KovoLevelParserXML : public Component {
public:
    static inline Ref<KovoLevelParserXML> mee;
    static inline LevelVO& currentLevelVo = perRun<LevelVO>();
    static inline int& currentLevel = perRun(0);
    static inline bool& isanimalRescueGame = perRun(false);
    static inline bool& GameIsReadyToplay = perRun(false);
    static inline bool& Dummies_ShowHelp = perRun(true);  // Scripted help may be shown.

    static inline LevelFileInternet& internet = perRun<LevelFileInternet>();

    bool isXMLFromResource = false;  // Never download.
    Ref<Label> notice;               // Names a level that cannot be played. Its parent is hidden the rest of the time.

    // Reads the level last chosen on the map, whatever the argument, into currentLevelVo. Null when no file is loaded
    // or the level cannot be played; a message on screen then names the level, and the caller must not open it.
    static std::shared_ptr<BoardColumns> getMyBoardColumnsData(int levelNumber);
    // Fills the record from a level's attributes. Throws LevelFileError.
    static void getMyLevelDataByIndex(int index);

    static void loadXmlData();
    static void readLocalData();
    void ReadXML();
    // Downloads the level file whatever the switches say.
    void loadchocodata();
    // Replaces the file `newfile` with the level file `oldfile`, which has been parsed already, in one step that a
    // power cut cannot split. False when that could not be done.
    static bool CopyXmlDocument(const std::string& oldfile, const std::string& newfile);

    // Shows a text for a few seconds, in a scene that has an object named "messageTxt".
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
    void Completed(const HttpResponse& answer);
    static void refuseLevel(const std::string& message);

    Task hidingMessage_;
    Task hidingNotice_;
};

}  // namespace tarnwick
