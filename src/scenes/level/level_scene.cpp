#include "scenes/scenes.h"

#include <algorithm>

#include "presentation/screen_adaptation.h"
#include "presentation/sound_managers.h"
#include "presentation/sound_player.h"
#include "rules/engine/display/borders.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/goals/winning_conditions.h"
#include "scenes/level/board_builder.h"
#include "scenes/level/cast.h"
#include "scenes/level/level_anchors.h"
#include "scenes/level/level_popups.h"
#include "scenes/level/power_strip.h"
#include "scenes/level/quit_board.h"
#include "scenes/level/referee_displays.h"
#include "scenes/level/tutorial/tutorial.h"
#include "scenes/sound_switches.h"
#include "scenes/title/garden.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

// The backgrounds are numbered from 1. A level that asks for none gets the first, and one that asks for too high a
// number the last.
void addBackground(Object& stage) {
    constexpr int backgrounds = 8;
    const auto art = [](int number) { return "backgrounds/level_" + std::to_string(std::max(number - 1, 0)); };
    BoarderPannel& background = ui::backdrop(stage, art(backgrounds), 60).add<BoarderPannel>();
    background.object().setScale(1.05f);  // A shake of the camera must not show its edge.
    for (int number = 0; number <= backgrounds; ++number) background.pannels.emplace_back(art(number));
}

// In the last seconds of a timed level a clock ticks. It holds its breath while the game is paused, and stops for
// good when the level ends.
class HurryClock : public Component {
public:
    HurryClock(WinningConditions& referee, LoopSoundManager& clock) : referee_(referee), clock_(clock) {}

private:
    static constexpr float hurryFrom = 10;

    void onUpdate() override {
        const bool hurry =
            referee_->isTimerGame && !referee_->isGameOver && SETTINGUTILS::sound && referee_->timeLeft() <= hurryFrom;
        if (!hurry) {
            if (running_) clock_->Stop();
            running_ = false;
            return;
        }
        if (GameManager::gamePaused) return clock_->Pause();
        if (!running_)
            clock_->Playclip(tick_);
        else
            clock_->Resume();
        running_ = true;
    }

    Ref<WinningConditions> referee_;
    Ref<LoopSoundManager> clock_;
    AudioClip tick_{"effects/clock"};
    bool running_ = false;
};

void addHurryClock(Object& root, Object& engine) {
    LoopSoundManager& clock = root.addChild("LoopSoundManager").add<LoopSoundManager>();
    root.add<HurryClock>(*engine.get<WinningConditions>(), clock);
}

// The stage is scaled before anything on it wakes, because the cells note their places in the world once.
Object& addStage(Object& root) {
    UIResolutionSet& fit = root.addChild("ResolutionSet").add<UIResolutionSet>();
    Object& stage = root.addChild("Stage");
    fit.UIObjects = {{.MainObject = stage}};
    return stage;
}

}  // namespace

void buildLevelScene(Object& root) {
    ui::mainCamera(root);
    // The board has its own music. This tune is for the level-complete page.
    addSoundPlayer(root, "music/title").PlayMusicDefault = false;
    root.addChild("GardenSounds").add<GardenSounds>().birdsong = false;
    Object& stage = addStage(root);
    addBackground(stage);
    const LevelAnchors level{.stage = stage, .engine = addBoard(stage)};
    addReshuffleProps(level.stage, level.engine);
    addPowerStrip(level.stage);
    addTopPanel(level);
    addCast(level);
    addNewUserHelp(level);
    addHelpPopup(level.stage);
    addTargetPopup(level);
    addRefereeEffects(level);
    addLevelPopups(level);
    addQuitBoard(root);
    addHurryClock(root, level.engine);
}

}  // namespace tarnwick
