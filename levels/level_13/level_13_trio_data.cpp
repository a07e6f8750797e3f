// Waves 1 to 3, three visitors walking as one group: the acolytes, the
// healing priests and the demon hunters. The three waves play the same
// scenes; only their lines differ, so each wave is a table of lines and one
// builder makes its data.
//
// In the chains the cast is the living in ascending order, then the dead: a
// lone survivor is role 1; two survivors are roles 1 (the door opener) and
// 2 with the dead as role 3. A line's slot is the role whose timer keeps it
// (0: role 1's). "{r}" is role r's name.
#include "levels/level_13/level_13_handler_data.h"

namespace castle::level_13 {

namespace {

using namespace family;
using script::Anim;

struct Text {
    const char* words = nullptr;
    double wrap = 0;
};

// What one wave's visitors say.
struct TrioLines {
    // The trap reaction's 24 lines: solo 2 F, L, BF, BF second, BL; solo 3
    // F, L, BF, BL; solo 1 F, L, BF, BF second, BL; pair F, L, BF, BF second
    // (the partner), BL; trio F, L, BF, BF second (visitor 2), BL.
    std::array<Text, 25> trap;
    // After a trap: a lone survivor's lament (two lines), a pair's mourning,
    // the trio's first exchange and a later line, and a lone survivor's word
    // when nobody lies in its room.
    Text lament_1, lament_2, mourn_1, mourn_2, relief_1, relief_2, relief_later, keep_going;
    // At an amulet, while all three stand.
    Text amulet;
    double amulet_ms = 3500;
    // After an amulet: a lone survivor's lament; a pair's exchange (a, b, a).
    std::vector<Text> amulet_lament, amulet_mourning;
    // The monster: the cries; after the fight, the trio's two lines, the
    // pair's (the reply may be left out) and a lone survivor's.
    std::array<const char*, 3> cries{};
    Text won_1, won_2, pair_walker, pair_reply, lone;
    std::array<const char*, 3> shouts{};
};

Beat say(int who, const Text& t, double ms = 3500, int slot = 0) { return line(who, said(t.words), ms, slot, t.wrap); }

ApproachSpec trio_approach() {
    ApproachSpec a;
    a.members = {1, 2, 3};
    a.group_anim = Anim::walk;
    return a;
}

TrapReactionSpec trap_reaction(const TrioLines& l) {
    const auto& t = l.trap;
    TrapReactionSpec r;
    r.approach = trio_approach();

    // One left. The third has no second word at a first harvest; the first
    // waits after the door when the trap is nothing new.
    auto& two = r.lone[2];
    two[kFirstOrdinary] = {door(), say(1, t[1]), reveal(), pause(), trap_room(), strike()};
    two[kLaterOrdinary] = {door(), say(1, t[2]), reveal(), pause(), trap_room(), strike()};
    two[kFirstHarvest] = {say(1, t[3]), door(), say(1, t[4]), strike(), harvest_seen()};
    two[kLaterHarvest] = {door(), say(1, t[5]), strike()};
    auto& three = r.lone[3];
    three[kFirstOrdinary] = {door(), say(1, t[6]), reveal(), pause(), trap_room(), strike()};
    three[kLaterOrdinary] = {door(), say(1, t[7]), reveal(), pause(), trap_room(), strike()};
    three[kFirstHarvest] = {say(1, t[8]), door(), pause(), strike(), harvest_seen()};
    three[kLaterHarvest] = {door(), say(1, t[9]), strike()};
    auto& one = r.lone[1];
    one[kFirstOrdinary] = {door(), say(1, t[10]), reveal(), pause(), trap_room(), strike()};
    one[kLaterOrdinary] = {door(), pause(), say(1, t[11]), reveal(), pause(), trap_room(), strike()};
    one[kFirstHarvest] = {say(1, t[12]), door(), say(1, t[13]), strike(), harvest_seen()};
    one[kLaterHarvest] = {door(), pause(), say(1, t[14]), strike()};

    // Two left: the door opener speaks, its partner answers at a harvest.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = {door(), say(1, t[15], 3500, 1), reveal(), pause(1000, 2), trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(1000, 1), say(1, t[16], 3500, 1), reveal(), pause(1000, 1), trap_room(),
                            strike()};
    pair[kFirstHarvest] = {say(1, t[17], 3500, 1), door(), say(2, t[18], 3500, 2), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, 1), say(1, t[19], 3500, 1), strike()};

    // All three: the second steps up from beyond the far side, and its
    // arrival sets the room working, harvests too.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(), say(1, t[20], 3500, 1), reveal(), pause(1000, 1), step_in(2), trap_room(),
                            strike()};
    trio[kLaterOrdinary] = {door(), pause(1000, 1), say(1, t[21], 3500, 1), reveal(), pause(1000, 1), step_in(2),
                            trap_room(), strike()};
    trio[kFirstHarvest] = {say(1, t[22], 3500, 1), door(), say(2, t[23], 3500, 3), harvest_seen(),
                           step_in(2, Anim::keep), trap_room(), strike()};
    trio[kLaterHarvest] = {door(), pause(1000, 1), say(1, t[24], 3500, 1), pause(1000, 1), step_in(2, Anim::keep),
                           trap_room(), strike()};
    return r;
}

TrioConclusionSpec trap_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    for (size_t s = 1; s <= 3; ++s) {
        c.exclamation[s] = {say(1, l.keep_going, 2000)};
        c.lone_mourning[s] = {say(1, l.lament_1), say(1, l.lament_2)};
    }
    // Both lines' timers in the second speaker's slot.
    c.pair_mourning = {say(1, l.mourn_1, 3500, 2), say(2, l.mourn_2, 3500, 2)};
    c.trio_first = {say(1, l.relief_1, 3500, 1), say(2, l.relief_2, 3500, 2)};
    c.trio_later = {say(1, l.relief_later, 3500, 1)};
    return c;
}

AmuletReactionSpec amulet_reaction(const TrioLines& l) {
    AmuletReactionSpec r;
    r.approach = trio_approach();
    // The trio stands when the lure ends; the third sets off 1000 ms later.
    r.approach.standby_at_lure[3] = true;
    r.approach.trigger_delay[3] = 1000;
    const Beat words = say(1, l.amulet, l.amulet_ms, 1);
    // A lone survivor never speaks at an amulet.
    for (size_t s = 1; s <= 3; ++s) r.lone[s] = {Chain{attack()}, Chain{attack()}};
    r.by_count[2] = {Chain{words, attack()}, Chain{attack()}};
    r.by_count[3] = {Chain{words, step_in(2), attack()}, Chain{step_in(2), attack()}};
    return r;
}

TrioConclusionSpec amulet_conclusion(const TrioLines& l) {
    TrioConclusionSpec c;
    c.ease = true;
    Chain lament;
    for (const Text& t : l.amulet_lament) lament.push_back(say(1, t));
    for (size_t s = 1; s <= 3; ++s) c.lone_mourning[s] = lament;
    // The pair's exchange keeps every timer in the second speaker's slot.
    for (size_t k = 0; k < l.amulet_mourning.size(); ++k)
        c.pair_mourning.push_back(say(k % 2 == 0 ? 1 : 2, l.amulet_mourning[k], 3500, 2));
    return c;
}

MonsterAlarmSpec monster_alarm(const TrioLines& l) {
    MonsterAlarmSpec a;
    a.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) a.cry[i] = said(l.cries[i - 1]);
    // The leader keeps what it was doing; the others stand.
    a.pose[2] = "standby";
    a.pose[3] = "standby";
    return a;
}

MonsterConclusionSpec monster_conclusion(const TrioLines& l) {
    MonsterConclusionSpec c;
    c.n = 3;
    c.trio_talk = {say(1, l.won_1, 2000, 1), say(2, l.won_2, 2000, 1)};
    c.pair_talk = {say(1, l.pair_walker, 3500, 1)};
    if (l.pair_reply.words) c.pair_talk.push_back(say(2, l.pair_reply, 3500, 2));
    for (size_t s = 1; s <= 3; ++s) c.lone_talk[s] = {say(1, l.lone, 2000)};
    return c;
}

GameOverSpec game_over(const TrioLines& l) {
    GameOverSpec g;
    g.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) g.shout[i] = said(l.shouts[i - 1]);
    g.dead_to_front = true;
    return g;
}

TrioWaveData wave_of(const TrioLines& l) {
    return {trap_reaction(l),   trap_conclusion(l),    amulet_reaction(l), amulet_conclusion(l),
            monster_alarm(l),   monster_conclusion(l), game_over(l)};
}

constexpr double kW = 240;

// ---------------------------------------------------------------- wave 1: the acolytes

TrioLines acolyte_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"The door! It slammed shut behind me!", kW},
        {"Damn this wretched castle and its devilry!", kW},
        {"What is this...\nthis butchery?!"},
        {"Gah!\nThe door!"},
        {"Damn it all!"},
        {"A trap! Lord, it's a trap!", kW},
        {"Please...\nno more..."},
        {"No... no, this cannot be real.", kW},
        {"God help me!"},
        {"Lord, grant me\nstrength!"},
        {"Another one?!"},
        {"What... what\nhappened here?"},
        {"Lord, have mercy\non their souls."},
        {"Lord,\nprotect me."},
        {"Stay calm, brother.\nGod is with us."},
        {"Again, brother!\nStrike with me!"},
        {"Let us pray for\nthese poor souls."},
        {"Later! We must\nget out first!"},
        {"I don't like\nthis at all..."},
        {"Careful! It's about\nto strike!"},
        {"Not another one!"},
        {"Brothers, let us pray for the souls who died in this room.", kW},
        {"Pray later!\nLive first!"},
        {"God, save us!"},
    }};
    l.lament_1 = {"No...\nit can't be..."};
    l.lament_2 = {"I will finish what we came for. You will not have died in vain.", 260};
    l.mourn_1 = {"Lord, have mercy\non our brother!"};
    l.mourn_2 = {"He is with God now. We go on, for his sake.", kW};
    l.relief_1 = {"Is everyone\nall right?"};
    l.relief_2 = {"We're fine.\nLet's keep going."};
    l.relief_later = {"Well done, brothers. The Lord gives us strength. Onward!", kW};
    l.keep_going = {"I must go on."};
    l.amulet = {"The church ordered us to destroy these. Smash it, brothers!", kW};
    l.amulet_lament = {{"Aaaaaaah!"}, {"I will not fail the mission. Not now, not ever.", kW}};
    l.amulet_mourning = {{"What is\nhappening?!"}, {"Brother, no!\nGet up!"},
                         {"Leave him. We go on, or we join him.", kW}};
    l.cries = {"W-what is that?!", "A demon!", "Lord, save us!"};
    l.won_1 = {"Praise the Lord!\nWe won!"};
    l.won_2 = {"Amen! Now let's\nmove on."};
    l.pair_walker = {"Farewell, brother. We go on in your name. Come.", 260};
    l.pair_reply = {"Y-yes..."};
    l.lone = {"Thank you, Lord, for sparing me.", kW};
    l.shouts = {"We did it!", "The mission\nis done!", "Burn in hell,\ndemon!"};
    return l;
}

// ---------------------------------------------------------------- wave 2: the priests

TrioLines priest_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"Lord, deliver me from this evil!", kW},
        {"Hmph. Another one.", kW},
        {"Oh no..."},
        {"Don't lock me in!\nPlease!"},
        {"Cursed thing!"},
        {"Come then. I am ready for you.", kW},
        {"You will not\nbreak me!"},
        {"May the wrath of heaven fall on whoever built this!", kW},
        {"Devil's work!"},
        {"A trap!"},
        {"Not another\ntrap..."},
        {"So many dead..."},
        {"Lord, give me\nstrength!"},
        {"Lord, help me!"},
        {"Brace yourself,\nbrother!"},
        {"Careful!\nAnother trap!"},
        {"What kind of room\nis this?"},
        {"Watch out,\nthe door!"},
        {"The door!\nIt's locked!"},
        {"This whole room\nis a trap!"},
        {"Another one?\nLord, no..."},
        {"Lord, have mercy on the souls of those who died here.", kW},
        {"I know this trap!\nIt drinks blood!"},
        {"Beware,\nbrothers!"},
    }};
    l.lament_1 = {"Brother {2}!\nBrother {3}!"};
    l.lament_2 = {"I will carry on the mission for both of you.", kW};
    l.mourn_1 = {"Brother!"};
    l.mourn_2 = {"Fight on! Do not let his death be for nothing!", kW};
    l.relief_1 = {"This place is\ndangerous."};
    l.relief_2 = {"Have faith. The Lord watches over us.", kW};
    l.relief_later = {"Thank God..."};
    l.keep_going = {"I must go on."};
    l.amulet = {"I know this amulet! It is the demon's own work!", kW};
    l.amulet_lament = {{"Brother {2}!\nBrother {3}!"}, {"I will finish this mission, whatever it costs me.", kW}};
    l.amulet_mourning = {{"Brother {3}!"}, {"Damn it!"}, {"Fight on! We avenge him by destroying this evil!", kW}};
    l.cries = {"Aaah!", "A monster!\nBeware!", "Lord,\nprotect us!"};
    l.won_1 = {"We won!"};
    l.won_2 = {"God gave us\nthis victory."};
    l.pair_walker = {"Brother {3}!"};
    l.pair_reply = {"We will mourn him when this evil is destroyed.", kW};
    l.lone = {"I'm alive...\nthank God."};
    l.shouts = {"At last...", "Praise the Lord!", "Thank you, God!"};
    return l;
}

// ---------------------------------------------------------------- wave 3: the demon hunters

TrioLines hunter_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"Typical demon trick. Traps everywhere.", kW},
        {"Let's get this over with and press on.", kW},
        {"You've got to\nbe kidding me..."},
        {"Don't shut me in!"},
        {"Damn it!"},
        {"Is that all you've got, demon?", kW},
        {"Bring it on!"},
        {"What the hell is this place?!", kW},
        {"Bloody hell!"},
        {"What the...?!"},
        {"Not again!"},
        {"All this blood..."},
        {"Whoa!"},
        {"Oh, come on!"},
        {"Damn!"},
        {"Hit it again!"},
        {"I... I don't even\nknow what to say."},
        {"We're locked in!"},
        {"Locked in\nagain!"},
        {"Get ready,\nboys!"},
        {"Here we go\nagain..."},
        {"Well...\nthis is it."},
        {"The door's\nshut!"},
        {"The door!\nAgain!"},
    }};
    l.lament_1 = {"Damn!"};
    l.lament_2 = {"I should have seen it coming. This is my fault.", kW};
    l.mourn_1 = {"Is he... dead?"};
    l.mourn_2 = {"Looks like it. Watch your step from now on.", kW};
    l.relief_1 = {"This demon sure loves his little traps.", kW};
    l.relief_2 = {"Yeah. Better keep our eyes open.", kW};
    l.relief_later = {"Too easy!"};
    l.keep_going = {"I must go on."};
    l.amulet = {"I can feel a strange power in this thing. Destroy it!", kW};
    l.amulet_ms = 4500;
    l.amulet_lament = {{"I should have protected them. This is on me.", kW}};
    l.amulet_mourning = {{"We lost him! Careful, this thing is worse than it looks.", kW}};
    l.cries = {"Come here,\nbeast!", "Finally, a real\nfight!", "You're mine!"};
    l.won_1 = {"Now that\nwas fun!"};
    l.won_2 = {"Agreed."};
    l.pair_walker = {"Damn it! We have to\nbe more careful."};
    l.lone = {"Damn..."};
    l.shouts = {"Victory!", "Yeah!", "We did it!"};
    return l;
}

}  // namespace

const TrioWaveData& acolytes() {
    static const TrioWaveData d = wave_of(acolyte_lines());
    return d;
}
const TrioWaveData& priests() {
    static const TrioWaveData d = wave_of(priest_lines());
    return d;
}
const TrioWaveData& hunters() {
    static const TrioWaveData d = wave_of(hunter_lines());
    return d;
}

}  // namespace castle::level_13
