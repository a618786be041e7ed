/*
 * Builds the playing side of a level from the parsed level and the player's chosen boosters.
 * addBoard makes the engine object and attaches the game manager, layout, goals, visuals, sounds
 * and effects to it, with the piece and panel kinds as components of two manager objects beside
 * it. Looks are passed on as templates. addReshuffleProps comes afterwards and needs the engine
 * that addBoard returned, because it looks up the goals and effects on it to hand them their
 * props. BoardWindow then works while the level runs, cutting the area in which pieces show once
 * the board has cells.
 */
#include "scenes/level/board_builder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "level/lifetime_counts.h"
#include "level/play_reports.h"
#include "platform/render/clip_area.h"
#include "platform/tween/tween.h"
#include "presentation/decorations.h"
#include "progress/store_manager.h"
#include "rules/engine/board/board_layout.h"
#include "rules/engine/board/panel_kinds.h"
#include "rules/engine/display/custom_animations.h"
#include "rules/engine/display/popups.h"
#include "rules/engine/display/shuffle_animation.h"
#include "rules/engine/display/visual_manager.h"
#include "rules/engine/game_manager/game_manager.h"
#include "rules/engine/level/level_document.h"
#include "rules/engine/level/level_parser.h"
#include "rules/engine/sound/audio_player.h"
#include "rules/goals/winning_conditions.h"
#include "rules/pieces/blaster.h"
#include "rules/pieces/bomb_piece.h"
#include "rules/pieces/climbers.h"
#include "rules/pieces/colour_ball.h"
#include "rules/pieces/line_claims.h"
#include "rules/pieces/strip_powers.h"
#include "rules/pieces/stripes.h"
#include "rules/pieces/timer_bomb.h"
#include "rules/pieces/treasure.h"
#include "scenes/level/board_effects.h"
#include "scenes/level/level_units.h"
#include "scenes/level/panel_skins.h"
#include "scenes/level/piece_skins.h"
#include "scenes/ui/widgets.h"
#include "shell/map/level_map.h"
#include "shell/map/target_board.h"

namespace tarnwick {
namespace {

// The largest cell, up to the full size, at which the board fits the space of nine by nine.
float cellSizeFor(const LevelVO& level, bool hexagonal) {
    // Hexagonal columns interlock, so each one after the first adds only 0.865 of a cell to the
    // width, and the offset between neighbours adds 0.4 of a row to the height. Nine by nine
    // hexagons measure about 8.08 by 9.4, which gives 9 / 9.4, or 0.957 of the full size. A square
    // board 12 wide gets 0.75, while one of 7 by 8 would get 1.125 and is held at 1.
    const float columns = hexagonal ? 0.865f * (level.bwidth - 1) + 1.156f : level.bwidth;
    const float rows = level.bheight + (hexagonal ? 0.4f : 0);
    return fullCellSize * std::min(1.f, 9 / std::max(columns, rows));
}

template <class Kind>
PieceDefinition* addPieceKind(Object& manager, int number, std::vector<Template> skins) {
    // The kind is a component that belongs to the manager, so the pointer returned is only a view
    // of it and must not outlive the manager. `number` picks the points and the two flags from
    // shared tables, and has to be the number that belongs to `Kind`.
    Kind& kind = manager.add<Kind>();
    kind.skin = std::move(skins);
    kind.scorePerCube = pointsOfKind.at(number);
    kind.isSpecial = specialKind.at(number);
    kind.isDestructible = destructibleKind.at(number);
    return &kind;
}

// The defaults describe a panel that lies behind its piece, starts with one and has a back tile. A
// kind names only the traits in which it differs.
struct PanelTraits {
    bool inFront = false;
    bool holdsPiece = true;
    bool tiled = true;
};

template <class Kind>
PanelDefinition* addPanelKind(Object& manager, std::vector<Template> skins = {}, PanelTraits traits = {}) {
    Kind& kind = manager.add<Kind>();
    // Asked before the move in the next line, after which `skins` can no longer tell whether it
    // held anything.
    kind.hasNoSkin = skins.empty();
    kind.skin = std::move(skins);
    kind.isInFront = traits.inFront;
    kind.hasStartingPiece = traits.holdsPiece;
    kind.hasDefaultPanel = traits.tiled;
    kind.defaultStrength = 1;
    return &kind;
}

std::vector<PanelDefinition*> addPanelKinds(Object& manager, const PanelSkins& looks) {
    // A braced list is evaluated from left to right, so the kinds are added to the manager in the
    // same order as they stand in the returned vector.
    return {
        addPanelKind<BasicPanel>(manager),
        addPanelKind<EmptyPanel>(manager, {}, {.holdsPiece = false, .tiled = false}),
        addPanelKind<FrostPanel>(manager, looks.stages("frost", 3, "Frost"), {.inFront = true}),
        addPanelKind<LockedPanel>(manager, looks.stages("lock", 2), {.inFront = true}),
        addPanelKind<RockPanel>(manager, looks.stages("rock", 3), {.inFront = true, .holdsPiece = false}),
        addPanelKind<ShadedPanel>(manager, looks.stages("shade", 3)),
        addPanelKind<PortalA>(manager, looks.portals("in"), {.holdsPiece = false}),
        addPanelKind<PortalB>(manager, looks.portals("out"), {.holdsPiece = false}),
        addPanelKind<dummyFrostPanel>(manager, looks.stages("ice", 3), {.inFront = true, .holdsPiece = false}),
        addPanelKind<bearRescue>(manager, {looks.single("rescue")}),
        addPanelKind<aTemplate2>(manager),
    };
}

// A glove at the end of the praise, raised as it comes and brought down as it goes. It turns about its cuff.
void addHighFive(Object& praise, float halfWidth) {
    constexpr float gloveWidth = 62;
    // The group is the pivot: the picture is set off from it, so turning the group swings the
    // glove instead of spinning it on its middle. The 6 taken off tucks the glove slightly over
    // the lettering; for a half width of 100 the pivot is at 94.
    Object& wrist = ui::group(praise, "Wrist", {halfWidth - 6, -46, -0.1f});
    wrist.localRotation.z = 60;
    ui::picture(wrist, "effects/hand", {-17, 54}, gloveWidth);
    praise.add<ComboCharAnim>().Ch_Joint = wrist;
}

Object& addPraise(Object& stage) {
    Object& holder = ui::group(stage, "Combo", ui::units(0, -1, -9));
    ComboPopUp& popup = holder.add<ComboPopUp>();
    // For a combo of four, a colour ball, two for seven or more, and a combo of five.
    for (const char* rank : {"1", "3", "4", "5", "2"})
        popup.skin.push_back({"Praise", [art = std::string("effects/praise_") + rank](Object& praise) {
                                  // Dividing by 5 cancels that scale, which leaves the lettering
                                  // at 1.2 level pixels to each pixel of the art.
                                  praise.setUnitsPerPixel(levelPixel * 1.2f / 5);  // It is shown at scale 5.
                                  const Sprite lettering(art);
                                  praise.add<SpriteRenderer>(lettering);
                                  addHighFive(praise, lettering.size().x / 2);
                              }});
    return holder;
}

void addVisuals(Object& stage, Object& engine, const PanelSkins& looks) {
    VisualManager& visuals = engine.add<VisualManager>();
    visuals.defaultSquareBackPanel = looks.tile("dark");
    visuals.defaultSquareBackPanel2 = visuals.defaultHexBackPanel = looks.tile("light");
    visuals.comboTxtObject = addPraise(stage);
    visuals.scoreHUD = {"ScoreHUD", [](Object& hud) {
                            hud.add<Label>("", ui::outlined(22));
                            hud.add<HUDPopUp>();
                        }};
}

void addSounds(Object& stage, Object& engine) {
    using Slot = std::pair<AudioPlayer::customAudio AudioPlayer::*, const char*>;
    // Each row pairs a member of AudioPlayer with the name of a clip in the effects folder, and
    // one loop below fills them all. A new sound needs its member and a row here.
    static constexpr Slot slots[]{
        {&AudioPlayer::switchSoundFx, "pick"},           {&AudioPlayer::switchDropSoundFx, "swap"},
        {&AudioPlayer::badMoveSoundFx, "bad_move"},      {&AudioPlayer::DropSoundFx, "drop"},
        {&AudioPlayer::matchSoundFx, "match"},           {&AudioPlayer::specialMatchSoundFx, "special_match"},
        {&AudioPlayer::matchFiveSoundFx, "match_five"},  {&AudioPlayer::matchSixSoundFx, "match_six"},
        {&AudioPlayer::arrowSoundFx, "arrow"},           {&AudioPlayer::bombSoundFx, "bomb"},
        {&AudioPlayer::convertingSpecialFx, "convert"},  {&AudioPlayer::rockPanelHitFx, "rock_hit"},
        {&AudioPlayer::lockedPanelHitFx, "lock_hit"},    {&AudioPlayer::icePanelHitFx, "ice_hit"},
        {&AudioPlayer::shadedPanelHitFx, "shade_hit"},   {&AudioPlayer::treasureCollectedFx, "treasure"},
        {&AudioPlayer::treasureLostFx, "treasure_lost"}, {&AudioPlayer::gameOverSoundFx, "game_over"},
        {&AudioPlayer::comboLowFx, "combo_low"},         {&AudioPlayer::comboMidFx, "combo_mid"},
        {&AudioPlayer::comboHighFx, "combo_high"},
    };
    AudioPlayer& sounds = engine.add<AudioPlayer>();
    for (const auto& [slot, clip] : slots) (sounds.*slot).audioClip = AudioClip(std::string("effects/") + clip);
    sounds.player = stage.addChild("AudioSource").add<AudioSource>();
    sounds.bgmPlayer = stage.addChild("MusicSource").add<AudioSource>();
    sounds.bgmPlayer->loop = true;  // The tunes have no ending.
    if (LController::ChallengeMode)
        sounds.bgm = {AudioClip("music/challenge")};
    else
        sounds.bgm = {AudioClip("music/level_1"), AudioClip("music/level_2")};
}

// Pieces show only over the cells that can hold them: not above the board while they fall in, nor in a hole, nor past
// the edge of a hexagonal column. The cells of each column that hold pieces are the windows, cut wherever a hole is.
// A reshuffle flies the pieces off the board into its crate and back, and they show all the way.
class BoardWindow : public Component {
    void onUpdate() override {
        const GameManager& gm = *GameManager::mee;
        // Set on every update, ahead of the early return, because reshuffles go on happening long
        // after the windows have been cut.
        object().get<ClipArea>()->setEnabled(!Board::IsShuffling);
        // The windows are cut once, and not before the board has cells; until then each update
        // tries again.
        if (done_ || gm.board.width() == 0) return;
        done_ = true;
        // Neighbouring hexagonal columns are 0.865 of a cell apart, so each window is made that
        // wide. A full cell's width would reach into the next column, where a hole may be.
        const float pitch = gm.boardType == BoardType::Hexagon ? 0.865f * gm.size : gm.size;
        ClipArea& area = *object().get<ClipArea>();
        area.sideReach = pitch / 2;
        for (int x = 0; x < gm.boardWidth; ++x) {
            std::optional<Bounds> run;
            // The loop goes one step past the top row. That step has no cell, counts as a hole,
            // and so closes a run that reaches the top. In a column of nine with a hole at row 3,
            // the runs are rows 0 to 2 and 4 to 8, which makes two windows.
            for (int y = 0; y <= gm.boardHeight; ++y) {
                const Board* cell = y < gm.boardHeight ? &gm.board[Cell{x, y}] : nullptr;
                const bool holds = cell && cell->panel && cell->panel->pnd != gm.panelTypes[panelKind::empty];
                if (holds) {
                    const Bounds own{Vec2(cell->localPos), {pitch, gm.size}};
                    // The run keeps its lower edge and takes the upper edge of the new cell, which
                    // relies on rows rising with y. Cells of size 1 centred at 0 and 1 join into a
                    // window from -0.5 to 1.5, with its centre at 0.5 and a height of 2.
                    run = run ? Bounds{{own.centre.x, (run->min().y + own.max().y) / 2},
                                       {pitch, own.max().y - run->min().y}}
                              : own;
                } else if (run) {
                    // The exchange also empties `run`, so the next cell that holds a piece begins
                    // a new window and does not stretch this one across the hole.
                    area.boxes.push_back(*std::exchange(run, std::nullopt));
                }
            }
        }
    }

    bool done_ = false;
};

Object& addSelectionMarker(Object& stage, float cellSize) {
    Object& marker = ui::group(stage, "Selection");
    // The pulse is on the child, which leaves the marker's own scale alone. The cell size is in
    // world units and the picture's width in level pixels, hence the division.
    Object& frame = ui::picture(marker, "pieces/selector", {0, 0, 0.5f}, cellSize / levelPixel);
    tween::scaleTo(frame, {1.08f, 1.08f}, 0.35f).ease(Ease::InOutSine).pingPong();
    return marker;
}

}  // namespace

// Stripes and bombs are not "special": they keep their colour, and go off when they are lined up with it.
std::vector<PieceDefinition*> addPieceKinds(Object& manager) {
    const std::vector kinds{
        addPieceKind<NormalPiece>(manager, pieceKind::plain, skins::fruits()),
        addPieceKind<HorizontalPiece>(manager, pieceKind::horizontal, skins::horizontalStripes()),
        addPieceKind<VerticalPiece>(manager, pieceKind::vertical, skins::verticalStripes()),
        addPieceKind<BombPiece>(manager, pieceKind::bomb, skins::bombs()),
        addPieceKind<SpecialFive>(manager, pieceKind::colourBall, skins::colourBalls()),
        addPieceKind<SpecialSix>(manager, pieceKind::blaster, skins::blasters()),
        addPieceKind<TreasurePiece>(manager, pieceKind::treasure, skins::treasures()),
        addPieceKind<Zar_charpiece>(manager, pieceKind::climber, skins::climbers()),
        addPieceKind<TimerBombPiece>(manager, pieceKind::timerBomb, skins::timerBombs()),
    };
    // This has to follow the list, since the component it looks up is only added there.
    manager.get<SpecialFive>()->FivepowerAnim = colourBallOrb();
    return kinds;
}

// The chosen level's board, with the boosters that the player chose for it.
LevelOpening openingOfChosenLevel() {
    // `chosen` is asked while the opening is put together. `spend` is merely passed along with the
    // booster, so nothing is deducted by building the opening.
    struct Choice {
        int piece;
        int (*chosen)();
        void (*spend)();
        const char* logLine = nullptr;
    };
    constexpr std::array choices{
        Choice{pieceKind::colourBall, StoreManager::GET_BOOSTER1_SELECTED, StoreManager::DEDUCT_A_BOOSTER1},
        Choice{pieceKind::vertical, StoreManager::GET_BOOSTER2_SELECTED, StoreManager::DEDUCT_A_BOOSTER2,
               "spl verticle "},
        Choice{pieceKind::horizontal, StoreManager::GET_BOOSTER3_SELECTED, StoreManager::DEDUCT_A_BOOSTER3,
               "spl bomber "},
    };
    LevelOpening opening{.board = TargetBoard::PregameValues,
                         .powers = std::make_shared<StripPowers>(),
                         .purse = std::make_shared<PowerPurse>(StoreManager::powerPurse()),
                         .payForMoves = StoreManager::GETMOVES,
                         .payForTime = StoreManager::GETTIME};
    // A choice gives one entry however high its count is: a count of 2 still adds a single piece,
    // and 0 adds none. The entries keep the order of the table.
    for (const Choice& choice : choices)
        if (choice.chosen() > 0) opening.boosters.push_back({choice.piece, choice.spend, choice.logLine});
    return opening;
}

Object& addBoard(Object& stage) {
    // The current level must have been parsed by now, because the cell size, the kind of board and
    // the panel looks all follow from it.
    const LevelVO& level = KovoLevelParserXML::currentLevelVo;
    const bool hexagonal = LevelDocument::isHexagonal(KovoLevelParserXML::currentLevel);
    const PanelSkins looks(hexagonal);

    Object& pieceManager = stage.addChild("PiecesManager");
    Object& panelManager = stage.addChild("PanelsManager");
    Object& engine = stage.addChild("GameManagerPanel", {0, boardCentreY, 0});

    engine.add<LifetimeCounts>();
    engine.add<PlayReports>();
    GameManager& gm = engine.add<GameManager>();
    gm.opening = openingOfChosenLevel();
    gm.boardType = hexagonal ? BoardType::Hexagon : BoardType::Square;
    // Needed before the selection marker is made further down, as the marker's frame is drawn to
    // this size.
    gm.size = cellSizeFor(level, hexagonal);
    gm.paddingPercentage = 8;
    gm.usingPools = true;
    gm.eliminatePreStartMatch = true;
    // Brisker than the engine's own pace. With any less delay, pieces would drop out of the way of a stripe's sweep.
    gm.gravityDelayTime = 0.1f;
    gm.gravityDropSpeed = 0.1f;
    gm.gameUpdateSpeed = gm.matchCheckSpeed = 0.1f;
    gm.pieceManager = pieceManager;
    gm.panelManager = panelManager;
    gm.pieceHolder = engine.addChild("Pieces");
    // The window component fetches the clip area from this same object at every update without
    // testing for it, so the two must stay together.
    gm.pieceHolder->add<ClipArea>();
    gm.pieceHolder->add<BoardWindow>();
    gm.selecetedcandyobj = addSelectionMarker(stage, gm.size);

    BoardLayout& layout = engine.add<BoardLayout>();
    layout.gm = gm;
    layout.pieceScripts = addPieceKinds(pieceManager);
    layout.panelScripts = addPanelKinds(panelManager, looks);
    layout.borderTemplate = looks.border();

    engine.add<WinningConditions>().isMaxMovesGame = true;
    addVisuals(stage, engine, looks);
    addSounds(stage, engine);

    CustomAnimations& effects = engine.add<CustomAnimations>();
    setBoardEffects(effects);
    // Parked 100 units below the middle of the stage, far out of view, until an effect has a use
    // for it.
    effects.HandPower = ui::picture(stage, "effects/hand", ui::units(0, -100, -8));
    return engine;
}

void addReshuffleProps(Object& stage, Object& engine) {
    // The referee slides the crate to (18.1, 2.2) in this frame, which puts its mouth where the pieces fly to.
    Object& frame = ui::group(stage, "ShuffleBoxFrame", ui::units(-10.7f, -17.2f, -9));
    Object& crate = ui::group(frame, "ShuffleBox", ui::units(25, -5.5f));
    crate.setScale(0.85f);  // Any larger, and a tall screen would show its edge while it waits.
    ui::picture(crate, "effects/crate");
    ui::picture(crate, "effects/shuffle_spinner", {0, -43}, 40);
    // The lid's travel is less than a unit, which this hinge magnifies.
    Object& hinge = ui::group(crate, "Hinge", ui::units(0.4f, -0.9f, -0.1f));
    // A lid that moves 0.1 sideways inside the hinge therefore moves 0.45 on the crate. The lid's
    // picture is given the inverse scale, about 0.22 by 0.67, so that only the travel is magnified
    // and the art keeps its shape.
    hinge.localScale = {4.5f, 1.5f, 1};
    Object& lid = ui::group(hinge, "Lid", ui::units(-0.09f, 0.7f));
    ui::picture(lid, "effects/crate_lid").localScale = 1.f / hinge.localScale;

    WinningConditions& referee = *engine.get<WinningConditions>();
    referee.shuffleBoxImg = crate;
    referee.shuffleBoxTopImg = lid;

    // The picture is a child, because the banner would raise one of its own in front of the popups too.
    Object& banner = ui::group(stage, "ShuffleBanner", ui::units(0, -0.5f, -9));
    ui::picture(banner, "effects/shuffle_banner");
    banner.add<ShuffleAnimation>();

    Object& rotator = ui::panel(stage, "effects/shuffle_box", {104, 104}, ui::units(0, -6.2f, -9));
    // Only the inner picture turns, a full circle every 0.9 seconds, while the box around it stays
    // upright. The whole prop is then hidden, and the effects component gets a reference by which
    // it can be shown.
    tween::rotateBy(ui::picture(rotator, "effects/shuffle_spinner", {0, 2}, 62), {0, 0, -360}, 0.9f).linear().loop();
    rotator.setActive(false);
    engine.get<CustomAnimations>()->ShuffleRotator = rotator;
}

}  // namespace tarnwick
