// Wave 2, the three lost hunters. In the chains the cast is the living in
// ascending order, then the dead: a lone survivor is role 1; two survivors
// are roles 1 (the door opener) and 2 with the dead as role 3; "{r}" is role
// r's name. A line's slot is the role whose timer keeps it (0: role 1's).
#include "levels/families/trio_wave.h"
#include "levels/level_1/level_1_handler_data.h"
#include "levels/level_1/level_1_trio_parts.h"

namespace castle::level_1 {

namespace {

using namespace family;
using script::Keyed;

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    // Chains are filed in two ways. r.lone goes by visitor number, so each survivor has words of
    // his own; r.by_count goes by how many are left, so a pair's chain has to suit whichever two
    // remain. Visitor number and role are different things: visitor 3 left alone is looked up
    // under r.lone[3] but speaks as role 1, which is why the lone lines below all say line(1,
    // ...).
    TrapReactionSpec r;
    r.approach = trio_approach();

    // One hunter left: visitor 2 is the base form; visitor 3 has no second
    // line at a first harvest; visitor 1 waits after the door when the trap
    // is nothing new.
    auto& two = r.lone[2];
    // Ordinary chains keep the order door(), reveal(), trap_room(), strike(), with talk and pauses
    // set in between. A first meeting has a line ahead of door(), spoken while the way out is
    // still open, and another once it has shut.
    two[kFirstOrdinary] = {line(1, said("What kind of junk is this?"), kPlainLine), door(),
                           line(1, said("Great. Just great. I wanted a nap."), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(), strike()};
    // The later chains begin at door(), without the opening remark. two is a reference into r, so
    // these assignments fill the spec itself; a plain auto would fill a copy and the chains would
    // be lost.
    two[kLaterOrdinary] = {door(),
                           line(1, said("Another one?! This place hates me!"), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(),
                           strike()};
    // Harvest chains have no reveal() and no trap_room(), for the lone survivors as for the pair
    // and the trio. harvest_seen() closes the first-harvest chains only, after strike(); the later
    // ones end on strike().
    two[kFirstHarvest] = {line(1, said("Is that... meat? Is it all meat?"), kPlainLine), door(),
                          line(1, said("The door! It shut by itself!"), kPlainLine), strike(),
                          harvest_seen()};
    two[kLaterHarvest] = {door(), line(1, said("No... not the meat room again."), kPlainLine),
                          strike()};

    auto& three = r.lone[3];
    three[kFirstOrdinary] = {line(1, said("Help! Somebody! Anybody!"), kPlainLine), door(),
                             line(1, said("I knew it! I KNEW this would happen!"), kPlainLine),
                             reveal(), pause(1000, 0), trap_room(),
                             strike()};
    three[kLaterOrdinary] = {door(), line(1, said("AAAAAAAAH!"), kPlainLine), reveal(),
                             pause(1000, 0), trap_room(), strike()};
    // The pause stands where the other two visitors have their second line, so strike() still does
    // not follow directly on door().
    three[kFirstHarvest] = {line(1, said("EEEEEEEEEK!"), kPlainLine), door(), pause(1000, 0),
                            strike(), harvest_seen()};
    three[kLaterHarvest] = {door(), line(1, said("HEEEEELP!"), kPlainLine), strike()};

    auto& one = r.lone[1];
    one[kFirstOrdinary] = {line(1, said("Don't like the look of that thing..."), kPlainLine),
                           door(),
                           line(1, said("Come out, coward! Face a real hunter!"), kPlainLine),
                           reveal(), pause(1000, 0), trap_room(),
                           strike()};
    // pause(1000, 0) comes twice here, before the line and again after reveal(); visitors 2 and 3
    // have only the second one in their later chains.
    one[kLaterOrdinary] = {door(), pause(1000, 0),
                           line(1, said("Damn it all to hell!"), kPlainLine), reveal(),
                           pause(1000, 0), trap_room(),
                           strike()};
    // The long second line spells out its timing because it needs kWrap. Slot 0 means role 1's
    // timer, and role 1 is the only one left alive.
    one[kFirstHarvest] = {line(1, said("What a stinking slaughterhouse..."), kPlainLine),
                          door(),
                          line(1, said("Locked in? I am not ending up on this pile of corpses!"), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                          strike(), harvest_seen()};
    one[kLaterHarvest] = {door(), pause(1000, 0),
                          line(1, said("More carcasses. Amateurs."), kPlainLine), strike()};

    // Two left: role 1 the door opener, role 2 the other, role 3 the dead.
    auto& pair = r.by_count[2];
    // The slot need not be the speaker's. Role 1 asks "What did you touch this time?" on slot 2,
    // so role 2's timer keeps it, and role 2's answer follows on that same timer. Example of the
    // cast: with visitors 1 and 3 alive and visitor 2 dead, role 2 is visitor 3, and {3} gives the
    // name of visitor 2, not of visitor 3.
    pair[kFirstOrdinary] = {line(1, said("Don't touch anything, {2}."), {.ms = 3500, .slot = 1, .wrap = 0}),
                            line(2, said("I won't. I don't want to end up like {3}."), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                            door(),
                            line(1, said("The door! What did you touch this time?"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                            line(2, said("Nothing! I swear I didn't lay a finger on it!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                            reveal(),
                            pause(1000, 2),
                            line(1, said("Shoot the heart! Now!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            trap_room(),
                            strike()};
    pair[kLaterOrdinary] = {door(), pause(1000, 1),
                            line(1, said("Bows up, {2}! Here we go again!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            reveal(), pause(1000, 1), trap_room(), strike()};
    // Two lines stand before door() and two after it, at 3500 ms each, so the talk adds up to
    // 14000 ms.
    pair[kFirstHarvest] = {line(1, said("What the hell is this room?"), {.ms = 3500, .slot = 1, .wrap = 0}),
                           line(2, said("I don't want to end up like these poor devils."), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                           door(),
                           line(1, said("The door's locked! We're trapped in here!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                           line(2, said("That heart! Shoot the heart, it's the only way out!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                           strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, 1),
                           line(1, said("Another butcher's shop? Really?"), {.ms = 3500, .slot = 1, .wrap = 0}),
                           strike()};

    // All three: visitor 3 stands at the near side; visitor 2 steps in from
    // beyond the far side before the room starts.
    auto& trio = r.by_count[3];
    // With nobody dead, role numbers equal visitor numbers: {1} is visitor 1 and step_in(2) moves
    // visitor 2. That step has to stay ahead of trap_room(), or he would still be outside when the
    // room starts. His own line is kept by slot 3, not by slot 2.
    trio[kFirstOrdinary] = {line(1, said("Well, well. What have we here?"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            line(2, said("Looks suspicious. Nobody leaves stuff like this lying around."), {.ms = 3500, .slot = 3, .wrap = kWrap}),
                            line(3, said("I've got a bad feeling about this, {1}."), {.ms = 3500, .slot = 3, .wrap = kWrap}),
                            door(),
                            line(1, said("The door! It's a trap!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            reveal(),
                            pause(1000, 1),
                            line(1, said("Shoot the heart! All of you!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            step_in(2),
                            trap_room(),
                            strike()};
    // The repeat is shorter but keeps step_in(2), since visitor 2 still has to come in before
    // trap_room().
    trio[kLaterOrdinary] = {door(), pause(1000, 1),
                            line(1, said("Is that all you've got, you coward?"), {.ms = 3500, .slot = 1, .wrap = 0}),
                            reveal(), pause(1000, 1), step_in(2), trap_room(), strike()};
    // Neither trio harvest chain has a step_in(2); they have no trap_room() for it to precede.
    trio[kFirstHarvest] = {line(1, said("Oh, hell..."), {.ms = 3500, .slot = 1, .wrap = 0}),
                           line(2, said("This place reeks of death."), {.ms = 3500, .slot = 3, .wrap = 0}),
                           line(3, said("I think I'm gonna puke..."), {.ms = 3500, .slot = 3, .wrap = 0}),
                           door(),
                           line(1, said("The door's closing!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                           line(1, said("Hit that heart! It's our way out!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                           strike(),
                           harvest_seen()};
    // Pauses stand on both sides of the line: 1000 + 3500 + 1000 makes 5500 between door() and
    // strike(). The pair's version pauses only before its line, which makes 4500.
    trio[kLaterHarvest] = {door(), pause(1000, 1),
                           line(1, said("Another room full of corpses."), {.ms = 3500, .slot = 1, .wrap = 0}),
                           pause(1000, 1), strike()};
    return r;
}

// All five keys used in this file's tables have a text here, so whichever of them keyed_by()
// picks, there are words for it.
const Keyed kExclamation{
    .curious = "I have to keep going.",
    .brave = "I'll tear this place down!",
    .coward = "EEEEEEEEK!",
    .joker = "Damn this place!",
    .paranoid = "Lord, get me out of here!",
};

// The lists are split by who came through: lone_mourning for one survivor, pair_mourning for two,
// trio_first and trio_later when nobody died.
TrioConclusionSpec make_trap_conclusion() {
    TrioConclusionSpec c;
    // for_every_survivor() gives each possible survivor the same chain, and the words still differ
    // because they are drawn from kExclamation. At 2000 ms this is shorter than the 3500 ms
    // mourning lines.
    for_every_survivor(c.exclamation, {line(1, keyed_by(kExclamation, 1), {.ms = 2000, .slot = 0, .wrap = 0})});
    for_every_survivor(c.lone_mourning,
                       {line(1, said("Everyone's dead. I'm alone, and lost in this cursed place."), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                        line(1, said("I can't stop here. I have to keep moving and find help."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    // {3} is the dead visitor whichever two are left. The first two lines are kept by slot 2, the
    // last by slot 1.
    c.pair_mourning = {line(1, said("Good God..."), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(2, said("{3}... the trap got {3}."), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(1, said("Someone is going to pay for this. Come on, we keep looking."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    // Visitor 2 has no line in this quarrel between 1 and 3. Each line sits on its speaker's own
    // slot, and five lines of 3500 ms add up to 17500 ms.
    c.trio_first = {line(1, said("Whoa... what just happened?!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                    line(3, said("Let's get out of here. Please. Let's just go."), {.ms = 3500, .slot = 3, .wrap = kWrap}),
                    line(1, said("No. I want to meet whoever tried to kill us."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(3, said("This place is haunted, I'm telling you!"), {.ms = 3500, .slot = 3, .wrap = kWrap}),
                    line(1, said("Then go. Find your own way home through the woods."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    // chorus() puts three roles under one shared timing, so a repeated escape holds for a single
    // 3500 ms on slot 1, against the 17500 ms of trio_first.
    c.trio_later = {chorus({{1, said("We don't run.")}, {2, said("This is madness!")},
                            {3, said("Still alive...")}}, {.ms = 3500, .slot = 1, .wrap = 0})};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    AmuletReactionSpec r;
    // Amulet chains have no door or room steps; each one ends on attack(), with or without talk
    // before it.
    r.approach = trio_amulet_approach();

    r.lone[1][kFirstAmulet] = {line(1, said("Beautiful... and it's all mine."), kPlainLine),
                               attack()};
    // Visitor 1 alone is role 1, so {2} and {3} are the two dead. The length of the line depends
    // on the names put in, and it carries a wrap number of its own, so look at it again if the
    // names change.
    r.lone[1][kLaterAmulet] = {line(1, said("No need to share this one with {2} and {3}. All mine."), {.ms = 3500, .slot = 0, .wrap = 360}),
                               attack()};
    r.lone[2][kFirstAmulet] = {line(1, said("For {3}'s family..."), kPlainLine), attack()};
    // A chain of attack() alone means no words, but the amulet is still attacked. An empty list
    // would drop the attack as well.
    r.lone[2][kLaterAmulet] = {attack()};
    r.lone[3][kFirstAmulet] = {line(1, said("That thing is evil. I'm smashing it to pieces!"), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                               attack()};
    r.lone[3][kLaterAmulet] = {attack()};

    r.by_count[2][kFirstAmulet] = {line(1, said("Hey, look at this! What a find!"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   line(1, said("Help me break it up. We'll carry it out in pieces."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   attack()};
    r.by_count[2][kLaterAmulet] = {attack()};

    // step_in(2) comes before attack() here and in the later chain, as it comes before trap_room()
    // in the traps. The slots cross over: visitor 2's line is on slot 3 and visitor 3's on slot 1.
    r.by_count[3][kFirstAmulet] = {line(1, said("Ha! Lucky us! Look at this beauty!"), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                   line(2, said("Wow..."), {.ms = 3500, .slot = 3, .wrap = 0}),
                                   line(3, said("Should we really be touching that?"), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                   line(1, said("Shut it, {3}. Break it up, boys!"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   step_in(2),
                                   attack()};
    r.by_count[3][kLaterAmulet] = {line(1, said("Another one! It's our lucky day!"), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                   step_in(2),
                                   attack()};
    return r;
}

TrioConclusionSpec make_amulet_conclusion() {
    TrioConclusionSpec c;
    // Only the amulet conclusion sets ease. It leaves exclamation, trio_first and trio_later at
    // their defaults, so no words are supplied here for three living visitors.
    c.ease = true;
    for_every_survivor(c.lone_mourning,
                       {line(1, said("No... not you too. You were all I had left out here."), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                        line(1, said("Get up. Get up and get out of here."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    c.pair_mourning = {line(1, said("What happened to {3}? He was right here!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                       line(2, said("He just dropped. We need to get help, now!"), {.ms = 3500, .slot = 2, .wrap = kWrap})};
    return c;
}

// ---------------------------------------------------------------- the monster

const Keyed kAlarmLeader{
    .curious = "What the d-devil...!",
    .brave = "Come at me, beast!",
    .coward = "N-no...",
    .joker = "That's no deer!",
    .paranoid = "It's HERE!",
};
const Keyed kAlarmSecond{
    .curious = "What IS that?!",
    .brave = "Bows up!",
    .coward = "Run!",
    .joker = "WHOA!",
    .paranoid = "I told you!",
};
const Keyed kAlarmThird{
    .curious = "What...?",
    .brave = "Back off!",
    .coward = "Oh God, oh God, oh God!",
    .joker = "Nope. Nope.",
    .paranoid = "AAAAAAAAH!",
};

MonsterAlarmSpec make_alarm() {
    // The order of the list settles who shouts what, with the leader's table first. trio_alarm()
    // returns a whole spec, so the pose has to be changed afterwards; set earlier, it would be
    // overwritten. pose counts from 1, so the leader is pose[1] although his table is item 0 of
    // the list.
    MonsterAlarmSpec a = trio_alarm({keyed_by(kAlarmLeader, 1), keyed_by(kAlarmSecond, 1), keyed_by(kAlarmThird, 1)});
    // The leader takes aim.
    a.pose[1] = Seq::Attack;
    return a;
}

const Keyed kAloneAfterFight{
    .curious = "What... was that?",
    .brave = "Come back and fight me!",
    .coward = "God, help me, please!",
    .joker = "I don't like this. At all.",
    .paranoid = "This place is haunted!",
};

MonsterConclusionSpec make_monster_conclusion() {
    // The first list mentions no dead and runs 2000 + 2000 + 4000 = 8000 ms. The second avenges
    // {3}, the dead one of a pair, and runs 10500 ms. The last argument is a bare table without
    // line() or timing, so how long those words stay is not set here.
    return trio_monster_conclusion(
        {line(1, said("What the hell was that?!"), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(2, said("It's gone... thank God."), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(1, said("A trick. Let's find who did it."), {.ms = 4000, .slot = 1, .wrap = 0})},
        {line(1, said("Damn that abomination!"), {.ms = 3500, .slot = 1, .wrap = 0}),
         line(2, said("Is it... over?"), {.ms = 3500, .slot = 2, .wrap = 0}),
         line(1, said("I'll avenge you, {3}. I swear it."), {.ms = 3500, .slot = 1, .wrap = kWrap})},
        kAloneAfterFight);
}

}  // namespace

// Everything above sits in the unnamed namespace, which lets the wave 3 file define its own
// make_amulet() and the like inside the same castle::level_1. This function is the one way out to
// the data.
const TrioWaveData& wave_2_data() {
    // Built once, on the first call, even if several threads arrive together; later calls return
    // the same object, so a caller can hold on to the reference. The designated initializers must
    // follow the order in which TrioWaveData declares its members.
    static const TrioWaveData d{.trap_reaction = make_trap_reaction(),
                                .trap_conclusion = make_trap_conclusion(),
                                .amulet = make_amulet(),
                                .amulet_conclusion = make_amulet_conclusion(),
                                .monster_alarm = make_alarm(),
                                .monster_conclusion = make_monster_conclusion(),
                                .game_over = trio_shouts({"A ritual room?!", "Oh no...", "They're sacrificing somebody!"},
                                                         false)};
    return d;
}

}  // namespace castle::level_1
