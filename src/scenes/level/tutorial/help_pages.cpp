/*
 * Makes the templates for the help pages, first those with a playing demonstration, then those
 * with a still picture and a moving hand. Nothing is built until a template is run on a page; then
 * the overload of build for that kind of content letters the page and fills a mock board. The
 * order of the two tables is the order of the pages. Both kinds share the frame, the lettering and
 * the cell grid of Help, and only the still pages can be hexagonal.
 */
#include <array>
#include <map>

#include "level/tutorial/demonstration.h"
#include "level/tutorial/help_manager.h"
#include "platform/render/clip_area.h"
#include "platform/tween/tween.h"
#include "scenes/level/level_units.h"
#include "scenes/level/tutorial/tutorial.h"
#include "scenes/ui/widgets.h"

namespace tarnwick {
namespace {

// The distance between cells, turned from units into design pixels for sizing pictures.
constexpr float pitch = HelpManager::Distance / levelPixel;

struct DemonstrationPage {
    HelpOf kind;
    int colour;
    const char* title;
    const char* text;
};

constexpr DemonstrationPage demonstrationPages[]{
    {HelpOf::THREE_MATCH, 0, "Match three", "Swap two neighbours to line up three of a kind."},
    {HelpOf::HORIZONTAL, 1, "Four down", "Four in a column make a fruit that is striped across."},
    {HelpOf::VERTICAL, 3, "Four across", "Four in a row make a fruit that is striped downwards."},
    {HelpOf::T_SHAPE, 5, "A T shape", "Five fruits in the shape of a T make a bomb."},
    {HelpOf::L_SHAPE, 4, "An L shape", "Five fruits in the shape of an L make a bomb too."},
    {HelpOf::FIVEPOWER, 2, "Five in a line", "Five in a straight line grow a rainbow flower."},
    {HelpOf::HORIZONTAL_USE, 1, "Clear a row", "Match a fruit that is striped across to clear its whole row."},
    {HelpOf::VERTICAL_USE, 3, "Clear a column", "Match a fruit that is striped downwards to clear its column."},
    {HelpOf::TORL_USE, 5, "Bombs", "Match a bomb to blast all the fruit around it."},
    {HelpOf::FIVEPOWER_USE, 2, "The flower", "Swap it with a fruit to clear every fruit of that kind."},
    {HelpOf::HORIZ_VERT_MERGE, 0, "Two stripes", "Swap two striped fruits to clear a row and a column."},
    {HelpOf::HORIZ_T_MERGE, 4, "Stripe and bomb", "Swap them to clear three whole rows."},
    {HelpOf::VERT_T_MERGE, 1, "Bomb and stripe", "With the stripes downwards, they clear three columns."},
    {HelpOf::FIVE_H_MERGE, 0, "Flower and stripe", "Every fruit of that colour gets stripes and goes off."},
    {HelpOf::FIVE_V_MERGE, 3, "Stripe and flower", "It works whichever way the stripes run."},
    {HelpOf::FIVE_T_MERGE, 5, "Flower and bomb", "Every fruit of that colour becomes a bomb. Stand back!"},
};

// A still of the mock board, top row first. A digit is a fruit and the other signs are in `legend`; the hand drags
// from one cell to the other.
struct PicturePage {
    const char* title;
    const char* text;
    // Each row needs a character for every column, as build reads them all by index. Cells count y
    // from the bottom, the reverse of the rows here. In the first page the hand goes from (1, 2),
    // the 0 in "30*43", to (1, 1), the 2 in "02005", which lines up the zeros.
    std::array<std::string_view, Help::rows> rows;
    Cell from, to;
    bool hexagonal = false;
};

constexpr PicturePage picturePages[]{
    {"Beat the clock",
     "Moves are free here. Reach the goal before the time runs out!",
     {"14251", "30*43", "02005", "41534"},
     {1, 2},
     {1, 1}},
    {"Baskets",
     "Three bananas make a bunch, and three bunches make a basket.",
     {"04b10", "bb25B", "14014", "BBW20"},
     {2, 3},
     {2, 2}},
    {"Climbers",
     "A climber goes up a row with every move. Match it before it gets out!",
     {"42315", "15023", "0C541", "31425"},
     {2, 2},
     {2, 1}},
    {"Keys",
     "Match beside the ice to crack it and free the key inside.",
     {"23451", "45132", "11245", "k3kK0"},
     {2, 2},
     {2, 1}},
    {"Timer bombs",
     "Match a coconut with its colour before its count reaches zero.",
     {"35142", "24031", "0!354", "41523"},
     {2, 2},
     {2, 1}},
    {"The bear",
     "Each goal fruit that you clear is thrown at the bear. Wear him out!",
     {"153F4", "42051", "00143", "35412"},
     {2, 2},
     {2, 1}},
    {"The blaster",
     "Swap the golden pineapple with any fruit for a huge blast.",
     {"01342", "24%15", "35420", "10235"},
     {2, 2},
     {3, 2}},
    {"Rocks",
     "Match beside a rock to chip it. Big rocks take more than one hit.",
     {"12045", "50431", "44213", "rRQRr"},
     {2, 2},
     {2, 1}},
    {"Portals",
     "Fruit that falls into a portal comes out of its twin.",
     {"20_OP", "14_35", "31_02", "op_41"},
     {0, 0},
     {3, 3}},
    {"Honeycomb",
     "Lines run up and down, or along either slant.",
     {"12345", "34502", "00213", "45134"},
     {3, 2},
     {2, 1},
     true},
};

const std::map<char, const char*> legend{
    {'*', "icons/clock"},
    {'b', "pieces/merge_1"},
    {'B', "pieces/merge_2"},
    {'W', "pieces/merge_3"},
    {'C', "pieces/climber_0"},
    {'k', "panels/ice_1"},
    {'K', "panels/ice_3"},
    {'!', "pieces/timer_bomb_0"},
    {'%', "pieces/blaster"},
    {'r', "panels/rock_1"},
    {'R', "panels/rock_2"},
    {'Q', "panels/rock_3"},
    {'o', "panels/portal_in_0"},
    {'O', "panels/portal_out_0"},
    {'p', "panels/portal_in_1"},
    {'P', "panels/portal_out_1"},
    {'F', "characters/bear_portrait"},
};

ui::Place placeOf(Cell cell, float z, bool hexagonal = false) {
    const Vec2 at = Help::placeOf(cell);
    if (!hexagonal) return ui::units(at.x, at.y, z);
    // Even columns go up a quarter of the distance and odd ones down, so neighbouring columns
    // differ by half. With columns 0.865 apart, close to half the square root of three, a cell
    // lies almost exactly one distance from all six neighbours.
    return ui::units(at.x * 0.865f, at.y + HelpManager::Distance * (cell.x % 2 == 0 ? 0.25f : -0.25f), z);
}

void addTile(Object& board, Cell cell, bool hexagonal = false) {
    // Light and dark alternate by the sum of the coordinates. The square is slightly wider than
    // the pitch, so no gaps show. The hexagon is about 2 / sqrt(3) times the pitch, its width from
    // corner to corner when its height equals the pitch.
    const std::string art = std::string("panels/tile_") + (hexagonal ? "hex" : "square");
    ui::picture(board, art + ((cell.x + cell.y) % 2 == 0 ? "_dark" : "_light"), placeOf(cell, 1.5f, hexagonal),
                pitch * (hexagonal ? 1.156f : 1.02f));
}

constexpr Vec2 frameCentre{0, 72};
constexpr Vec2 frameSize{424, 346};

// Letters the page, and gives the object on which its mock board goes.
Object& addWords(Object& page, const char* title, const char* text, float boardScale = 1.4f) {
    TextStyle heading = ui::outlined(32, rgb(0x8f1747));
    heading.maxWidth = 290;
    ui::label(page, title, {0, 325}, heading);
    ui::label(page, text, {0, -165}, ui::body(26, 410));
    ui::panel(page, "ui/inset", frameSize, {frameCentre.x, frameCentre.y});
    // The offset grows with the scale, so the point 1.205 units below the board's origin falls on
    // the frame's middle at either scale. Dividing by levelPixel turns it into the pixels that a
    // place is given in.
    Object& board = ui::group(page, "MockBoard", {0, frameCentre.y + 1.205f * boardScale / levelPixel, -2});
    board.setScale(boardScale);
    return board;
}

// What the demonstration sets off, the beams of the stripes among it, shows only within the frame's border.
void keepWithinFrame(Object& board) {
    constexpr float border = 8;
    const Vec3 scale = board.localScale;
    // The clip box is in the board's own coordinates, so the board's position is taken off and the
    // scale divided out. This must run after addWords has set both, and must be repeated if either
    // changes. The box measures 408 by 330 pixels on the page.
    const Vec2 centre = frameCentre * board.unitsPerPixel() - Vec2(board.localPosition);
    board.add<ClipArea>().boxes = {
        {centre / Vec2(scale), (frameSize - 2 * border) * board.unitsPerPixel() / Vec2(scale)}};
}

void build(Object& page, const DemonstrationPage& content) {
    Object& board = addWords(page, content.title, content.text);
    keepWithinFrame(board);
    for (int x = 0; x < Help::columns; ++x)
        for (int y = 0; y < Help::rows; ++y) addTile(board, {x, y});
    board.add<Help>(content.kind, content.colour);
}

void build(Object& page, const PicturePage& content) {
    // The staggered columns take up more height, so the hexagonal board is drawn smaller.
    Object& board = addWords(page, content.title, content.text, content.hexagonal ? 1.28f : 1.4f);
    for (int x = 0; x < Help::columns; ++x) {
        for (int y = 0; y < Help::rows; ++y) {
            // With four rows, y = 0 reads the last string and y = 3 the first. An underscore
            // leaves out the tile as well as the piece, making a hole in the board.
            const char sign = content.rows[Help::rows - 1 - y][x];
            if (sign == '_') continue;
            addTile(board, {x, y}, content.hexagonal);
            // A sign that is not in the legend is taken for a fruit number, so any new sign needs
            // an entry there or it will ask for a fruit picture that does not exist.
            const std::string art = legend.contains(sign) ? legend.at(sign) : std::string("pieces/fruit_") + sign;
            Object& piece = ui::picture(board, art, placeOf({x, y}, 1, content.hexagonal), pitch * 0.92f);
            if (sign == '!') ui::label(piece, "3", {0, -5}, {.size = 19, .fill = rgb(0x3a1f55)});
        }
    }
    const ui::Place to = placeOf(content.to, 0, content.hexagonal);
    // The hand lies at depth 0, in front of the pieces at 1 and the tiles at 1.5.
    Object& hand = ui::picture(board, "ui/pointer_hand", placeOf(content.from, 0, content.hexagonal), 44);
    tween::moveLocalTo(hand, {to.x, to.y}, 1.4f).ease(Ease::InOutBack).loop();
}

}  // namespace

std::vector<Template> helpPages() {
    std::vector<Template> pages;
    // The templates outlive this function, but they may refer to the content because both tables
    // last for the whole program. A table built locally would leave them dangling.
    for (const DemonstrationPage& content : demonstrationPages)
        pages.push_back({"HelpPage", [&content](Object& page) { build(page, content); }});
    // The first page is recognised by its address, so whichever entry leads the table gets the
    // lift. The lift is a local and is copied into the template. It goes on a child object,
    // leaving the position of the page itself to the popup.
    for (const PicturePage& content : picturePages) {
        // The popup hangs the first of these lower than the rest.
        const float lift = &content == picturePages ? 5.67f : 0;
        pages.push_back({"HelpPage", [&content, lift](Object& page) {
                             build(page.addChild("Content", {0, lift, 0}), content);
                         }});
    }
    return pages;
}

}  // namespace tarnwick
