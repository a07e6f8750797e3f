// Every text the build phase's screens quote, read off the screen as a
// player reaches it by taps, and compared word for word with the game's own:
// the wave previews of every level, the ten trap panels, the trap dialog's
// two questions and the six monster panels. Where a line breaks and the
// blanks around it are the screen's; a unit may follow a figure, and the
// preview draws a name its table cuts short ("Pries") whole.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot.h"
#include "platform/platform.h"
#include "rules/castle_screen.h"
#include "shell/build_menu_creator.h"
#include "shell/level_catalog.h"
#include "shell/level_hooks.h"
#include "state/game_state.h"
#include "tests/support/shown.h"

namespace castle::testing {
namespace quoted_texts_test {

// Names the screen a row of the table belongs to; rows_of picks rows by it together with the two
// figures. The trap dialog has two entries because one window asks two questions in turn, and the
// texts of the first must not be expected while the second is up.
enum class On { preview, trap_panel, two_way_question, recycle_question, monster_panel };

// One text object on one screen. Rows with the same screen and figures together make up the whole
// set of texts that screen must hold, so a text too many fails as surely as one missing. With
// shown null the words are expected as they stand, with a non-empty shown that wording replaces
// them, and with an empty shown the words are looked for among the transparent texts. A row whose
// words are null therefore needs a non-empty shown, or words_of would be handed a null pointer.
struct Quoted {
    On on;
    // Outside the previews b is 0, and the panel tests ask for it as 0. The dialog's rows carry
    // trap kind 2, the killer pendulum they are asked about.
    int a, b;  // a preview's level and wave; a panel's kind
    // The words as the game gives them; none for a note of the screen's own.
    const char* words;
    // As the screen draws them where it adds a unit or mends a word; "" for
    // a text kept in the panel but transparent (the name tag shows the name).
    const char* shown;
};

// The game started with the default progress, as `--progress` starts it:
// every trap unlocked, and the strengths and prices below.
const Quoted kQuoted[] = {
    // The previews: each wave's kinds, then its count.
    {On::preview, 1, 1, "Family", nullptr},
    {On::preview, 1, 1, "2", "2 visitors"},
    {On::preview, 1, 2, "Hunter", nullptr},
    {On::preview, 1, 2, "3", "3 visitors"},
    {On::preview, 1, 3, "Traveller", nullptr},
    {On::preview, 1, 3, "3", "3 visitors"},
    {On::preview, 1, 4, "Nobleman", nullptr},
    {On::preview, 1, 4, "3", "3 visitors"},
    {On::preview, 2, 1, "Tourist", nullptr},
    {On::preview, 2, 1, "3", "3 visitors"},
    {On::preview, 2, 2, "Family", nullptr},
    {On::preview, 2, 2, " 2|1", "2|1 visitors"},
    {On::preview, 2, 3, "Hunter\n  Dog", nullptr},
    {On::preview, 2, 3, "2", "2 visitors"},
    {On::preview, 2, 4, "Nobleman", nullptr},
    {On::preview, 2, 4, "2", "2 visitors"},
    {On::preview, 10, 1, "Black Magic Maniac 2", nullptr},
    {On::preview, 10, 1, "2", "2 visitors"},
    {On::preview, 10, 2, "Reporter", nullptr},
    {On::preview, 10, 2, "2", "2 visitors"},
    {On::preview, 10, 3, "Warden", nullptr},
    {On::preview, 10, 3, "4", "4 visitors"},
    {On::preview, 10, 4, "Head Warden", nullptr},
    {On::preview, 10, 4, "1", "1 visitor"},
    {On::preview, 11, 1, "Black Magic Maniac 3", nullptr},
    {On::preview, 11, 1, "1", "1 visitor"},
    {On::preview, 11, 2, "Reporter", nullptr},
    {On::preview, 11, 2, "2|2", "2|2 visitors"},
    {On::preview, 11, 3, "Warden", nullptr},
    {On::preview, 11, 3, "3|2", "3|2 visitors"},
    {On::preview, 11, 4, "Detective", nullptr},
    {On::preview, 11, 4, "1", "1 visitor"},
    {On::preview, 12, 1, "Acolyte", nullptr},
    {On::preview, 12, 1, "2", "2 visitors"},
    {On::preview, 12, 2, "Priest", nullptr},
    {On::preview, 12, 2, "2", "2 visitors"},
    {On::preview, 12, 3, "Demon Hunter", nullptr},
    {On::preview, 12, 3, "1|1", "1|1 visitors"},
    {On::preview, 12, 4, "Demon Hunter Leader", nullptr},
    {On::preview, 12, 4, "1", "1 visitor"},
    {On::preview, 13, 1, "Acolyte", nullptr},
    {On::preview, 13, 1, "3", "3 visitors"},
    {On::preview, 13, 2, "Priest", nullptr},
    {On::preview, 13, 2, "3", "3 visitors"},
    {On::preview, 13, 3, "Demon Hunter", nullptr},
    {On::preview, 13, 3, "3", "3 visitors"},
    {On::preview, 13, 4, "Acolyte Leader", nullptr},
    {On::preview, 13, 4, "1", "1 visitor"},
    {On::preview, 14, 1, "Priest\nAcolyte", nullptr},
    {On::preview, 14, 1, "2|2", "2|2 visitors"},
    {On::preview, 14, 2, "Demon Hunter\nPriest", nullptr},
    {On::preview, 14, 2, "2|2", "2|2 visitors"},
    {On::preview, 14, 3, "Pries\nDemon Hunter", "Priest\nDemon Hunter"},
    {On::preview, 14, 3, "3", "3 visitors"},
    {On::preview, 14, 4, "Priest Leader\nPriest", nullptr},
    {On::preview, 14, 4, "1|1", "1|1 visitors"},
    {On::preview, 15, 1, "Melee Army", nullptr},
    {On::preview, 15, 1, "1", "1 visitor"},
    {On::preview, 15, 2, "Demon Hunter", nullptr},
    {On::preview, 15, 2, "3|2", "3|2 visitors"},
    {On::preview, 15, 3, "Melee Army", nullptr},
    {On::preview, 15, 3, "2", "2 visitors"},
    {On::preview, 15, 4, "Melee Army", nullptr},
    {On::preview, 15, 4, "3|3", "3|3 visitors"},
    {On::preview, 16, 1, "Ranged Army", nullptr},
    {On::preview, 16, 1, "3", "3 visitors"},
    {On::preview, 16, 2, "Priest\nDemon Hunter", nullptr},
    {On::preview, 16, 2, "2|2", "2|2 visitors"},
    {On::preview, 16, 3, "Melee Army", nullptr},
    {On::preview, 16, 3, "3", "3 visitors"},
    {On::preview, 16, 4, "Melee Army\nPriest Lv.2", nullptr},
    {On::preview, 16, 4, "4", "4 visitors"},
    {On::preview, 17, 1, "Priest Lv.2\nPriest", nullptr},
    {On::preview, 17, 1, "3|3", "3|3 visitors"},
    {On::preview, 17, 2, "Ranged Army", nullptr},
    {On::preview, 17, 2, "3", "3 visitors"},
    {On::preview, 17, 3, "Melee Army", nullptr},
    {On::preview, 17, 3, "2|2", "2|2 visitors"},
    {On::preview, 17, 4, "Ranged Army Capt\nRanged Army", nullptr},
    {On::preview, 17, 4, "4", "4 visitors"},
    {On::preview, 18, 1, "Ranged Army Lv.2", nullptr},
    {On::preview, 18, 1, "4", "4 visitors"},
    {On::preview, 18, 2, "Melee Army Lv.2", nullptr},
    {On::preview, 18, 2, "2|2", "2|2 visitors"},
    {On::preview, 18, 3, "Melee Army Lv.2\nPriest Lv.2", nullptr},
    {On::preview, 18, 3, "3|3", "3|3 visitors"},
    {On::preview, 18, 4, "Melee Army Capt\nMelee Army Lv.2", nullptr},
    {On::preview, 18, 4, "3|2", "3|2 visitors"},
    {On::preview, 19, 1, "Melee Army Lv.2", nullptr},
    {On::preview, 19, 1, "1", "1 visitor"},
    {On::preview, 19, 2, "Ranged Army Lv.2", nullptr},
    {On::preview, 19, 2, "2", "2 visitors"},
    {On::preview, 19, 3, "Priest Lv.2", nullptr},
    {On::preview, 19, 3, "2", "2 visitors"},
    {On::preview, 19, 4, "Melee Army Lv.2", nullptr},
    {On::preview, 19, 4, "4", "4 visitors"},
    {On::preview, 20, 1, "Melee Army Lv.2", nullptr},
    {On::preview, 20, 1, "3|3", "3|3 visitors"},
    {On::preview, 20, 2, "Ranged Army Lv.2", nullptr},
    {On::preview, 20, 2, "4", "4 visitors"},
    {On::preview, 20, 3, "Melee Army Lv.2\nPriest Lv.2", nullptr},
    {On::preview, 20, 3, "3|3", "3|3 visitors"},
    {On::preview, 20, 4, "King\nMelee Army Lv.2", nullptr},
    {On::preview, 20, 4, "1|1", "1|1 visitors"},
    // The trap panels, with the default progress's strengths.
    {On::trap_panel, 1, 0, "GAS ROOM", ""},
    {On::trap_panel, 1, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 1, 0, ": 1200/10", ": 1200 HP/10"},
    {On::trap_panel, 1, 0, ": Gas Room will throw up poisonous gas continuously\n  and fill the room with death air.", nullptr},
    {On::trap_panel, 2, 0, "KILLER PENDULUM", ""},
    {On::trap_panel, 2, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 2, 0, ": 1400/60", ": 1400 HP/60"},
    {On::trap_panel, 2, 0, ": Killer Pendulum will rip through any enemy trapped\n  inside the room.", nullptr},
    {On::trap_panel, 3, 0, "GEAR OF DEATH", ""},
    {On::trap_panel, 3, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 3, 0, ": 1600/50", ": 1600 HP/50"},
    {On::trap_panel, 3, 0, ": Gear of Death will spin through every inches of your\n  enemy body.", nullptr},
    {On::trap_panel, 4, 0, "DEATH BY WATER", ""},
    {On::trap_panel, 4, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 4, 0, ": 1500/60", ": 1500 HP/60"},
    {On::trap_panel, 4, 0, ": Death by Water is a good trap to turn any room into\n  human aquarium.", nullptr},
    {On::trap_panel, 5, 0, "NEEDLE'S RAIN", ""},
    {On::trap_panel, 5, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 5, 0, ": 1800/40", ": 1800 HP/40"},
    {On::trap_panel, 5, 0, ": Needle's Rain creates thousand of small holes on your\n  enemy skin.", nullptr},
    {On::trap_panel, 6, 0, "DEATH SPIKE", ""},
    {On::trap_panel, 6, 0, "Life/Timer     \n\nDescription    ", nullptr},
    {On::trap_panel, 6, 0, ": 2000/16 seconds", ": 2000 HP/16 seconds"},
    {On::trap_panel, 6, 0, ": Death Spike will thrust into your enemies inner part\n  and instantly kill them.", nullptr},
    {On::trap_panel, 7, 0, "CRAZY GAS ROOM", ""},
    {On::trap_panel, 7, 0, "Life/Timer     \n\nDescription    ", nullptr},
    {On::trap_panel, 7, 0, ": 2000/16 seconds", ": 2000 HP/16 seconds"},
    {On::trap_panel, 7, 0, ": Crazy Gas Room will consume enemies sanity and\n  make them your ally.", nullptr},
    {On::trap_panel, 8, 0, "HEAT OF DEMON", ""},
    {On::trap_panel, 8, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 8, 0, ": 2200/60", ": 2200 HP/60"},
    {On::trap_panel, 8, 0, ": Heat of Demon will turn any room into a microwave\n  oven,and burn the enemy to death.", nullptr},
    {On::trap_panel, 9, 0, "DEMONIC HAIR", ""},
    {On::trap_panel, 9, 0, "Life/Attack     \n\nDescription    ", nullptr},
    {On::trap_panel, 9, 0, ": 2400/45 HP,9 MP", ": 2400 HP/45 HP,9 MP"},
    {On::trap_panel, 9, 0, ": Demonic Hair will convolute your enemies both\n  physically and mentally to their demise.", nullptr},
    {On::trap_panel, 10, 0, "BLOOD HARVEST", ""},
    {On::trap_panel, 10, 0, "Life/Blood     \n\nDescription    ", nullptr},
    {On::trap_panel, 10, 0, ": 1500/ 7 (per 12 seconds)", ": 1500 HP/ 7 (per 12 seconds)"},
    {On::trap_panel, 10, 0, ": Blood Harvest will give you some amount of blood\n  periodically.", nullptr},
    // The monster panels at chosen level 1, with the default progress's prices.
    {On::monster_panel, 1, 0, "IMP", ""},
    {On::monster_panel, 1, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 1, 0, ": 900", nullptr},
    {On::monster_panel, 1, 0, ": 65", nullptr},
    {On::monster_panel, 1, 0, ": 20", nullptr},
    {On::monster_panel, 1, 0, ": 1", nullptr},
    {On::monster_panel, 1, 0, ": 3 Rooms L/R", nullptr},
    {On::monster_panel, 1, 0, "The Imp is the most loyal pet of the demonic Lord Orvane,the monster will\nprotect Orvane from any attempt to disturb his revival process.", nullptr},
    {On::monster_panel, 1, 0, "Description", nullptr},
    {On::monster_panel, 2, 0, "POLUDNICA", ""},
    {On::monster_panel, 2, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 2, 0, ": 850", nullptr},
    {On::monster_panel, 2, 0, ": 60", nullptr},
    {On::monster_panel, 2, 0, ": 30", nullptr},
    {On::monster_panel, 2, 0, ": 2", nullptr},
    {On::monster_panel, 2, 0, ": 3 Rooms L/R", nullptr},
    {On::monster_panel, 2, 0, "Also known as Lady Midday,she uses a scythe to kill her enemy.\nShe can also heal herself when in danger.", nullptr},
    {On::monster_panel, 2, 0, "Description", nullptr},
    {On::monster_panel, 3, 0, "RANGDA", ""},
    {On::monster_panel, 3, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 3, 0, ": 1200", nullptr},
    {On::monster_panel, 3, 0, ": 80", nullptr},
    {On::monster_panel, 3, 0, ": 40", nullptr},
    {On::monster_panel, 3, 0, ": 2", nullptr},
    {On::monster_panel, 3, 0, ": 3 Rooms U/D", nullptr},
    {On::monster_panel, 3, 0, "The Demon Queen of Leak,loves to eat children. \nShe can teleport to three different rooms in upper or lower floor.", nullptr},
    {On::monster_panel, 3, 0, "Description", nullptr},
    {On::monster_panel, 4, 0, "MEDUSA", ""},
    {On::monster_panel, 4, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 4, 0, ": 900", nullptr},
    {On::monster_panel, 4, 0, ": 100", nullptr},
    {On::monster_panel, 4, 0, ": 50", nullptr},
    {On::monster_panel, 4, 0, ": 3", nullptr},
    {On::monster_panel, 4, 0, ": 1 Room", nullptr},
    {On::monster_panel, 4, 0, "Medusa has been revived by Orvane to help protect his castle.\nShe protects only one room,but never underestimate her strength. ", nullptr},
    {On::monster_panel, 4, 0, "Description", nullptr},
    {On::monster_panel, 5, 0, "WENDIGO", ""},
    {On::monster_panel, 5, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 5, 0, ": 1700", nullptr},
    {On::monster_panel, 5, 0, ": 60", nullptr},
    {On::monster_panel, 5, 0, ": 45", nullptr},
    {On::monster_panel, 5, 0, ": 3", nullptr},
    {On::monster_panel, 5, 0, ": 1 Room", nullptr},
    {On::monster_panel, 5, 0, "A cannibalistic demon,Wendigo is always happy to serve Lord Orvane. \nOnly protects one room,but has a very high vitality. ", nullptr},
    {On::monster_panel, 5, 0, "Description", nullptr},
    {On::monster_panel, 6, 0, "HEADLESS HORSEMAN", ""},
    {On::monster_panel, 6, 0, "Life  \nAttack  \nBlood to Call  \nSkull to Call   \nGuard Area", nullptr},
    {On::monster_panel, 6, 0, ": 1300", nullptr},
    {On::monster_panel, 6, 0, ": 80", nullptr},
    {On::monster_panel, 6, 0, ": 60", nullptr},
    {On::monster_panel, 6, 0, ": 4", nullptr},
    {On::monster_panel, 6, 0, ": 1 Floor", nullptr},
    {On::monster_panel, 6, 0, "Using an axe as his weapon,Headless Horseman will roam one full\nfloor to protect Orvane from any disturbance.", nullptr},
    {On::monster_panel, 6, 0, "Description", nullptr},

    // The trap dialog over a worn killer pendulum at half its health.
    {On::two_way_question, 2, 0, "What do you want to do with this trap?", nullptr},
    {On::two_way_question, 2, 0, nullptr, "+50 Gold"},
    {On::two_way_question, 2, 0, nullptr, "-25 Blood"},
    {On::recycle_question, 2, 0, "Recycle this trap and receive 50 Gold?", nullptr},
};

// Line breaks and the blanks around words are the screen's.
std::string words_of(const std::string& text) {
    // Brings both sides of a comparison to one form: blanks at the front vanish, a run of them
    // inside becomes a single space, and none is left at the end. "Hunter\n  Dog" becomes "Hunter
    // Dog", and " 2|1" becomes "2|1".
    std::string out;
    for (const char c : text) {
        // Only the space and the newline count as blanks; other characters, a tab included, are
        // kept and compared. A blank adds a space only if something came before it and the last
        // character kept is not a space already.
        if (c != ' ' && c != '\n') out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    // One pop is enough, since the loop never leaves two spaces in a row. "Life/Attack
    // \n\nDescription    " has a single space left after its last word here and ends as
    // "Life/Attack Description".
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Serves for what was found on a screen and for what the table wants there, so that the two
// compare list by list. Both lists are sorted and keep duplicates: the order of the texts does not
// matter, but how often each occurs does.
struct Read {
    std::vector<std::string> drawn, transparent;
};

// The texts whose middle lies on the given object: those drawn, and those
// kept there transparent.
Read texts_on(const plat::Ref& area) {
    Read r;
    // No window gives an empty reading instead of a crash; the test then fails on its comparison,
    // because each screen it asks about has rows in the table.
    if (!area) return r;
    const plat::Bounds on = area->bounds();
    // The walk covers the whole stage, not just the children of the area, so a text laid over a
    // window counts wherever it hangs in the tree. The two figures the walk passes along are not
    // needed, as the object's own bounds give its place.
    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
        // Texts with nothing in them are passed over, since they would put blank entries in the
        // lists that no row of the table matches.
        if (o.removed() || o.kind != plat::Kind::Text || o.text().empty()) return;
        const plat::Bounds b = o.bounds();
        // The middle decides, not the whole box: a text that runs past the edge of the window
        // still belongs to it, while a neighbour that merely overlaps the edge does not. A middle
        // exactly on the edge counts as inside.
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        if (x < on.xMin || x > on.xMax || y < on.yMin || y > on.yMax) return;
        // What can be seen is drawn. Of the rest, a text counts as transparent only if it is
        // itself marked visible and its own alpha is exactly 0; one hidden in another way goes
        // into neither list and is not compared at all.
        if (shown_alpha(o) > 0) r.drawn.push_back(words_of(o.text()));
        else if (o.visible && o.alpha == 0) r.transparent.push_back(words_of(o.text()));
    });
    // The walk meets texts in the order of the tree, the table lists them in its own; sorting both
    // sides the same way makes them comparable with a plain equality.
    std::sort(r.drawn.begin(), r.drawn.end());
    std::sort(r.transparent.begin(), r.transparent.end());
    return r;
}

// Each test starts the game anew and drives it by taps through these helpers. They are static
// because they work on the one global game and stage, not on members of the fixture.
class QuotedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        Options o;
        // The figures in the table, such as the pendulum's 1400/60 or the imp's price of 20, hold
        // for this progress file; with another one the panels would read differently.
        o.progress = plat::resource_path("assets/progress/default.json");
        boot(o);
    }
    void TearDown() override {
        // The test framework makes a new fixture object for each test, but the level code, the
        // module loaders, the stage and the game state are global and would carry over into the
        // next test. Anything global that a new test changes has to be put back here too.
        for (int l : level_numbers()) clear_level_code(l);
        shared_module_loaders() = default_shared_module_loaders();
        plat::reset();
        reset_game_state();
    }

    // A tap on the top-most visible object of that name, as the runner's
    // `tap NAME` gives it.
    static void tap(const std::string& name) {
        const plat::Ref r = plat::find_named(name);
        // A failed ASSERT leaves only the function it stands in, and needs that function to return
        // void, which is why the helpers return nothing. The message names the button, as one list
        // of taps may hold many.
        ASSERT_TRUE(r) << "nothing named " << name << " in sight";
        const plat::Bounds b = r->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        // Gives the game two frames to act on the tap before the next step looks for a button or
        // reads a text.
        plat::step_frames(2);
    }
    static void tap_room(int room) {
        // Rooms are reached by position and not by name: the tap goes to the room's standing
        // place, 40 off its floor line.
        plat::inject_tap(screen::stand_x(room), screen::floor_y(room) - 40);
        plat::step_frames(2);
    }
    static void taps(const std::vector<std::string>& names) {
        for (const auto& n : names) {
            // An entry such as "room 13" is cut after its fifth character, and the 13 left over is
            // the room number; stoi throws if no number follows. Other entries are names of
            // objects on the stage.
            if (n.starts_with("room ")) tap_room(std::stoi(n.substr(5)));
            else tap(n);
        }
    }

    // From the level selection into level L; `waves_won` counted as won the
    // way `--wave` enters a level; the amulets placed, the build phase open.
    static void enter_build_phase(int level, int waves_won = 0) {
        plat::goto_scene("level_select");
        // The scene needs time to come up, since tap looks for the level button at once and fails
        // if it is not there yet.
        plat::run_for_ms(400);
        tap("level_button[" + std::to_string(level) + "]");
        // Set once the level is chosen and before the amulets are done, so that the build phase
        // opens with it. The count is of waves already won: 0 leads to the preview of wave 1, and
        // 3 to that of wave 4.
        gs().wave_number = waves_won;
        // Each amulet button is followed by the room that amulet goes into, and the last button
        // closes the placing. Rooms 2, 6 and 11 are taken from here on, so a test that builds or
        // summons should pick others, as the dialog test does with 8, 13 and 9.
        taps({"amulet_button[1]", "room 2", "amulet_button[2]", "room 6", "amulet_button[3]", "room 11",
              "amulet_next_button"});
        ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    }

    // The rows of one screen, as the screen must show them.
    static Read expected(const std::vector<const Quoted*>& rows) {
        Read r;
        for (const Quoted* q : rows) {
            const char* on_screen = q->shown ? q->shown : q->words;
            // An empty shown marks a text the panel keeps but does not let be seen, so its words
            // go to the other list. For kind 1 this leaves "GAS ROOM" transparent and the three
            // remaining texts drawn.
            if (q->shown && !*q->shown) r.transparent.push_back(words_of(q->words));
            else r.drawn.push_back(words_of(on_screen));
        }
        std::sort(r.drawn.begin(), r.drawn.end());
        std::sort(r.transparent.begin(), r.transparent.end());
        return r;
    }

    // The pointers lead into the constant table and stay valid for the whole run. Rows come out in
    // the table's order, on which the preview test relies; a screen without rows gives an empty
    // list, not an error.
    static std::vector<const Quoted*> rows_of(On on, int a, int b) {
        std::vector<const Quoted*> out;
        for (const Quoted& q : kQuoted)
            if (q.on == on && q.a == a && q.b == b) out.push_back(&q);
        return out;
    }
};

TEST_F(QuotedTexts, EveryPreviewReadsAsItsLevelGivesIt) {
    int screens = 0;
    for (int level : level_numbers())
        for (int wave = 1; wave <= 4; ++wave) {
            SCOPED_TRACE("level " + std::to_string(level) + " wave " + std::to_string(wave));
            const auto rows = rows_of(On::preview, level, wave);
            // Guards the two subscripts below, and catches a level in the catalogue that has no
            // rows in the table. The first row must be the kinds and the second the count.
            ASSERT_EQ(rows.size(), 2u);
            // Each wave is reached afresh from the level selection, with the waves before it
            // counted as won but not played.
            enter_build_phase(level, wave - 1);
            // The game keeps the level's values as they are, blanks and all.
            const auto& s = gs();
            // Compared without words_of, so that each blank counts: the stored count of level 2's
            // second wave must be " 2|1" with its leading space, though the screen is only asked
            // for "2|1 visitors". The wave number itself is the index, starting at 1.
            EXPECT_EQ(s.eyes_of_evil_texts[wave], rows[0]->words);
            EXPECT_EQ(s.eyes_of_evil_texts2[wave].shown(), rows[1]->words);
            // For "3" no bar is found, so a number must be present; for "2|1" the bar is found, so
            // there must be none.
            EXPECT_EQ(bool(s.eyes_of_evil_texts2[wave].number), std::string(rows[1]->words).find('|') == std::string::npos)
                << "a count of two groups is a text, one of one a number";
            // Only the drawn texts are compared for previews; transparent ones on this window are
            // not looked at.
            const Read on_screen = texts_on(s.eyes_of_evil_window);
            EXPECT_EQ(on_screen.drawn, expected(rows).drawn);
            ++screens;
        }
    // Levels 1, 2 and 10 to 20 make 13, with four waves each. Without this count a catalogue that
    // lost a level would still pass, since the loop would just run shorter. A new level needs its
    // eight rows above and 4 added here.
    EXPECT_EQ(screens, 52);
}

TEST_F(QuotedTexts, EveryTrapPanelReadsInItsOwnWords) {
    // One visit to the build phase serves all ten panels, so each round must leave the screen as
    // it found it.
    enter_build_phase(20);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("trap " + std::to_string(k));
        // The card has to be chosen before the info button is tapped, since the panel describes
        // the chosen kind.
        taps({"build_button", "trap_card[" + std::to_string(k) + "]", "info_button"});
        // The window is asked for again in each round, after the taps, and not kept from the round
        // before.
        const Read on_screen = texts_on(plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule)->list_window());
        const Read want = expected(rows_of(On::trap_panel, k, 0));
        EXPECT_EQ(on_screen.drawn, want.drawn);
        // Makes sure the trap's name is still in the panel though it cannot be seen; were it
        // drawn, the comparison above would fail as well.
        EXPECT_EQ(on_screen.transparent, want.transparent);
        // Leaves the panel and then the menu, so that the next round's first tap on the build
        // button opens it again.
        taps({"back_button", "build_button"});
    }
}

TEST_F(QuotedTexts, EveryMonsterPanelReadsInItsOwnWords) {
    // Uses the same level and the same list window as the trap panels; only the button that opens
    // the menu and the names of the cards differ.
    enter_build_phase(20);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("monster " + std::to_string(k));
        taps({"summon_button", "summon_card[" + std::to_string(k) + "]", "info_button"});
        const Read on_screen = texts_on(plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule)->list_window());
        // Nine rows for each kind: the name kept transparent and eight texts drawn. Each figure is
        // a text of its own here, unlike the trap panels, where life and attack share one.
        const Read want = expected(rows_of(On::monster_panel, k, 0));
        EXPECT_EQ(on_screen.drawn, want.drawn);
        EXPECT_EQ(on_screen.transparent, want.transparent);
        taps({"back_button", "summon_button"});
    }
}

// A killer pendulum and a gas room built, an imp summoned, level 1's first
// wave won; the pendulum, worn to half its health, tapped.
TEST_F(QuotedTexts, TheTrapDialogAsksInItsOwnWords) {
    auto& s = gs();
    enter_build_phase(1);
    // The pendulum is card 2 but is built first, and so becomes trap[1] in the game state; the
    // index follows the order of building, not the kind or the room. Swapping this line with the
    // next would put the gas room there.
    taps({"build_button", "trap_card[2]", "place_button", "room 8", "confirm_button"});
    taps({"build_button", "trap_card[1]", "place_button", "room 13", "confirm_button"});
    taps({"summon_button", "summon_card[1]", "place_button", "room 9", "confirm_button", "start_button"});
    plat::run_for_ms(1500);
    tap("skip_button");
    // Ends as soon as the wave is over. The limit of 18000 frames is there so that a wave that
    // never finishes fails at the check below instead of hanging the run.
    for (int i = 0; i < 30 * 600 && s.game_state == Phase::LevelRunning; ++i) plat::step_frame();
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    tap("continue_button");
    // Confirms that index 1 really holds the pendulum before its health is changed and its dialog
    // is read.
    ASSERT_EQ(s.trap[1].trap_name, TrapKind::KillerPendulum);
    // Half of the 1400 its panel gives. It is set after the wave, so that nothing in the fight can
    // change it, and before the tap that opens the dialog, whose 50 Gold and 25 Blood are quoted
    // for this health.
    s.trap_currentHP[1] = 700;

    tap("trap[1]");
    Read on_screen = texts_on(s.confirmation_window);
    // The question and the notes on the two buttons must be all that is drawn on the window;
    // another text there would fail the test.
    EXPECT_EQ(on_screen.drawn, expected(rows_of(On::two_way_question, 2, 0)).drawn);
    tap("confirmation_button[1]");  // recycle
    // Read anew from the game state, since the tap has changed what the window asks. A single row
    // is expected now, so the first question and both notes must be gone from sight.
    on_screen = texts_on(s.confirmation_window);
    EXPECT_EQ(on_screen.drawn, expected(rows_of(On::recycle_question, 2, 0)).drawn);
}

}  // namespace
}  // namespace castle::testing
