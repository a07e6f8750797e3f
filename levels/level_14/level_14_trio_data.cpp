// Wave 3, the deserter and his two demon hunters walking as one group: the
// three-visitor family's scenes with this wave's lines. Roles as the family
// casts them; "{r}" is role r's name. Every line gives its wrap (0: on one
// line).
#include "levels/families/trio_wave.h"
#include "levels/level_14/level_14_handler_data.h"

namespace castle::level_14 {

namespace {

using namespace family;
constexpr double kW = 240;
constexpr double kOneLine = 0;

TrioLines deserter_lines() {
    TrioLines l;
    l.trap = {{
        {},
        // Visitor 2 alone.
        {"Locked in! Damn it!", kW},
        {"Ugh... another one.", kW},
        {"What a bloody mess...", kOneLine},
        {"Wait... it's a trap!", kOneLine},
        {"Not this filth again!", kOneLine},
        // Visitor 3 alone.
        {"Come on, then! Try me!", kW},
        {"Another one? Not again!", kOneLine},
        {"Is that... blood? I can't believe my eyes.", kW},
        {"Again?! Curse this place!", kOneLine},
        // Visitor 1 alone.
        {"Curse this place!", kOneLine},
        {"Not again... curse it!", kOneLine},
        {"I won't end like this!", kOneLine},
        {"Light, protect me!", kOneLine},
        {"Still more blood...", kOneLine},
        // Two of them.
        {"We're trapped!", kOneLine},
        {"This castle makes me sick.", kOneLine},
        {"What is this?!", kOneLine},
        {"We're locked in!", kOneLine},
        {"Careful, it's another one!", kOneLine},
        // All three.
        {"Get ready!", kOneLine},
        {"Damn this place!", kOneLine},
        {"Light above... what is this room?", kW},
        {"The door! It's shut!", kOneLine},
        {"I can't believe it...", kOneLine},
    }};
    l.lament_1 = {"Damn it all...", kOneLine};
    l.lament_2 = {"I'm not afraid. Just think of the gold, just think of the gold.", kW};
    l.mourn_1 = {"Damn it!", kOneLine};
    l.mourn_2 = {"Nothing we can do. Fifty-fifty now, then.", kW};
    l.relief_1 = {"Is everyone all right?", kOneLine};
    l.relief_2 = {"I think so. Let's keep going!", kOneLine};
    l.relief_later = {"This may be harder than I thought.", kOneLine};
    // A lone survivor with nobody to mourn walks on without a word.
    l.keep_going = {};
    l.amulet = {"Is this the amulet we must destroy to weaken the evil one?", kW};
    l.amulet_ms = 4500;
    l.amulet_lament = {{"Damn... I'm not afraid. I only need to think of the reward.", kW}};
    l.amulet_mourning = {{"Nothing we can do. The money is split fifty-fifty now.", kW}};
    l.cries = {"Over here, beast!", "Ha! A weakling!", "You fool!"};
    l.won_1 = {"Ha! We killed it!", kOneLine};
    l.won_2 = {};
    l.pair_walker = {"Nothing we can do. Fifty-fifty now.", kOneLine};
    l.lone = {"Curse this castle!", kOneLine};
    l.shouts = {"The treasure room?", "Is that a coffin?", "Gold! Where's the gold?"};
    // The pair's first harvest does not mark it seen: two of them meet the
    // next one as a first again.
    l.pair_harvest_seen = false;
    return l;
}

// The cries at the monster 1400 ms, the last shouts 1000 ms, both on one
// line.
TrioWaveData make_wave_3() {
    TrioWaveData d = trio_wave(deserter_lines());
    d.monster_alarm.cry_ms = 1400;
    d.monster_alarm.wrap = 0;
    d.game_over.shout_ms = 1000;
    d.game_over.shout_wrap = 0;
    return d;
}

}  // namespace

const TrioWaveData& wave_3() {
    static const TrioWaveData d = make_wave_3();
    return d;
}

}  // namespace castle::level_14
