// Wave 3, the deserter and his two demon hunters walking as one group: the
// three-visitor family's scenes with this wave's lines. Roles as the family
// casts them; "{r}" is role r's name.
#include "levels/families/trio_wave.h"
#include "levels/level_14/level_14_handler_data.h"

namespace castle::level_14 {

namespace {

using namespace family;
constexpr double kW = 240;

TrioLines deserter_lines() {
    TrioLines l;
    l.trap = {{
        {},
        // Visitor 2 alone.
        {"Locked in! Damn it!"},
        {"Another of these? I'll tear it apart!", kW},
        {"What in the...?!"},
        {"This room is\ndrinking blood!"},
        {"Not this filth again!"},
        // Visitor 3 alone.
        {"The door shut by itself!", kW},
        {"More tricks? I'm sick of them!", kW},
        {"Blood everywhere..."},
        {"Again?! Curse this place!"},
        // Visitor 1 alone.
        {"Light, protect me!"},
        {"Not again..."},
        {"Such sin in one room...", kW},
        {"The walls are alive!"},
        {"Still more blood..."},
        // Two of them.
        {"We're trapped!"},
        {"This castle makes me sick."},
        {"What is this?!"},
        {"We're locked in!"},
        {"Careful, it's another one!"},
        // All three.
        {"Get ready!"},
        {"Damn this place!"},
        {"Light above... what is this room?", kW},
        {"Look at all that blood!"},
        {"I can't believe it..."},
    }};
    l.lament_1 = {"No... I led them here..."};
    l.lament_2 = {"I'll take their share. I'll get out of here rich, for them.", kW};
    l.mourn_1 = {"He's dead..."};
    l.mourn_2 = {"More gold for us, then. Keep your eyes open.", kW};
    l.relief_1 = {"This demon does love his traps.", kW};
    l.relief_2 = {"All the more gold behind them, I bet.", kW};
    l.relief_later = {"Too easy!"};
    // A lone survivor with nobody to mourn walks on without a word.
    l.keep_going = {};
    l.amulet = {"That charm is cursed. Break it before it breaks us!", kW};
    l.amulet_lament = {{"Curse it all... I'll finish this alone.", kW}};
    l.amulet_mourning = {{"We lost him! That thing is worse than it looks.", kW}};
    l.cries = {"A demon beast!", "Finally, a real fight!", "You're mine!"};
    l.won_1 = {"Ha! Next!"};
    l.won_2 = {"Nothing to it."};
    l.pair_walker = {"Damn! We have to\nbe more careful."};
    l.lone = {"Still breathing..."};
    l.shouts = {"The treasure room?", "Is that a coffin?", "Gold! Where's the gold?"};
    // The pair's first harvest does not mark it seen: two of them meet the
    // next one as a first again.
    l.pair_harvest_seen = false;
    return l;
}

}  // namespace

const TrioWaveData& wave_3() {
    static const TrioWaveData d = trio_wave(deserter_lines());
    return d;
}

}  // namespace castle::level_14
