#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class BoardState;

enum class animType {
    GLOBALDESTROY,
    NOMOREMOVES,
    ARROWH,
    ARROWV,
    ARROWVH,
    ARROWTX,
    STAR,
    RAINBOW,
    BOMB,
    ARROWTRBL,
    ARROWTLBR,
    ROCKHIT,
    LOCKHIT,
    ICEHIT,
    SHADEHIT,
    CONVERTSPEC,
    TREASURECOLLECTED,
    FINDKEY,
};

// Plays the board's short effects, and sees that they go away again. An effect without a template is skipped.
class CustomAnimations : public Component {
public:
    // Null outside a level.
    static CustomAnimations* Instance();

    Template PieceDestroyEffect;                // For the help pages.
    std::vector<Template> PieceDestroyEffects;  // By colour.
    Template noMoreMoves;
    Template horizontalAnim, verticalAnim, TRBLAnim, TLBRAnim;
    Template starAnim, rainbowAnim, bombAnim;
    Template rockAnim, lockAnim, iceAnim, shadedAnim;
    Template convertingAnim, treasureCollectedAnim;
    Template FindKeyAnim;
    Ref<Object> HandPower;
    Ref<Object> ShuffleRotator;
    Ref<BoardState> gm;

    // `slotNum` is the colour of the burst of GLOBALDESTROY.
    void doAnim(animType type, Cell arrayRef, int slotNum = -1);
    void doAnim(animType type, int x, int y, int slotNum = -1) { doAnim(type, Cell{x, y}, slotNum); }
    Routine HandAnimSwitchFree(Vec3 from, Vec3 to);
    void DeSpawn(Object& transformParticle, float waitTime);

private:
    static inline Ref<CustomAnimations> _instance;

    void onCreate() override;
    void play(const Template& effect, Vec3 position, std::optional<float> returnAfter = {});
    void playWideCross(Cell centre);
    void flyKeyToGoal(Vec3 from);
};

// Ends an effect when its particles are done.
class Lifespan : public Component {
    void onEnable() override;
};

}  // namespace tarnwick
