#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "rules/pieces/powers.h"

namespace tarnwick {

// The player's stocks of the in-level powers, and the labels that show them.
class ExtraPack : public Component {
public:
    static inline Ref<ExtraPack> mee;
    static inline std::vector<int>& powerPacks = perRun(std::vector<int>(allPowers.size()));  // By Power.
    static inline bool& Switchfreely = perLevel(false);   // The next swap stands even without a line.
    static inline bool& SwitchingFree = perLevel(false);  // The swapper was used since the board last came to rest.
    static inline int& ColorPowerNumber = perRun(0);      // The colour that the colour changer paints.

    std::array<Ref<Label>, allPowers.size()> specialPacks_txt;
    Ref<SpriteRenderer> colorchangerPwr;
    std::vector<Sprite> colourPictures;  // What colorchangerPwr shows for each colour.

    static int stockOf(Power power) { return powerPacks[indexOf(power)]; }
    // Takes one from the stock, stores the stocks, and puts the strip's labels and highlights right.
    static void spend(Power power);

    void updatePowerpackText();
    // Draws the colour changer's next colour.
    void colorbomb();
    // Shows the stock of the power so named, once a pack of it has been bought.
    void showBoughtStock(const std::string& product);

private:
    void onCreate() override;
    void onStart() override;
    void showPaintColour();
};

// A button of the power strip. Its object is named after its power's identifier.
class Extrapack_btns : public Component {
public:
    static constexpr const char* noPower = "None";
    static constexpr std::array powerupnames{"lollypop", "Zip Zap", "Grid Bomb", "Color Ball", "Swapper"};

    static inline std::string& selectedPowerIs = perRun<std::string>(noPower);
    // 1 for the power that is highlighted.
    static inline std::array<int, allPowers.size()>& clickcount = perRun<std::array<int, allPowers.size()>>();

    static bool isSelected(Power power) { return selectedPowerIs == identifierOf(power); }
    // Selected and not yet used: the selection itself lingers for a moment after the power has gone off.
    static bool isArmed(Power power) { return isSelected(power) && clickcount[indexOf(power)] > 0; }

    static void clearSelections();
    static void commonCodeForPowerUps();
    // The buy box's two answers.
    static void ConformPurchasesBooster();
    static void ClearPurchases() { selectedPowerIs = noPower; }

private:
    void onStart() override;
    void onPointerTap() override;
};

}  // namespace tarnwick
