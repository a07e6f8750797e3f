// Waves 1 to 3, three visitors walking as one group: the acolytes, the
// healing priests and the demon hunters. The three waves play the
// three-visitor family's scenes; only their lines differ, so each wave is a
// table of lines (roles as the family casts them; "{r}" is role r's name).
#include "levels/level_13/level_13_handler_data.h"
#include "levels/families/trio_wave.h"

namespace castle::level_13 {

namespace {

using namespace family;

constexpr double kW = 240, kNone = 0;

// ---------------------------------------------------------------- wave 1: the acolytes

TrioLines acolyte_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"The door! It slammed shut behind me!", kW},
        {"Damn this wretched castle and its devilry!", kW},
        {"What is this butchery?!", kNone},
        {"Gah! The door!", kNone},
        {"Damn it all!", kNone},
        {"A trap! Lord, it's a trap!", kW},
        {"Please... no more...", kNone},
        {"No... no, this cannot be real.", kW},
        {"God help me!", kNone},
        {"Lord, grant me strength!", kNone},
        {"Another one?!", kNone},
        {"What... what happened?", kNone},
        {"Lord, have mercy.", kNone},
        {"Lord, protect me.", kNone},
        {"Stay calm. God is near.", kNone},
        {"Strike with me, brother!", kNone},
        {"Let us pray for them.", kNone},
        {"Later! Get out first!", kNone},
        {"I don't like this...", kNone},
        {"Careful! It will strike!", kNone},
        {"Not another one!", kNone},
        {"Brothers, let us pray for the souls who died in this room.", kW},
        {"Pray later! Live first!", kNone},
        {"God, save us!", kNone},
    }};
    l.lament_1 = {"No... it can't be...", kNone};
    l.lament_2 = {"I will finish what we came for. You will not have died in vain.", 260};
    l.mourn_1 = {"Lord, mercy on him!", kNone};
    l.mourn_2 = {"He is with God now. We go on, for his sake.", kW};
    l.relief_1 = {"Is everyone all right?", kNone};
    l.relief_2 = {"Fine. Let's keep going.", kNone};
    l.relief_later = {"Well done, brothers. The Lord gives us strength. Onward!", kW};
    l.keep_going = {"I must go on.", kNone};
    l.amulet = {"The church ordered us to destroy these. Smash it, brothers!", kW};
    l.amulet_ms = 3500;
    l.amulet_lament = {{"Aaaaaaah!", kNone}, {"I will not fail the mission. Not now, not ever.", kW}};
    l.amulet_mourning = {{"What is happening?!", kNone}, {"Brother, no! Get up!", kNone},
                         {"Leave him. We go on, or we join him.", kW}};
    l.cries = {"W-what is that?!", "A demon!", "Lord, save us!"};
    l.won_1 = {"Praise the Lord! We won!", kNone};
    l.won_2 = {"Amen! Now let's move on.", kNone};
    l.pair_walker = {"Farewell, brother. We go on in your name. Come.", 260};
    l.pair_reply = {"Y-yes...", kNone};
    l.lone = {"Thank you, Lord, for sparing me.", kW};
    l.shouts = {"We did it!", "The mission is done!", "Burn in hell, demon!"};
    return l;
}

// ---------------------------------------------------------------- wave 2: the priests

TrioLines priest_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"Lord, deliver me from this evil!", kW},
        {"Hmph. Another one.", kW},
        {"Oh no...", kNone},
        {"Don't lock me in!", kNone},
        {"Cursed thing!", kNone},
        {"Come then. I am ready for you.", kW},
        {"You will not break me!", kNone},
        {"May the wrath of heaven fall on whoever built this!", kW},
        {"Devil's work!", kNone},
        {"A trap!", kNone},
        {"Not another trap...", kNone},
        {"So many dead...", kNone},
        {"Lord, give me strength!", kNone},
        {"Lord, help me!", kNone},
        {"Brace yourself, brother!", kNone},
        {"Careful! Another trap!", kNone},
        {"What room is this?", kNone},
        {"Watch out, the door!", kNone},
        {"The door! It's locked!", kNone},
        {"This room is a trap!", kNone},
        {"Another one? Lord, no...", kNone},
        {"Lord, have mercy on the souls of those who died here.", kW},
        {"This trap drinks blood!", kNone},
        {"Beware, brothers!", kNone},
    }};
    l.lament_1 = {"Fr. {2}! Fr. {3}!", kNone};
    l.lament_2 = {"I will carry on the mission for both of you.", kW};
    l.mourn_1 = {"Brother!", kNone};
    l.mourn_2 = {"Fight on! Do not let his death be for nothing!", kW};
    l.relief_1 = {"This place is dangerous.", kNone};
    l.relief_2 = {"Have faith. The Lord watches over us.", kW};
    l.relief_later = {"Thank God...", kNone};
    l.keep_going = {"I must go on.", kNone};
    l.amulet = {"I know this amulet! It is the demon's own work!", kW};
    l.amulet_ms = 3500;
    l.amulet_lament = {{"Fr. {2}! Fr. {3}!", kNone}, {"I will finish this mission, whatever it costs me.", kW}};
    l.amulet_mourning = {
        {"Brother {3}!", kNone}, {"Damn it!", kNone}, {"Fight on! We avenge him by destroying this evil!", kW}};
    l.cries = {"Aaah!", "A monster! Beware!", "Lord, protect us!"};
    l.won_1 = {"We won!", kNone};
    l.won_2 = {"God gave us victory.", kNone};
    l.pair_walker = {"Brother {3}!", kNone};
    l.pair_reply = {"We will mourn him when this evil is destroyed.", kW};
    l.lone = {"I'm alive... thank God.", kNone};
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
        {"You must be kidding...", kNone},
        {"Don't shut me in!", kNone},
        {"Damn it!", kNone},
        {"Is that all you've got, demon?", kW},
        {"Bring it on!", kNone},
        {"What the hell is this place?!", kW},
        {"Bloody hell!", kNone},
        {"What the...?!", kNone},
        {"Not again!", kNone},
        {"All this blood...", kNone},
        {"Whoa!", kNone},
        {"Oh, come on!", kNone},
        {"Damn!", kNone},
        {"Hit it again!", kNone},
        {"I... I've no words.", kNone},
        {"We're locked in!", kNone},
        {"Locked in again!", kNone},
        {"Get ready, boys!", kNone},
        {"Here we go again...", kNone},
        {"Well... this is it.", kNone},
        {"The door's shut!", kNone},
        {"The door! Again!", kNone},
    }};
    l.lament_1 = {"Damn!", kNone};
    l.lament_2 = {"I should have seen it coming. This is my fault.", kW};
    l.mourn_1 = {"Is he... dead?", kNone};
    l.mourn_2 = {"Looks like it. Watch your step from now on.", kW};
    l.relief_1 = {"This demon sure loves his little traps.", kW};
    l.relief_2 = {"Yeah. Better keep our eyes open.", kW};
    l.relief_later = {"Too easy!", kNone};
    l.keep_going = {"I must go on.", kNone};
    l.amulet = {"I can feel a strange power in this thing. Destroy it!", kW};
    l.amulet_ms = 4500;
    l.amulet_lament = {{"I should have protected them. This is on me.", kW}};
    l.amulet_mourning = {{"We lost him! Careful, this thing is worse than it looks.", kW}};
    l.cries = {"Come here, beast!", "Finally, a real fight!", "You're mine!"};
    l.won_1 = {"Now that was fun!", kNone};
    l.won_2 = {"Agreed.", kNone};
    l.pair_walker = {"Damn it! Be careful now.", kNone};
    l.lone = {"Damn...", kNone};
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
