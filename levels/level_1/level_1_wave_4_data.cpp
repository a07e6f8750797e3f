// Wave 4, the curious nobleman (visitor 1) and his two servants. In the
// chains the cast is the living in ascending order, then the dead: a lone
// survivor is role 1; two survivors are roles 1 (the door opener) and 2 with
// the dead as role 3; "{r}" is role r's name. A line's slot is the role
// whose timer keeps it (0: role 1's).
#include "levels/families/trio_wave.h"
#include "levels/level_1/level_1_handler_data_3_4.h"
#include "levels/level_1/level_1_trio_parts.h"

#include "rules/visitor_rules.h"

namespace castle::level_1 {

namespace {

using namespace family;
using script::Anim;
using script::Keyed;

// One of two beats, chosen when the chain reaches it.
Beat either(std::function<bool(const Episode&)> first, Beat yes, Beat no) {
    // Both lambdas hold the test and the two beats by value, because this function has long
    // returned by the time a chain plays; the copied shared_ptr keeps the episode alive until
    // then. Only the chosen beat goes through steps_of(), as a list of one, so the other never
    // makes its steps. The result is itself a Beat, so one either() can be the "no" of another.
    return own([first = std::move(first), yes = std::move(yes), no = std::move(no)](const std::shared_ptr<Episode>& e) {
        return script::choose([first, yes, no, e] { return script::seq(steps_of({first(*e) ? yes : no}, e)); });
    });
}

// Asks by visitor number and ignores the episode, since the boss's role changes: alive he is role
// 1, but once he is dead and both servants live he is role 3.
bool boss_dead(const Episode&) { return is_dead(1); }

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    // The lone table is indexed by visitor number, yet its lines are all spoken by role 1, the
    // only role left alive. In the pair table role 1 may be the nobleman (1 and 2 alive) or a
    // servant (2 and 3 alive), so its words must suit both. In the trio table roles equal visitor
    // numbers, so "{2}" and "{3}" name the servants. The second and fourth rows of each table have
    // a shut_in line and nothing on sight.
    TrioTrapTalk t;

    // The nobleman alone.
    t.lone[1] = {{
        {.on_sight = {line(1, said("Hmm?"), kPlainLine)}, .shut_in = {line(1, said("Damnation!"), kPlainLine)}},
        {.shut_in = {line(1, said("Another trap. How tedious."), kPlainLine)}},
        {.on_sight = {line(1, said("These bodies... the people who went missing!"), {.ms = 3500, .slot = 0, .wrap = kWrap})},
         .shut_in = {line(1, said("The door! I am shut in here with the dead!"), {.ms = 3500, .slot = 0, .wrap = kWrap})}},
        {.shut_in = {line(1, said("How many bodies are there?!"), kPlainLine)}},
    }};
    // A servant alone: his master is dead by then.
    t.lone[2] = {{
        {.on_sight = {line(1, said("Wh-what's this thing here?"), kPlainLine)},
         .shut_in = {line(1, said("G-got to be careful now..."), kPlainLine)}},
        {.shut_in = {line(1, said("I'll make it up to you, master!"), kPlainLine)}},
        {.on_sight = {line(1, said("Holy...!"), kPlainLine)},
         .shut_in = {line(1, said("I won't end up like these bodies!"), kPlainLine)}},
        {.shut_in = {line(1, said("Damn it all!"), kPlainLine)}},
    }};
    // A copy, so it must stay below the filling of lone[2]; placed above, it would copy empty
    // rows, and a later change to lone[2] would not reach visitor 3.
    t.lone[3] = t.lone[2];

    // Two left: role 1 the door opener speaks; role 2 answers only at a
    // harvest.
    t.pair = {{
        {.on_sight = {line(1, said("I sense something bad."), {.ms = 3500, .slot = 1, .wrap = 0})},
         .shut_in = {line(1, said("Of course I was right. I hate being right."), {.ms = 3500, .slot = 2, .wrap = kWrap})},
         .call = {line(1, said("Attack that thing!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Damn it!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.on_sight = {line(1, said("Are these... the bodies of the missing people?"), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                      line(2, said("I'm afraid they are."), {.ms = 3500, .slot = 2, .wrap = kWrap})},
         .shut_in = {line(1, said("The door is closing! We're shut in with them!"), {.ms = 3500, .slot = 2, .wrap = kWrap}),
                     line(2, said("Hit it! Hit it before it gets us too!"), {.ms = 3500, .slot = 2, .wrap = kWrap})}},
        {.shut_in = {line(1, said("Careful!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
    }};

    // All three: the nobleman leads the talk.
    t.trio = {{
        {.on_sight = {line(1, said("What a distracting object..."), {.ms = 3500, .slot = 1, .wrap = 0}),
                      line(3, said("Shall we destroy it, master?"), {.ms = 3500, .slot = 3, .wrap = 0})},
         .shut_in = {line(1, said("Mind the door! It's closing!"), {.ms = 3500, .slot = 1, .wrap = 0})},
         .call = {line(1, said("This place is madness!\nHit its heart!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Another one. Careful, both of you."), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.on_sight = {line(1, said("Bodies... so this is where the missing people went."), {.ms = 3500, .slot = 1, .wrap = kWrap})},
         .shut_in = {line(1, said("{2}!\n{3}!\nDestroy its heart!"), {.ms = 3500, .slot = 1, .wrap = 0})}},
        {.shut_in = {line(1, said("Just how many bodies are in this place?"), {.ms = 3500, .slot = 1, .wrap = 0})}},
    }};
    // The tables are filled in the three-visitor form and turned here into the general spec that
    // trap_reaction() takes.
    return trio_trap_reaction(t);
}

TrioConclusionSpec make_trap_conclusion() {
    // The fields go by how many are left: one set for a lone survivor, one for a pair, and two for
    // a full group with nobody to mourn.
    TrioConclusionSpec c;
    // Everyone's the same word, whoever is left.
    for_every_survivor(c.exclamation, {line(1, said("F-f-focus... I must keep focus..."), {.ms = 2000, .slot = 0, .wrap = 0})});
    // The words name nobody and say "both", which holds for any lone survivor of three.
    for_every_survivor(c.lone_mourning, {line(1, said("They're both dead..."), kPlainLine),
                                         line(1, said("No. I won't run away. Not now, not ever."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    // The speaker and the slot are separate: role 1 asks the first question, but it is kept on
    // role 2's timer. The dead one is called just "he", so the lines fit whether the boss or a
    // servant fell.
    c.pair_mourning = {line(1, said("Is he... gone?"), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(2, said("Looks like it."), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(1, said("We must find who is to blame. Come, stay close."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    // With all three alive role 1 is the nobleman and role 2 the first servant, so "boss" is right
    // here; it would be wrong in the pair's lines, where the boss may be the dead one.
    c.trio_first = {line(1, said("So the missing people ended here... in these machines."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(2, said("What now, boss?\nShall we go home?"), {.ms = 3500, .slot = 2, .wrap = 0}),
                    line(1, said("Home? Never. I must find out who set all this up."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                    line(2, said("As you wish, boss."), {.ms = 3500, .slot = 2, .wrap = 0})};
    // A single line by the nobleman, against the four of trio_first.
    c.trio_later = {line(1, said("Keep up, you two. I am not done here."), {.ms = 3500, .slot = 1, .wrap = kWrap})};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    // Chains for a lone survivor are looked up by visitor number, the others by how many are
    // alive; the second index tells the first amulet from the later ones. Every chain ends in
    // attack(), so the talk comes before the blow, and a chain without talk still needs its
    // attack().
    AmuletReactionSpec r;
    r.approach = trio_amulet_approach();

    // Visitor 1 alone, so both servants are dead and he asks nobody for help, unlike in the chains
    // for two and three.
    r.lone[1][kFirstAmulet] = {line(1, said("Good heavens!\nI must take it home and study it!"), kPlainLine),
                               attack()};
    // Here k is a visitor number, 2 or 3, while the speaker is still role 1, the lone survivor.
    // The words take the master for dead, which is certain when a servant is alone.
    for (int k : {2, 3})
        r.lone[static_cast<size_t>(k)][kFirstAmulet] = {
            line(1, said("This must be worth a fortune. Out of work now... I could sell it."), {.ms = 3500, .slot = 0, .wrap = kWrap}),
            attack()};
    // No words at a later amulet: all three visitors, when alone, go straight to the attack.
    for (int s = 1; s <= 3; ++s) r.lone[static_cast<size_t>(s)][kLaterAmulet] = {attack()};

    // The table is built once, long before anyone dies, so the boss's fate has to be asked by
    // either() while the chain plays. With visitor 1 dead, servants 2 and 3 are roles 1 and 2, and
    // visitor 2 speaks of the boss's little brother. With visitors 1 and 3 alive, role 1 is the
    // nobleman and he asks for help himself.
    r.by_count[2][kFirstAmulet] = {
        line(1, said("Is that... a gemstone?"), {.ms = 3500, .slot = 1, .wrap = 0}),
        either(boss_dead, line(1, said("Let's take it home and show it to the boss's little brother."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
               line(1, said("How interesting. I must take it home. Help me tear it down."), {.ms = 3500, .slot = 1, .wrap = kWrap})),
        attack()};
    // The pair's chains have no step_in(), which is used just when all three are alive.
    r.by_count[2][kLaterAmulet] = {attack()};

    // step_in(2) stands after the talk and before attack(); the order is part of the chain, so
    // keep it in front of the blow.
    r.by_count[3][kFirstAmulet] = {line(1, said("You two, look at this. It gives off a strange aura."), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                                   line(2, said("Yes, boss. I feel it too."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   line(1, said("I must study it. Help me tear it down."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                                   step_in(2),
                                   attack()};
    // The talk is dropped at a later amulet, but step_in(2) stays, as the group still has three
    // members.
    r.by_count[3][kLaterAmulet] = {step_in(2), attack()};
    return r;
}

TrioConclusionSpec make_amulet_conclusion() {
    // Fills the mourning for one and two survivors and leaves the exclamation and the two trio
    // lists at their defaults.
    TrioConclusionSpec c;
    // Set for the amulet alone; make_trap_conclusion() leaves it at its default.
    c.ease = true;
    for_every_survivor(c.lone_mourning,
                       {line(1, said("Hey!! What's going on?!"), kPlainLine),
                        line(1, said("Damn it, he's gone! I must find out who did this."), {.ms = 3500, .slot = 0, .wrap = kWrap})});
    // All three lines are kept on role 2's timer, although role 1 speaks the first and the last.
    c.pair_mourning = {line(1, said("What was that?!"), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(2, said("He-he's a goner!"), {.ms = 3500, .slot = 2, .wrap = 0}),
                       line(1, said("Damn it! We must find who is responsible."), {.ms = 3500, .slot = 2, .wrap = kWrap})};
    return c;
}

// ---------------------------------------------------------------- the monster

MonsterAlarmSpec make_alarm() {
    // One shout for each of the three visitors.
    return trio_alarm({said("Holy shit!"), said("Monster!"), said("Oh man..!")});
}

// Only "Curious" (the nobleman) and "Brave" (the servants) come in this
// wave; anyone else takes the servants' word.
const Keyed kAloneAfterFight{
    .curious = "The monster... it must have\nkilled the missing people.",
    .brave = "I'm not afraid!!",
    .coward = "I'm not afraid!!",
    .joker = "I'm not afraid!!",
    .paranoid = "I'm not afraid!!",
};

// Builds three endings: the first list for three survivors, the second for two, and
// kAloneAfterFight, picked by personality, for one. The tests below capture nothing and read the
// game state when called, so they can be stored in the chain and still see who fell in this fight.
MonsterConclusionSpec make_monster_conclusion() {
    // The last word by who fell: the boss, a servant, or someone mourned
    // already.
    auto recorded = [](const Episode& e) { return bool(gs().enemy_room_pos[static_cast<size_t>(e.visitor(3))]); };
    // e.visitor(3) turns role 3, the dead one of a pair, into his visitor number. With visitors 2
    // and 3 alive it gives 1, and an entry in enemy_room_pos[1] then makes this true. With
    // visitors 1 and 2 alive it gives 3, so this is false and the servant's test decides.
    auto boss_recorded = [](const Episode& e) {
        return e.visitor(3) == 1 && gs().enemy_room_pos[1].has_value();
    };
    // The last choice, for a dead companion without an entry in enemy_room_pos; it speaks of no
    // loss.
    const Beat keep_going = line(1, said("Let's keep going. Keep your focus."), {.ms = 3500, .slot = 1, .wrap = kWrap});
    // The boss must be asked about first: recorded is also true for him, so with the tests swapped
    // he would get the servant's farewell. In that farewell "{3}" is the dead servant's name.
    return trio_monster_conclusion(
        {line(1, said("That was a monster!"), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(2, said("Y-yes,Boss!"), {.ms = 2000, .slot = 1, .wrap = 0}),
         line(1, said("It killed many. Come, we go on."), {.ms = 4000, .slot = 1, .wrap = kWrap})},
        {line(1, said("C-c-can a monster even be real?"), {.ms = 3500, .slot = 1, .wrap = 0}),
         line(2, said("I-it's dead now!"), {.ms = 3500, .slot = 2, .wrap = 0}),
         either(boss_recorded,
                line(1, said("Damn it, we lost the boss! Come, we have a promise to keep."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                either(recorded, line(1, said("Damn it, he's dead. You served well, {3}."), {.ms = 3500, .slot = 1, .wrap = kWrap}),
                       keep_going))},
        kAloneAfterFight);
}

}  // namespace

// The static is built on the first call, and every later call returns the same object, so the
// reference stays good until the program ends. As all games share it, nothing in it may depend on
// who is alive when it is built; such choices belong in either(). The named fields must keep the
// order in which TrioWaveData declares them, or this does not compile.
const TrioWaveData& wave_4_data() {
    static const TrioWaveData d{.trap_reaction = make_trap_reaction(),
                                .trap_conclusion = make_trap_conclusion(),
                                .amulet = make_amulet(),
                                .amulet_conclusion = make_amulet_conclusion(),
                                .monster_alarm = make_alarm(),
                                .monster_conclusion = make_monster_conclusion(),
                                .game_over = trio_shouts({"Damn... what is this room?", "Careful Boss!", "A ritual room...?"},
                                                         true)};
    return d;
}

}  // namespace castle::level_1
