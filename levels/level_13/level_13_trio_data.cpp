// Waves 1 to 3, three visitors walking as one group: the acolytes, the
// healing priests and the demon hunters. The three waves play the
// three-visitor family's scenes; only their lines differ, so each wave is a
// table of lines (roles as the family casts them; "{r}" is role r's name).
#include "levels/level_13/level_13_handler_data.h"
#include "levels/families/trio_wave.h"

namespace castle::level_13 {

namespace {

using namespace family;

// Wrap value of the lines that set no bubble width; the others take kBubbleWrap or a number of
// their own, such as 260.
constexpr double kNone = 0;

// ---------------------------------------------------------------- wave 1: the acolytes

TrioLines acolyte_lines() {
    // Each line is given as text, time and wrap, and the family decides when it is said, so a
    // field must be filled by its role in the scene, not by its place in this function.
    TrioLines l;
    l.trap = {{
        {},
        {"The door! It slammed shut behind me!", 3500, kBubbleWrap},
        {"Damn this wretched castle and its devilry!", 3500, kBubbleWrap},
        {"What is this butchery?!", 3500, kNone},
        {"Gah! The door!", 3500, kNone},
        {"Damn it all!", 3500, kNone},
        {"A trap! Lord, it's a trap!", 3500, kBubbleWrap},
        {"Please... no more...", 3500, kNone},
        {"No... no, this cannot be real.", 3500, kBubbleWrap},
        {"God help me!", 3500, kNone},
        {"Lord, grant me strength!", 3500, kNone},
        {"Another one?!", 3500, kNone},
        {"What... what happened?", 3500, kNone},
        {"Lord, have mercy.", 3500, kNone},
        {"Lord, protect me.", 3500, kNone},
        {"Stay calm. God is near.", 3500, kNone},
        {"Strike with me, brother!", 3500, kNone},
        {"Let us pray for them.", 3500, kNone},
        {"Later! Get out first!", 3500, kNone},
        {"I don't like this...", 3500, kNone},
        {"Careful! It will strike!", 3500, kNone},
        {"Not another one!", 3500, kNone},
        {"Brothers, let us pray for the souls who died in this room.", 3500, kBubbleWrap},
        {"Pray later! Live first!", 3500, kNone},
        {"God, save us!", 3500, kNone},
    }};
    l.lament_1 = {"No... it can't be...", 3500, kNone};
    // 260 is a wrap of its own for this long line, in place of kBubbleWrap.
    l.lament_2 = {"I will finish what we came for. You will not have died in vain.", 3500, 260};
    l.mourn_1 = {"Lord, mercy on him!", 3500, kNone};
    l.mourn_2 = {"He is with God now. We go on, for his sake.", 3500, kBubbleWrap};
    l.relief_1 = {"Is everyone all right?", 3500, kNone};
    l.relief_2 = {"Fine. Let's keep going.", 3500, kNone};
    l.relief_later = {"Well done, brothers. The Lord gives us strength. Onward!", 3500, kBubbleWrap};
    l.keep_going = {"I must go on.", 2000, kNone};
    l.amulet = {"The church ordered us to destroy these. Smash it, brothers!", 3500, kBubbleWrap};
    // Two lines, a cry and then the resolve. The length of this list differs by wave: the hunters
    // have one line in this place.
    l.amulet_lament = {{"Aaaaaaah!", 3500, kNone}, {"I will not fail the mission. Not now, not ever.", 3500, kBubbleWrap}};
    l.amulet_mourning = {{"What is happening?!", 3500, kNone}, {"Brother, no! Get up!", 3500, kNone},
                         {"Leave him. We go on, or we join him.", 3500, kBubbleWrap}};
    // Three cries for three visitors, at 1400 each and so much shorter than the 3500 of the trap
    // lines.
    l.cries = {{{"W-what is that?!", 1400, kNone}, {"A demon!", 1400, kNone}, {"Lord, save us!", 1400, kNone}}};
    l.won_1 = {"Praise the Lord! We won!", 2000, kNone};
    l.won_2 = {"Amen! Now let's move on.", 2000, kNone};
    // This line and pair_reply belong together, spoken by the two who are left.
    l.pair_walker = {"Farewell, brother. We go on in your name. Come.", 3500, 260};
    l.pair_reply = {"Y-yes...", 3500, kNone};
    l.lone = {"Thank you, Lord, for sparing me.", 2000, kBubbleWrap};
    l.shouts = {{{"We did it!", 1000, kNone}, {"The mission is done!", 1000, kNone},
                 {"Burn in hell, demon!", 1000, kNone}}};
    return l;
}

// ---------------------------------------------------------------- wave 2: the priests

TrioLines priest_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"Lord, deliver me from this evil!", 3500, kBubbleWrap},
        {"Hmph. Another one.", 3500, kBubbleWrap},
        {"Oh no...", 3500, kNone},
        {"Don't lock me in!", 3500, kNone},
        {"Cursed thing!", 3500, kNone},
        {"Come then. I am ready for you.", 3500, kBubbleWrap},
        {"You will not break me!", 3500, kNone},
        {"May the wrath of heaven fall on whoever built this!", 3500, kBubbleWrap},
        {"Curse this devil's work!", 3500, kNone},
        {"A trap!", 3500, kNone},
        {"Not another trap...", 3500, kNone},
        {"So many dead...", 3500, kNone},
        {"Lord, give me strength!", 3500, kNone},
        {"Lord, help me!", 3500, kNone},
        {"Brace yourself, brother!", 3500, kNone},
        {"Careful! Another trap!", 3500, kNone},
        {"What room is this?", 3500, kNone},
        {"Watch out, the door!", 3500, kNone},
        {"The door! It's locked!", 3500, kNone},
        {"This room is a trap!", 3500, kNone},
        {"Another one? Lord, no...", 3500, kNone},
        {"Lord, have mercy on the souls of those who died here.", 3500, kBubbleWrap},
        {"This trap drinks blood!", 3500, kNone},
        {"Beware, brothers!", 3500, kNone},
    }};
    // {2} and {3} become the names of the two he has lost, so the length varies with the names. A
    // role number fits only a scene where that role is not the speaker himself.
    l.lament_1 = {"Fr. {2}! Fr. {3}!", 3500, kNone};
    l.lament_2 = {"I will carry on the mission for both of you.", 3500, kBubbleWrap};
    l.mourn_1 = {"Brother!", 3500, kNone};
    l.mourn_2 = {"Fight on! Do not let his death be for nothing!", 3500, kBubbleWrap};
    l.relief_1 = {"This place is dangerous.", 3500, kNone};
    l.relief_2 = {"Have faith. The Lord watches over us.", 3500, kBubbleWrap};
    l.relief_later = {"Thank God...", 3500, kNone};
    l.keep_going = {"I must go on.", 2000, kNone};
    l.amulet = {"I know this amulet! It is the demon's own work!", 3500, kBubbleWrap};
    l.amulet_lament = {{"Fr. {2}! Fr. {3}!", 3500, kNone},
                       {"I will finish this mission, whatever it costs me.", 3500, kBubbleWrap}};
    // Only {3} is named here: two men are left and role 3 is the one they mourn. The priests'
    // pair_walker uses the same role for the fallen man.
    l.amulet_mourning = {
        {"Brother {3}!", 3500, kNone},
        {"Damn it!", 3500, kNone},
        {"Fight on! We avenge him by destroying this evil!", 3500, kBubbleWrap}};
    l.cries = {{{"Aaah!", 1400, kNone}, {"A monster! Beware!", 1400, kNone}, {"Lord, protect us!", 1400, kNone}}};
    l.won_1 = {"We won!", 2000, kNone};
    l.won_2 = {"God gave us victory.", 2000, kNone};
    l.pair_walker = {"Brother {3}!", 3500, kNone};
    l.pair_reply = {"We will mourn him when this evil is destroyed.", 3500, kBubbleWrap};
    l.lone = {"I'm alive... thank God.", 2000, kNone};
    l.shouts = {{{"At last...", 1000, kNone}, {"Praise the Lord!", 1000, kNone}, {"Thank you, God!", 1000, kNone}}};
    return l;
}

// ---------------------------------------------------------------- wave 3: the demon hunters

TrioLines hunter_lines() {
    TrioLines l;
    l.trap = {{
        {},
        {"Typical demon trick. Traps everywhere.", 3500, kBubbleWrap},
        {"Let's get this over with and press on.", 3500, kBubbleWrap},
        {"You must be kidding...", 3500, kNone},
        {"Don't shut me in!", 3500, kNone},
        {"Damn it!", 3500, kNone},
        {"Is that all you've got, demon?", 3500, kBubbleWrap},
        {"Bring it on!", 3500, kNone},
        {"What the hell is this place?!", 3500, kBubbleWrap},
        {"Bloody hell!", 3500, kNone},
        {"What the...?!", 3500, kNone},
        {"Not again!", 3500, kNone},
        {"All this blood...", 3500, kNone},
        {"Whoa!", 3500, kNone},
        {"Oh, come on!", 3500, kNone},
        {"Damn!", 3500, kNone},
        {"Hit it again!", 3500, kNone},
        {"I... I've no words.", 3500, kNone},
        {"We're locked in!", 3500, kNone},
        {"Locked in again!", 3500, kNone},
        {"Get ready, boys!", 3500, kNone},
        {"Here we go again...", 3500, kNone},
        {"Well... this is it.", 3500, kNone},
        {"The door's shut!", 3500, kNone},
        {"The door! Again!", 3500, kNone},
    }};
    l.lament_1 = {"Damn!", 3500, kNone};
    l.lament_2 = {"I should have seen it coming. This is my fault.", 3500, kBubbleWrap};
    l.mourn_1 = {"Is he... dead?", 3500, kNone};
    l.mourn_2 = {"Looks like it. Watch your step from now on.", 3500, kBubbleWrap};
    l.relief_1 = {"This demon sure loves his little traps.", 3500, kBubbleWrap};
    l.relief_2 = {"Yeah. Better keep our eyes open.", 3500, kBubbleWrap};
    l.relief_later = {"Too easy!", 3500, kNone};
    l.keep_going = {"I must go on.", 2000, kNone};
    // Given 4500 where the other waves' amulet lines have 3500.
    l.amulet = {"I can feel a strange power in this thing. Destroy it!", 4500, kBubbleWrap};
    // A list of one where the acolytes and priests have two, so nothing may count on a second line
    // here.
    l.amulet_lament = {{"I should have protected them. This is on me.", 3500, kBubbleWrap}};
    l.amulet_mourning = {{"We lost him! Careful, this thing is worse than it looks.", 3500, kBubbleWrap}};
    l.cries = {{{"Come here, beast!", 1400, kNone}, {"Finally, a real fight!", 1400, kNone},
                {"You're mine!", 1400, kNone}}};
    l.won_1 = {"Now that was fun!", 2000, kNone};
    l.won_2 = {"Agreed.", 2000, kNone};
    // pair_reply is not set in this wave, so it keeps whatever TrioLines starts it with; the
    // acolytes and priests do set it.
    l.pair_walker = {"Damn it! Be careful now.", 3500, kNone};
    l.lone = {"Damn...", 2000, kNone};
    // At 1000 each these are the shortest lines of the wave, as in the other two waves.
    l.shouts = {{{"Victory!", 1000, kNone}, {"Yeah!", 1000, kNone}, {"We did it!", 1000, kNone}}};
    return l;
}

}  // namespace

// The lines are built and turned into wave data on the first call only; later calls return the
// same object, so references to it stay valid until the program ends.
const TrioWaveData& acolytes() {
    // trio_wave here comes from the included family headers and takes a TrioLines; it is not the
    // local helper of that name in the set-ups or the handlers.
    static const TrioWaveData d = trio_wave(acolyte_lines());
    return d;
}
const TrioWaveData& priests() {
    static const TrioWaveData d = trio_wave(priest_lines());
    return d;
}
// The returned reference is const, since the controller and the handlers both read this one table.
const TrioWaveData& hunters() {
    static const TrioWaveData d = trio_wave(hunter_lines());
    return d;
}

}  // namespace castle::level_13
