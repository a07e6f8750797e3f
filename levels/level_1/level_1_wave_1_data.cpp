// Wave 1, the honeymoon couple: the husband (visitor 1) and the wife
// (visitor 2). Their lines show unwrapped, on one line. In the chains role
// 1 is the lead: the lone survivor, or the husband while both live; "{r}"
// is role r's name.
#include "levels/level_1/level_1_handler_data.h"

namespace castle::level_1 {

namespace {

using namespace family;
using script::Keyed;

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    // Fills three tables: the wife alone, the husband alone and the two together. In each chain
    // the order of the entries is the order of the scene. A first sight opens with words before
    // the door shuts, while a later one opens with the door itself.
    TrapReactionSpec r;
    r.approach.members = {1, 2};
    // The approach settings here are repeated in make_amulet(), so a change to how the couple
    // walks up has to be made in both.
    r.approach.pair_rule_at_lure = true;
    r.approach.copy_opener_facing = false;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk_if_not;
    r.approach.lure_ms = 1000;
    r.approach.lure_slot = 0;
    // Gas rooms get chains of their own in this wave, so each table below fills six cases: gas
    // room, ordinary trap and harvest, each with a first and a later form.
    r.gas_room_apart = true;

    // The wife alone.
    auto& wife = r.lone[2];
    // Role 1 is the wife in this table although she is visitor 2: the index of r.lone is the
    // visitor, the number in line() the role.
    wife[kFirstGasRoom] = {line(1, said("Who paints skulls?"), kPlainLine), door(),
                           line(1, said("The door locked all by itself!"), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(), strike()};
    // She speaks as soon as the door has shut; the husband's later chains put a 1000 ms pause in
    // between.
    wife[kLaterGasRoom] = {door(), line(1, said("Not again... not without you..."), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(),
                           strike()};
    wife[kFirstOrdinary] = {line(1, said("That thing is staring at me. I hate it."), kPlainLine),
                            door(),
                            line(1, said("Let me out! Somebody open the door!"), kPlainLine),
                            reveal(), pause(1000, 0), trap_room(),
                            strike()};
    wife[kLaterOrdinary] = {door(), line(1, said("Please... I want to go home."), kPlainLine),
                            reveal(), pause(1000, 0),
                            trap_room(), strike()};
    // A harvest shows its bodies and heart from the start, so there is no reveal, no pause after
    // it and no trap_room() step. harvest_seen() closes the first-time chain only.
    wife[kFirstHarvest] = {line(1, said("Oh God, the bodies..."), kPlainLine), door(),
                           line(1, said("Locked in... That heart!"), kPlainLine), strike(),
                           harvest_seen()};
    wife[kLaterHarvest] = {door(),
                           line(1, said("Another one? This castle is a butcher's!"), kPlainLine),
                           strike()};

    // The husband alone.
    auto& husband = r.lone[1];
    // The same frame as the wife's first gas room: words, door, words, reveal, a second's wait,
    // room, strike. Only the talk differs.
    husband[kFirstGasRoom] = {line(1, said("Now that's a painting!"), kPlainLine), door(),
                              line(1, said("Why do I smell rotten eggs?"), kPlainLine),
                              reveal(), pause(1000, 0), trap_room(),
                              strike()};
    // The pause stands between the door and his words, so the shut door is taken in before he
    // complains.
    husband[kLaterGasRoom] = {door(), pause(1000, 0),
                              line(1, said("Again?! I'll burn this place down!"), kPlainLine),
                              reveal(),
                              pause(1000, 0), trap_room(), strike()};
    husband[kFirstOrdinary] = {line(1, said("This room is spinning... or is it me?"), kPlainLine),
                               door(),
                               line(1, said("The door shut! Hello? HELLO?"), kPlainLine),
                               reveal(), pause(1000, 0), trap_room(),
                               strike()};
    husband[kLaterOrdinary] = {door(), pause(1000, 0),
                               line(1, said("Oh, come on! Another one?!"), kPlainLine),
                               reveal(), pause(1000, 0),
                               trap_room(), strike()};
    husband[kFirstHarvest] = {line(1, said("Who... who did this to these people?"), kPlainLine),
                              door(),
                              line(1, said("Locked! I'll smash that heart!"), kPlainLine),
                              strike(),
                              harvest_seen()};
    // Keeps the pause after the door like his other later cases, but goes from the words straight
    // to the strike.
    husband[kLaterHarvest] = {door(), pause(1000, 0),
                              line(1, said("More corpses... I'm going to be sick."), kPlainLine),
                              strike()};

    // The two of them: every timer in the husband's slot.
    auto& pair = r.by_count[2];
    // With both alive, one more line follows the reveal and its 1000 ms pause: the call to hit the
    // heart. It must stay after reveal(), since it speaks of something that has only just come
    // into view, and before strike(), which it announces.
    pair[kFirstGasRoom] = {line(1, said("Look, dear, a painting!"), kPlainLine),
                           line(2, said("It's... strange. Is it breathing?"), kPlainLine),
                           door(),
                           line(1, said("Wait, the door just closed!"), kPlainLine),
                           reveal(),
                           pause(1000, 0),
                           line(1, said("There's a heart! Hit it, darling!"), kPlainLine),
                           trap_room(),
                           strike()};
    // "{2}" is the wife's name here, because with both alive the husband is role 1 and she is role
    // 2.
    pair[kLaterGasRoom] = {door(), pause(1000, 0),
                           line(1, said("{2}, hold your breath! It's another one!"), kPlainLine),
                           reveal(),
                           pause(1000, 0), trap_room(), strike()};
    pair[kFirstOrdinary] = {line(1, said("Funny room. No bed, no minibar."), kPlainLine),
                            line(2, said("And what is that thing doing in here?"), kPlainLine),
                            door(),
                            line(1, said("The door! We're locked in!"), kPlainLine),
                            reveal(),
                            pause(1000, 0),
                            line(1, said("Smash the heart! That's our way out!"), kPlainLine),
                            trap_room(),
                            strike()};
    // No call to strike at a later trap: after the reveal comes a second's silence and then the
    // room.
    pair[kLaterOrdinary] = {door(), pause(1000, 0),
                            line(1, said("{2}, stay back! Not again!"), kPlainLine), reveal(),
                            pause(1000, 0),
                            trap_room(), strike()};
    // Two lines follow the door, and the second does the work of the call, as a harvest has no
    // reveal to hang it on.
    pair[kFirstHarvest] = {line(1, said("Dear God... the bodies!"), kPlainLine),
                           line(2, said("Who would do such a thing?"), kPlainLine),
                           door(),
                           line(1, said("The door closed behind us!"), kPlainLine),
                           line(1, said("That heart... if we hit it, maybe..."), kPlainLine),
                           strike(),
                           harvest_seen()};
    // The second pause, before the strike, is the pair's alone; the husband's own later harvest
    // has none.
    pair[kLaterHarvest] = {door(), pause(1000, 0),
                           line(1, said("Ugh! More of this butchery!"), kPlainLine),
                           pause(1000, 0), strike()};
    return r;
}

// After a trap: what each says, by personality.
const Keyed kTrapHusbandFirst{
    .curious = "What kind of hotel has traps in it?",
    .brave = "Ha! Is that all this dump has got?",
    .coward = "I w-want my mommy...",
    .joker = "Well, that was the spa treatment.",
    .paranoid = "They're watching us. I know it.",
};
// Her half of the first talk, picked by her own personality and not by his. Any of these may
// follow any of the husband's five lines, so none can count on a particular one before it.
const Keyed kTrapWifeFirst{
    .curious = "Who would build such a thing?",
    .brave = "I'm fine! Let's find whoever did this!",
    .coward = "Can we please, please go home?",
    .joker = "Five stars for the welcome drink.",
    .paranoid = "It's a setup. The whole trip!",
};
// Said over the dead wife, with the personality of the husband as survivor choosing the words.
const Keyed kTrapHusbandMourns{
    .curious = "No... this can't be real...",
    .brave = "No! Wake up! You're tougher than this!",
    .coward = "D-don't leave me alone here!",
    .joker = "This isn't funny... it isn't funny...",
    .paranoid = "They got you... they'll get me next.",
};
// "{2}" is the husband here although he is visitor 1: the wife as survivor holds role 1, which
// leaves role 2 to her dead partner.
const Keyed kTrapWifeMourns{
    .curious = "No... not now... not on our honeymoon...",
    .brave = "{2}! Get up! Get up, you idiot!",
    .coward = "Please... no... I can't do this alone...",
    .joker = "{2}, stop playing dead. ...{2}?",
    .paranoid = "I told you this place was cursed...",
};
// For a husband who is already on his own at the trap, so nothing here may sound like a fresh
// loss.
const Keyed kTrapHusbandGoesOn{
    .curious = "Keep going. There must be a way out.",
    .brave = "Nothing scares me. Nothing!",
    .coward = "J-just keep walking. Don't look back.",
    .joker = "Note to self: don't touch anything.",
    .paranoid = "Don't look at the walls. They look back.",
};
const Keyed kTrapWifeGoesOn{
    .curious = "I have to find out what's going on here.",
    .brave = "I won't die here. Not today.",
    .coward = "Mommy... I-I have to keep going...",
    .joker = "Lovely castle. Zero stars. Moving on.",
    .paranoid = "Something is following me.",
};

// Sets out what follows a sprung trap in four parts: a first and a later talk for the couple, a
// line for a lone survivor, and the mourning. lone_talk and mourning are indexed by the visitor
// who lives, so entry 1 is the husband's and entry 2 the wife's.
PairConclusionSpec make_trap_conclusion() {
    PairConclusionSpec c;
    c.both_talk = true;
    // The wife's line is spoken by role 2, keyed by role 2 and timed in slot 1, the husband's in
    // slot 0. The talk adds up to 8000 ms: 2000, 2000 and 4000.
    c.first_talk = {line(1, keyed_by(kTrapHusbandFirst, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                    line(2, keyed_by(kTrapWifeFirst, 2), {.ms = 2000, .slot = 1, .wrap = 0}),
                    line(1, said("I'll find who owns this place."), {.ms = 4000, .slot = 0, .wrap = 0})};
    // From the second trap on the couple have one fixed line, the same for every personality.
    c.later_talk = {line(1, said("Ugh... again."), {.ms = 2000, .slot = 0, .wrap = 0})};
    c.lone_talk[1] = {line(1, keyed_by(kTrapHusbandGoesOn, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    // Entry 2 is the wife, yet both the speaker and the key are role 1, because she is the
    // survivor. Writing 2 here would point at her missing partner.
    c.lone_talk[2] = {line(1, keyed_by(kTrapWifeGoesOn, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    // Each mourning kneels and runs for 6000 ms: a line by personality for 2000 and a fixed vow
    // for 4000.
    c.mourning[1] = {.kneel = true,
                     .lines = {line(1, keyed_by(kTrapHusbandMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                               line(1, said("I'll avenge you. I'll find who owns this!"), {.ms = 4000, .slot = 0, .wrap = 0})},
                     .facing = Resume::partner_unless_turn_room};
    // The wife resumes facing by the room, where the husband's facing depends on his partner
    // unless it is a turn room; the two entries are not copies of each other.
    c.mourning[2] = {.kneel = true,
                     .lines = {line(1, keyed_by(kTrapWifeMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                               line(1, said("Whoever owns this... I'll avenge you."), {.ms = 4000, .slot = 0, .wrap = 0})},
                     .facing = Resume::room};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    // The same approach as for a trap, followed by a far simpler scene: words, then attack().
    // There is no door or room step, and the cases are just a first and a later amulet for each
    // survivor and for the pair.
    AmuletReactionSpec r;
    r.approach.members = {1, 2};
    r.approach.pair_rule_at_lure = true;
    r.approach.copy_opener_facing = false;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk_if_not;
    r.approach.lure_ms = 1000;
    r.approach.lure_slot = 0;

    // attack() ends every chain in this function, so the wish for the crystal is always voiced
    // before the blow.
    r.lone[2][kFirstAmulet] = {line(1, said("I want this crystal... he'd have loved it."), kPlainLine),
                               attack()};
    r.lone[2][kLaterAmulet] = {line(1, said("Another crystal... mine too."), kPlainLine),
                               attack()};
    // His first amulet takes two lines, as the second finishes the thought begun in the first.
    r.lone[1][kFirstAmulet] = {line(1, said("She always wanted a jewel like this..."), kPlainLine),
                               line(1, said("I'll take it... for her grave."), kPlainLine),
                               attack()};
    r.lone[1][kLaterAmulet] = {line(1, said("One more for you, my love."), kPlainLine),
                               attack()};
    // Her answer carries its own 3500 ms in slot 1 in place of kPlainLine, unlike her lines in the
    // pair's trap chains, which share the husband's slot.
    r.by_count[2][kFirstAmulet] = {line(1, said("Look at that! A giant crystal!"), kPlainLine),
                                   line(2, said("Let's take it home as a souvenir!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                                   line(1, said("Sure! Let me just break it loose first."), kPlainLine),
                                   attack()};
    r.by_count[2][kLaterAmulet] = {line(1, said("Another one! We're rich, dear!"), kPlainLine),
                                   attack()};
    return r;
}

// Only the mourning is written out here. both_talk is off and no talk for the couple is filled in;
// lone_by_service is on and lone_talk stays empty too. Setting either flag the other way calls for
// adding the lines that go with it.
PairConclusionSpec make_amulet_conclusion() {
    PairConclusionSpec c;
    c.both_talk = false;
    c.lone_by_service = true;
    c.ease = true;
    // Fixed words here, not keyed by personality. "{2}" is the fallen partner in both entries: the
    // wife in this one, the husband in the next.
    c.mourning[1] = {.kneel = true,
                     .lines = {line(1, said("{2}?! What happened to you?"), {.ms = 2000, .slot = 0, .wrap = 0}),
                               line(1, said("{2}, wake up... please. I'll find someone!"), {.ms = 4000, .slot = 0, .wrap = 0})},
                     .facing = Resume::partner_unless_turn_room};
    c.mourning[2] = {.kneel = true,
                     .lines = {line(1, said("{2}? {2}, what happened? Say something!"), {.ms = 2000, .slot = 0, .wrap = 0}),
                               line(1, said("Wake up, {2}... I'll get help. Hold on."), {.ms = 4000, .slot = 0, .wrap = 0})},
                     .facing = Resume::keep};
    // Returned by value and kept as a separate member from the trap's conclusion, though both have
    // the same type.
    return c;
}

// ---------------------------------------------------------------- the monster

const Keyed kAlarmHusband{
    .curious = "What in God's name is that?!",
    .brave = "Stay behind me! I'll handle it!",
    .coward = "M-M-MONSTER!",
    .joker = "Is that the room service?!",
    .paranoid = "I KNEW it! I knew it!",
};
// Her cries stand apart from his because the same personality speaks differently: the brave
// husband shields her, the brave wife threatens the beast.
const Keyed kAlarmWife{
    .curious = "What IS that thing?!",
    .brave = "Get away from us, you freak!",
    .coward = "AAAAAH! Help!",
    .joker = "Honey, your mother's here!",
    .paranoid = "It's real! It's all real!",
};

// Gives both cries 1400 ms and puts both visitors in the standby pose. The trio's alarm differs in
// this: there visitor 1 is given no pose.
MonsterAlarmSpec make_alarm() {
    MonsterAlarmSpec a;
    a.members = {1, 2};
    a.cry[1] = Told(keyed_by(kAlarmHusband, 1), 1400, 0);
    a.cry[2] = Told(keyed_by(kAlarmWife, 1), 1400, 0);
    a.pose[1] = Seq::Standby;
    a.pose[2] = Seq::Standby;
    return a;
}

const Keyed kFoughtHusband{
    .curious = "Are you hurt? Let me see.",
    .brave = "Ha! It ran away! You okay?",
    .coward = "Is it g-gone? Is it really gone?",
    .joker = "Well, that went better than the wedding.",
    .paranoid = "It'll be back. They always come back.",
};
// Her reply to the husband after the fight. The two personalities are looked up separately, so
// each reply has to make sense after "Are you hurt? Let me see." as well as after "It'll be back."
const Keyed kFoughtWife{
    .curious = "I'm fine... what was that?",
    .brave = "I could've taken it. I'm fine.",
    .coward = "Hold me. Don't let go.",
    .joker = "I've seen worse. Your cousin, for one.",
    .paranoid = "Don't touch me! ...Sorry. I'm fine.",
};
// These words blame the monster for the death, so they fit only a partner lost in the fight just
// ended. "{2}" is the wife.
const Keyed kMonsterHusbandMourns{
    .curious = "No... that thing killed her...",
    .brave = "You'll pay for this, beast!",
    .coward = "Please wake up... please...",
    .joker = "{2}? Come on, this joke's not funny.",
    .paranoid = "It took her. It'll take me too.",
};
// "{2}" is the husband in this table, as in the wife's words after a trap.
const Keyed kMonsterWifeMourns{
    .curious = "Why? Why him?",
    .brave = "{2}! I'll kill that thing myself!",
    .coward = "No no no no... please...",
    .joker = "{2}, you always had to go first...",
    .paranoid = "It was waiting for us. All along.",
};
const Keyed kMonsterHusbandAlone{
    .curious = "I need answers. And a weapon.",
    .brave = "Come back here! I'm not done!",
    .coward = "I'm alone... I'm all alone...",
    .joker = "Ha... ha... I'm fine. Totally fine.",
    .paranoid = "Who's there?! Show yourself!",
};
// For a wife who has nobody left to mourn in this scene, so no line uses "{2}".
const Keyed kMonsterWifeAlone{
    .curious = "Where did it go?",
    .brave = "Is that all you've got?",
    .coward = "Somebody... anybody...",
    .joker = "Next time I pick the hotel.",
    .paranoid = "The walls have eyes. I'm sure of it.",
};

// n is 2 for the couple where the trio's builder sets 3, and the talk for both goes into
// pair_talk.
MonsterConclusionSpec make_monster_conclusion() {
    MonsterConclusionSpec c;
    c.n = 2;
    // He asks, she answers, and he closes with a fixed line: 2000, 2000 and 4000 ms, with only her
    // answer timed in slot 1.
    c.pair_talk = {line(1, keyed_by(kFoughtHusband, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                   line(2, keyed_by(kFoughtWife, 2), {.ms = 2000, .slot = 1, .wrap = 0}),
                   line(1, said("What else does this place hide?"), {.ms = 4000, .slot = 0, .wrap = 0})};
    // Mourning is a bare chain of lines in this spec; the kneeling and facing that the trap's
    // mourning sets have no place here.
    c.mourning[1] = {line(1, keyed_by(kMonsterHusbandMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                     line(1, said("Farewell, {2}. I swear I'll avenge you."), {.ms = 4000, .slot = 0, .wrap = 0})};
    c.mourning[2] = {line(1, keyed_by(kMonsterWifeMourns, 1), {.ms = 2000, .slot = 0, .wrap = 0}),
                     line(1, said("I'll have my revenge on whoever owns this!"), {.ms = 4000, .slot = 0, .wrap = 0})};
    c.lone_talk[1] = {line(1, keyed_by(kMonsterHusbandAlone, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    // Entry 2 with role 1 again: the index names the visitor, the line names the survivor's role.
    c.lone_talk[2] = {line(1, keyed_by(kMonsterWifeAlone, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    return c;
}

// Each shout is a plain text for 1000 ms, the same for every personality, unlike the cries of the
// alarm, which are keyed.
GameOverSpec make_game_over() {
    GameOverSpec g;
    g.members = {1, 2};
    g.shout[1] = Told("What IS this place?!", 1000, 0);
    g.shout[2] = Told("Oh my God!", 1000, 0);
    g.dead_to_front = true;
    return g;
}

}  // namespace

// Built on the first call and not at start-up; the language guards this initialisation, so even
// simultaneous first calls build it once. Callers may keep the reference, as it stays valid and
// the data is const.
const PairWaveData& wave_1_data() {
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new part has to go in at its declared place.
    static const PairWaveData d{.trap_reaction = make_trap_reaction(),
                                .trap_conclusion = make_trap_conclusion(),
                                .amulet = make_amulet(),
                                .amulet_conclusion = make_amulet_conclusion(),
                                .monster_alarm = make_alarm(),
                                .monster_conclusion = make_monster_conclusion(),
                                .game_over = make_game_over()};
    return d;
}

}  // namespace castle::level_1
