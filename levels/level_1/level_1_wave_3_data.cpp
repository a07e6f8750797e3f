// Wave 3, the three travellers on their spooky tour. In the chains the cast
// is the living in ascending order, then the dead: a lone survivor is role
// 1; two survivors are roles 1 (the door opener) and 2 with the dead as role
// 3; "{r}" is role r's name. A line's slot is the role whose timer keeps it
// (0: role 1's).
#include "levels/families/trio_wave.h"
#include "levels/level_1/level_1_handler_data_3_4.h"
#include "levels/level_1/level_1_trio_parts.h"

namespace castle::level_1 {

namespace {

using namespace family;
using script::Anim;
using script::Keyed;

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    // t holds talk only: on_sight for the words at first sight, shut_in for those after the door,
    // and call for the shout to hit the heart. Wave 2 writes out whole chains by hand; here no
    // door(), reveal() or strike() appears.
    TrioTrapTalk t;

    // One traveller left; visitor 3 has no second word at a first harvest.
    t.lone[1] = {{
        {.on_sight = {line(1, said("I read about contraptions like this..."), kPlainLine)},
         .shut_in = {line(1, said("Wait... the door!"), kPlainLine)}},
        {.shut_in = {line(1, said("Oh no. Not the door again!"), kPlainLine)}},
        {.on_sight = {line(1, said("The book was right... it's all true!"), kPlainLine)},
         .shut_in = {line(1, said("Shut in? No matter. I can handle this. Probably."), {.ms = 3500, .slot = 0, .wrap = kWrap})}},
        {.shut_in = {line(1, said("Horrid... and yet, fascinating."), kPlainLine)}},
    }};
    // The four entries are told apart by position alone: first ordinary, later ordinary, first
    // harvest, later harvest. Swapping two still compiles and puts the words on the wrong
    // occasion. The later entries leave on_sight empty, as wave 2's later chains have nothing
    // before door().
    t.lone[2] = {{
        {.on_sight = {line(1, said("Wh-what is that thing?"), kPlainLine)},
         .shut_in = {line(1, said("Damn it! I never should have come!"), kPlainLine)}},
        {.shut_in = {line(1, said("Uuuurgh..."), kPlainLine)}},
        {.on_sight = {line(1, said("I... I..."), kPlainLine)},
         .shut_in = {line(1, said("Curse this stupid door!"), kPlainLine)}},
        {.shut_in = {line(1, said("Who builds things like this?!"), kPlainLine)}},
    }};
    // The third entry puts a pause in shut_in instead of a line. The field takes any chain step,
    // so a visitor can be silent there and still hold a beat.
    t.lone[3] = {{
        {.on_sight = {line(1, said("Huh? What's this?"), kPlainLine)},
         .shut_in = {line(1, said("Hey! The door!"), kPlainLine)}},
        {.shut_in = {line(1, said("Not again..."), kPlainLine)}},
        {.on_sight = {line(1, said("No... no way."), kPlainLine)}, .shut_in = {pause(1000, 0)}},
        {.shut_in = {line(1, said("Eww. Gross."), kPlainLine)}},
    }};

    // Two left: role 1 the door opener, role 2 the other.
    t.pair = {{
        {.on_sight = {line(1, said("Look at that thing."), {.ms = 3500, .slot = 1, .wrap = 0}),
                      line(2, said("Something about it looks very, very wrong."), {.ms = 3500, .slot = 2, .wrap = kWrap})},
         .shut_in = {line(1, said("The door shut behind us! It's a trap!"), {.ms = 3500, .slot = 2, .wrap = kWrap})},
         .call = {line(1, said("Hit its heart! Break it!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Watch yourself, another one!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.on_sight = {line(1, said("The lord of this house did this. I just know it."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                      line(2, said("But why would anyone do this to people?"), {.ms = 3500, .slot = 2, .wrap = kWrap})},
         .shut_in = {line(1, said("Don't ask. Just be careful, the door is shut."), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                     line(2, said("Then let's smash it before it smashes us!"), {.ms = 3500, .slot = 2, .wrap = kWrap})}},
        {.shut_in = {line(1, said("Careful..."), {.ms = 3500, .slot = 1, .wrap = 0})}},
    }};

    // All three live, so roles equal visitor numbers. Only the first entry has a call, as with the
    // pair; the first-harvest entry puts its shout about the heart in shut_in instead. Visitor 2's
    // lines are kept by slot 3.
    t.trio = {{
        {.on_sight = {line(1, said("Whoa! Look at that!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                      line(2, said("What is it?"), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(1, said("The rumours spoke of machines that eat visitors..."), {.ms = 3500, .slot = 1, .wrap = kWrap})},
         .shut_in = {line(1, said("The door! We're locked in!"), {.ms = 3500, .slot = 1, .wrap = 0})},
         .call = {line(1, said("Everyone, hit the heart!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Another one! Together, lads!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.on_sight = {line(1, said("Those... are those bodies?!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                      line(2, said("What else do you know?"), {.ms = 3500, .slot = 3, .wrap = 0}),
                      line(3, said("Uuuugh..."), {.ms = 3500, .slot = 3, .wrap = 0})},
         .shut_in = {line(1, said("Later! Hit the heart, now!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Not again... I'm so tired."), {.ms = 3500, .slot = 1, .wrap = 0})}},
    }};
    // trio_trap_reaction() turns the talk into the same TrapReactionSpec that wave 2 fills
    // directly. t is a local and is complete by now; words added to it after this call would not
    // reach the result.
    return trio_trap_reaction(t);
}

const Keyed kTrapExclamation{
    .curious = "Ngh...!",
    .brave = "I'm not done. I want to see more!",
    .coward = "EEEEEK!",
    .joker = "Heh... close one.",
    .paranoid = "AAAAAAAH!",
};

TrioConclusionSpec make_trap_conclusion() {
    TrioConclusionSpec c;
    // Each survivor gets this one chain, and the text is drawn from kTrapExclamation, which fills
    // all five keys.
    for_every_survivor(c.exclamation, {line(1, keyed_by(kTrapExclamation, 1), {.ms = 2000, .slot = 0, .wrap = 0})});
    // The short first line does with kPlainLine; the second is long and spells out its timing to
    // get kWrap. Both run on role 1's timer, slot 0.
    for_every_survivor(c.lone_mourning,
                       {line(1, said("I'm... all alone now..."), kPlainLine),
                        line(1, said("No. I came all this way. I'm seeing the rest of it."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    // Role 2 calls out the name of the dead, role 3 in a pair's cast. With visitors 2 and 3 alive,
    // {3} is visitor 1.
    c.pair_mourning = {line(1, said("Argh...!"), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(2, said("{3}! Oh no, {3}!"), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(1, said("He's gone... keep moving, or we're next."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    // The quarrel is between roles 1 and 2, and visitor 3 stays silent. Seven lines of 3500 ms add
    // up to 24500 ms. The sixth is spoken by role 2 but kept by slot 1, so the slot cannot be
    // worked out from the speaker.
    c.trio_first = {line(1, said("All right... that was my fault."), {.ms = 3500, .slot = 1, .wrap = 0}),
                    line(2, said("Your fault? Explain yourself. Now."), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                    line(1, said("I read a book about this castle. I knew it was dangerous."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(2, said("And you kept that to yourself?!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                    line(1, said("You'd never have come! And I'm not leaving now."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(2, said("You dragged us here! We nearly died in there!"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(1, said("But we didn't. Stay close and we'll be fine. Trust me."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    // Three voices share one timing, so this holds for a single 3500 ms instead of the 24500 ms of
    // trio_first.
    c.trio_later = {chorus({{1, said("Ha! Is that all you've got?")}, {2, said("Not again...")},
                            {3, said("Phew... still alive.")}}, {.ms = 3500, .slot = 1, .wrap = 0})};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    AmuletReactionSpec r;
    r.approach = trio_amulet_approach();

    // The later chains of the lone survivors are filled by the loop below, so only the first
    // amulet is written out for each visitor.
    r.lone[1][kFirstAmulet] = {line(1, said("An amulet of Orvane! I'll break it."), kPlainLine),
                               attack()};
    r.lone[2][kFirstAmulet] = {line(1, said("A cursed thing! Destroy it!"), kPlainLine),
                               attack()};
    r.lone[3][kFirstAmulet] = {line(1, said("Ugh, that thing gives me the creeps. I hate it."), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                               attack()};
    // Visitors count from 1, so the loop runs 1 to 3 and leaves index 0 alone. The cast turns the
    // signed counter into the unsigned index type. In wave 2 visitor 1 has a line of his own at
    // this point; here all three attack without a word.
    for (int s = 1; s <= 3; ++s) r.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};

    // Role 1 says both lines. {3} is a role, not a visitor number: with visitors 1 and 3 alive,
    // "Do it for {3}!" names visitor 2.
    r.by_count[2][kFirstAmulet] = {line(1, said("Whoa! Look what I found!"), {.ms = 3500, .slot = 1, .wrap = 0}),
                                   line(1, said("Help me break it. Do it for {3}!"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   attack()};
    r.by_count[2][kLaterAmulet] = {attack()};

    // step_in(2) stays between the talk and attack(), so visitor 2 has come in before the attack
    // starts.
    r.by_count[3][kFirstAmulet] = {line(1, said("Will you look at that! What a find!"), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                   line(2, said("Why would anyone leave something like that here?"), {.ms = 3500, .slot = 3, .wrap = kWrap}),
                                   line(3, said("It's... beautiful."), {.ms = 3500, .slot = 1, .wrap = 0}),
                                   line(1, said("Beautiful and evil. Come on, let's break it up!"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   step_in(2),
                                   attack()};
    // Even with no words left, step_in(2) is kept, as visitor 2 still has to come in before
    // attack().
    r.by_count[3][kLaterAmulet] = {step_in(2), attack()};
    return r;
}

TrioConclusionSpec make_amulet_conclusion() {
    TrioConclusionSpec c;
    // As in wave 2, ease is set for amulets only, and the lists for three living visitors stay at
    // their defaults.
    c.ease = true;
    for_every_survivor(c.lone_mourning,
                       {line(1, said("No... not you too! Not like this!"), {.ms = 3500, .slot = 0, .wrap = kWrap}),
                        line(1, said("I'll finish the tour for you both. I have to see the rest."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    // All three lines are kept by slot 2, though role 1 says the first and the last. The dead is
    // only ever "he", so no name is filled in.
    c.pair_mourning = {line(1, said("No! He's down!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                       line(2, said("He's gone. That thing took him."), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                       line(1, said("Then we go on. We explore for him."), {.ms = 3500, .slot = 2, .wrap = kWrap})};
    return c;
}

// ---------------------------------------------------------------- the monster

const std::array<Keyed, 3> kAlarm = {{
    {.curious = "Wh-what is that?!", .brave = "Th-th-that's not real..."},
    {.curious = "Aaah! A creature!", .coward = "Get it away from me!", .paranoid = "AAAAAAAAH!"},
    {.curious = "A real monster! From the legends!", .coward = "Oh, crap!"},
}};

MonsterAlarmSpec make_alarm() {
    // kAlarm counts from 0, and its entries are passed on in order. They do not fill all five
    // keys: entry 0 has only .curious and .brave, entry 2 only .curious and .coward, and the rest
    // keep Keyed's defaults. .curious is the one key set in all three. No pose is changed
    // afterwards, so those from trio_alarm() stand, unlike in wave 2.
    return trio_alarm({keyed_by(kAlarm[0], 1), keyed_by(kAlarm[1], 1), keyed_by(kAlarm[2], 1)});
}

// Wave 2 has a table of the same name with other words. Both are local to their files, so a change
// here does not touch the other wave.
const Keyed kAloneAfterFight{
    .curious = "What WAS that?",
    .brave = "What a rush!",
    .coward = "I want my mummy...",
    .joker = "Ha... ha...",
    .paranoid = "We're all doomed...",
};

MonsterConclusionSpec make_monster_conclusion() {
    // The first list runs 2000 + 2000 + 4000 = 8000 ms, all on slot 1, even role 2's line. The
    // second is for a pair mourning the third and runs 10500 ms, with role 2's line on slot 2.
    return trio_monster_conclusion(
        {line(1, said("Ha! Did you see that?!"), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(2, said("We nearly died!"), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(1, said("But we didn't! Best tour ever. Onward, lads!"), {.ms = 4000, .slot = 1, .wrap = kWrap})},
        {line(1, said("That was a real monster!"), {.ms = 3500, .slot = 1, .wrap = 0}),
         line(2, said("Y-yeah... real."), {.ms = 3500, .slot = 2, .wrap = 0}),
         line(1, said("Poor soul. We'll see it through for him. Come on."), {.ms = 3500, .slot = 1, .wrap = kWrap})},
        kAloneAfterFight);
}

}  // namespace

const TrioWaveData& wave_3_data() {
    // Made on the first call and shared by all later ones, so the builders above run once each.
    // Keep the initializers in the order in which TrioWaveData declares its members, or this will
    // not compile.
    static const TrioWaveData d{.trap_reaction = make_trap_reaction(),
                                .trap_conclusion = make_trap_conclusion(),
                                .amulet = make_amulet(),
                                .amulet_conclusion = make_amulet_conclusion(),
                                .monster_alarm = make_alarm(),
                                .monster_conclusion = make_monster_conclusion(),
                                .game_over = trio_shouts({"This room... it's in the book!", "Look! The coffin!", "No way..."},
                                                         false)};
    return d;
}

}  // namespace castle::level_1
