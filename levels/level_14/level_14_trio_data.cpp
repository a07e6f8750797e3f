// Wave 3, the deserter and his two demon hunters walking as one group: the
// three-visitor family's scenes with this wave's lines. Roles as the family
// casts them; "{r}" is role r's name. Every line gives its wrap (0: on one
// line).
#include "levels/families/trio_wave.h"
#include "levels/level_14/level_14_handler_data.h"

namespace castle::level_14 {

namespace {

using namespace family;
constexpr double kOneLine = 0;

TrioLines deserter_lines() {
    TrioLines l;
    l.trap = {{
        {},
        // Visitor 2 alone.
        {"Locked in! Damn it!", 3500, kBubbleWrap},
        {"Ugh... another one.", 3500, kBubbleWrap},
        {"What a bloody mess...", 3500, kOneLine},
        {"Wait... it's a trap!", 3500, kOneLine},
        {"Curse this filth!", 3500, kOneLine},
        // Visitor 3 alone.
        {"Come on, then! Try me!", 3500, kBubbleWrap},
        {"Another one? Not again!", 3500, kOneLine},
        {"Is that... blood? I can't believe my eyes.", 3500, kBubbleWrap},
        {"Again?! Curse this place!", 3500, kOneLine},
        // Visitor 1 alone.
        {"Curse this place!", 3500, kOneLine},
        {"Not again... curse it!", 3500, kOneLine},
        {"I won't end like this!", 3500, kOneLine},
        {"Light, protect me!", 3500, kOneLine},
        {"Ughhh...", 3500, kOneLine},
        // Two of them.
        {"We're trapped!", 3500, kOneLine},
        {"This castle makes me sick.", 3500, kOneLine},
        {"What is this?!", 3500, kOneLine},
        {"We're locked in!", 3500, kOneLine},
        {"Careful, it's another one!", 3500, kOneLine},
        // All three.
        {"Get ready!", 3500, kOneLine},
        {"Damn this place!", 3500, kOneLine},
        {"Light above... what is this room?", 3500, kBubbleWrap},
        {"The door! It's shut!", 3500, kOneLine},
        {"I can't believe it...", 3500, kOneLine},
    }};
    l.lament_1 = {"Damn it all...", 3500, kOneLine};
    l.lament_2 = {"I'm not afraid. Just think of the gold, just think of the gold.", 3500, kBubbleWrap};
    l.mourn_1 = {"Damn it!", 3500, kOneLine};
    l.mourn_2 = {"Nothing we can do. Fifty-fifty now, then.", 3500, kBubbleWrap};
    l.relief_1 = {"Is everyone all right?", 3500, kOneLine};
    l.relief_2 = {"I think so. Let's keep going!", 3500, kOneLine};
    l.relief_later = {"This may be harder than I thought.", 3500, kOneLine};
    // A lone survivor with nobody to mourn walks on without a word.
    l.keep_going = {};
    l.amulet = {"Is this the amulet we must destroy to weaken the evil one?", 4500, kBubbleWrap};
    l.amulet_lament = {{"Damn... I'm not afraid. I only need to think of the reward.", 3500, kBubbleWrap}};
    l.amulet_mourning = {{"Nothing we can do. The money is split fifty-fifty now.", 3500, kBubbleWrap}};
    l.cries = {{{"Over here, beast!", 1400, 0}, {"Ha! A weakling!", 1400, 0}, {"You fool!", 1400, 0}}};
    l.won_1 = {"Ha! We killed it!", 2000, kOneLine};
    l.won_2 = {};
    l.pair_walker = {"Nothing we can do. Fifty-fifty now.", 3500, kOneLine};
    l.lone = {"Curse this castle!", 2000, kOneLine};
    l.shouts = {{{"The treasure room?", 1000, 0}, {"Is that a coffin?", 1000, 0}, {"Gold! Where's the gold?", 1000, 0}}};
    // The pair's first harvest does not mark it seen: two of them meet the
    // next one as a first again.
    l.pair_harvest_seen = false;
    return l;
}

TrioWaveData make_wave_3() {
    TrioWaveData d = trio_wave(deserter_lines());
    // A lone survivor with nobody to mourn says nothing, but stands before
    // he turns onto the way.
    d.trap_conclusion.stands = true;
    // Two left at a first amulet: the door opener asks the other what to do
    // with it (the three together ask whether it is the one to destroy).
    d.amulet.by_count[2][kFirstAmulet] = {tell(1, {"Do you know what we should do with this thing?", 4500, kBubbleWrap}, 1), attack()};
    return d;
}

}  // namespace

const TrioWaveData& wave_3() {
    static const TrioWaveData d = make_wave_3();
    return d;
}

}  // namespace castle::level_14
