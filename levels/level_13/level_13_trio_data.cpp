// Waves 1 to 3, three visitors walking as one group: the acolytes, the
// healing priests and the demon hunters. The three waves play the
// three-visitor family's scenes; only their lines differ, so each wave is a
// table of lines (roles as the family casts them; "{r}" is role r's name).
#include "levels/level_13/level_13_handler_data.h"
#include "levels/families/trio_wave.h"

namespace castle::level_13 {

namespace {

using namespace family;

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
    static const TrioWaveData d = trio_wave(acolyte_lines());
    return d;
}
const TrioWaveData& priests() {
    static const TrioWaveData d = trio_wave(priest_lines());
    return d;
}
const TrioWaveData& hunters() {
    static const TrioWaveData d = trio_wave(hunter_lines());
    return d;
}

}  // namespace castle::level_13
