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

constexpr double kWrap = 260;

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    TrioTrapTalk t;

    // One traveller left; visitor 3 has no second word at a first harvest.
    t.lone[1] = {{
        {.on_sight = {line(1, said("I read about contraptions like this..."), 3500, 0, 0)},
         .shut_in = {line(1, said("Wait... the door!"), 3500, 0, 0)}},
        {.shut_in = {line(1, said("Oh no. Not the door again!"), 3500, 0, 0)}},
        {.on_sight = {line(1, said("The book was right... it's all true!"), 3500, 0, 0)},
         .shut_in = {line(1, said("Shut in? No matter. I can handle this. Probably."), 3500, 0, kWrap)}},
        {.shut_in = {line(1, said("Horrid... and yet, fascinating."), 3500, 0, 0)}},
    }};
    t.lone[2] = {{
        {.on_sight = {line(1, said("Wh-what is that thing?"), 3500, 0, 0)},
         .shut_in = {line(1, said("Damn it! I never should have come!"), 3500, 0, 0)}},
        {.shut_in = {line(1, said("Uuuurgh..."), 3500, 0, 0)}},
        {.on_sight = {line(1, said("I... I..."), 3500, 0, 0)},
         .shut_in = {line(1, said("Curse this stupid door!"), 3500, 0, 0)}},
        {.shut_in = {line(1, said("Who builds things like this?!"), 3500, 0, 0)}},
    }};
    t.lone[3] = {{
        {.on_sight = {line(1, said("Huh? What's this?"), 3500, 0, 0)},
         .shut_in = {line(1, said("Hey! The door!"), 3500, 0, 0)}},
        {.shut_in = {line(1, said("Not again..."), 3500, 0, 0)}},
        {.on_sight = {line(1, said("No... no way."), 3500, 0, 0)}, .shut_in = {pause(1000, 0)}},
        {.shut_in = {line(1, said("Eww. Gross."), 3500, 0, 0)}},
    }};

    // Two left: role 1 the door opener, role 2 the other.
    t.pair = {{
        {.on_sight = {line(1, said("Look at that thing."), 3500, 1, 0),
                      line(2, said("Something about it looks very, very wrong."), 3500, 2, kWrap)},
         .shut_in = {line(1, said("The door shut behind us! It's a trap!"), 3500, 2, kWrap)},
         .call = {line(1, said("Hit its heart! Break it!"), 3500, 1, 0)}},
        {.shut_in = {line(1, said("Watch yourself, another one!"), 3500, 1, 0)}},
        {.on_sight = {line(1, said("The lord of this house did this. I just know it."), 3500, 1, kWrap),
                      line(2, said("But why would anyone do this to people?"), 3500, 2, kWrap)},
         .shut_in = {line(1, said("Don't ask. Just be careful, the door is shut."), 3500, 2, kWrap),
                     line(2, said("Then let's smash it before it smashes us!"), 3500, 2, kWrap)}},
        {.shut_in = {line(1, said("Careful..."), 3500, 1, 0)}},
    }};

    t.trio = {{
        {.on_sight = {line(1, said("Whoa! Look at that!"), 3500, 1, 0), line(2, said("What is it?"), 3500, 3, 0),
                      line(1, said("The rumours spoke of machines that eat visitors..."), 3500, 1, kWrap)},
         .shut_in = {line(1, said("The door! We're locked in!"), 3500, 1, 0)},
         .call = {line(1, said("Everyone, hit the heart!"), 3500, 1, 0)}},
        {.shut_in = {line(1, said("Another one! Together, lads!"), 3500, 1, 0)}},
        {.on_sight = {line(1, said("Those... are those bodies?!"), 3500, 1, 0),
                      line(2, said("What else do you know?"), 3500, 3, 0), line(3, said("Uuuugh..."), 3500, 3, 0)},
         .shut_in = {line(1, said("Later! Hit the heart, now!"), 3500, 1, 0)}},
        {.shut_in = {line(1, said("Not again... I'm so tired."), 3500, 1, 0)}},
    }};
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
    for_every_survivor(c.exclamation, {line(1, keyed_by(kTrapExclamation, 1), 2000, 0, 0)});
    for_every_survivor(c.lone_mourning,
                       {line(1, said("I'm... all alone now..."), 3500, 0, 0),
                        line(1, said("No. I came all this way. I'm seeing the rest of it."), 3500, 0, kWrap)});
    c.pair_mourning = {line(1, said("Argh...!"), 3500, 2, 0), line(2, said("{3}! Oh no, {3}!"), 3500, 2, 0),
                       line(1, said("He's gone... keep moving, or we're next."), 3500, 1, kWrap)};
    c.trio_first = {line(1, said("All right... that was my fault."), 3500, 1, 0),
                    line(2, said("Your fault? Explain yourself. Now."), 3500, 2, kWrap),
                    line(1, said("I read a book about this castle. I knew it was dangerous."), 3500, 1, kWrap),
                    line(2, said("And you kept that to yourself?!"), 3500, 2, kWrap),
                    line(1, said("You'd never have come! And I'm not leaving now."), 3500, 1, kWrap),
                    line(2, said("You dragged us here! We nearly died in there!"), 3500, 1, kWrap),
                    line(1, said("But we didn't. Stay close and we'll be fine. Trust me."), 3500, 1, kWrap)};
    c.trio_later = {chorus({{1, said("Ha! Is that all you've got?")}, {2, said("Not again...")},
                            {3, said("Phew... still alive.")}},
                           3500, 1, 0)};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    AmuletReactionSpec r;
    r.approach = trio_amulet_approach();

    r.lone[1][kFirstAmulet] = {line(1, said("An amulet of Orvane! I'll break it."), 3500, 0, 0), attack()};
    r.lone[2][kFirstAmulet] = {line(1, said("A cursed thing! Destroy it!"), 3500, 0, 0), attack()};
    r.lone[3][kFirstAmulet] = {line(1, said("Ugh, that thing gives me the creeps. I hate it."), 3500, 0, kWrap),
                               attack()};
    for (int s = 1; s <= 3; ++s) r.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};

    r.by_count[2][kFirstAmulet] = {line(1, said("Whoa! Look what I found!"), 3500, 1, 0),
                                   line(1, said("Help me break it. Do it for {3}!"), 3500, 1, kWrap), attack()};
    r.by_count[2][kLaterAmulet] = {attack()};

    r.by_count[3][kFirstAmulet] = {line(1, said("Will you look at that! What a find!"), 3500, 1, 240),
                                   line(2, said("Why would anyone leave something like that here?"), 3500, 3, kWrap),
                                   line(3, said("It's... beautiful."), 3500, 1, 0),
                                   line(1, said("Beautiful and evil. Come on, let's break it up!"), 3500, 1, kWrap),
                                   step_in(2),
                                   attack()};
    r.by_count[3][kLaterAmulet] = {step_in(2), attack()};
    return r;
}

TrioConclusionSpec make_amulet_conclusion() {
    TrioConclusionSpec c;
    c.ease = true;
    for_every_survivor(c.lone_mourning,
                       {line(1, said("No... not you too! Not like this!"), 3500, 0, kWrap),
                        line(1, said("I'll finish the tour for you both. I have to see the rest."), 3500, 0, kWrap)});
    c.pair_mourning = {line(1, said("No! He's down!"), 3500, 2, kWrap),
                       line(2, said("He's gone. That thing took him."), 3500, 2, kWrap),
                       line(1, said("Then we go on. We explore for him."), 3500, 2, kWrap)};
    return c;
}

// ---------------------------------------------------------------- the monster

const std::array<Keyed, 3> kAlarm = {{
    {.curious = "Wh-what is that?!", .brave = "Th-th-that's not real..."},
    {.curious = "Aaah! A creature!", .coward = "Get it away from me!", .paranoid = "AAAAAAAAH!"},
    {.curious = "A real monster! From the legends!", .coward = "Oh, crap!"},
}};

MonsterAlarmSpec make_alarm() {
    return trio_alarm({keyed_by(kAlarm[0], 1), keyed_by(kAlarm[1], 1), keyed_by(kAlarm[2], 1)});
}

const Keyed kAloneAfterFight{
    .curious = "What WAS that?",
    .brave = "What a rush!",
    .coward = "I want my mummy...",
    .joker = "Ha... ha...",
    .paranoid = "We're all doomed...",
};

MonsterConclusionSpec make_monster_conclusion() {
    return trio_monster_conclusion(
        {line(1, said("Ha! Did you see that?!"), 2000, 1, 0), line(2, said("We nearly died!"), 2000, 1, 0),
         line(1, said("But we didn't! Best tour ever. Onward, lads!"), 4000, 1, kWrap)},
        {line(1, said("That was a real monster!"), 3500, 1, 0), line(2, said("Y-yeah... real."), 3500, 2, 0),
         line(1, said("Poor soul. We'll see it through for him. Come on."), 3500, 1, kWrap)},
        kAloneAfterFight);
}

}  // namespace

const TrioWaveData& wave_3_data() {
    static const TrioWaveData d{make_trap_reaction(), make_trap_conclusion(), make_amulet(), make_amulet_conclusion(),
                         make_alarm(), make_monster_conclusion(),
                         trio_shouts({"This room... it's in the book!", "Look! The coffin!", "No way..."}, false)};
    return d;
}

}  // namespace castle::level_1
