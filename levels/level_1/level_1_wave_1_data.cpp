// Wave 1, the honeymoon couple: the husband (visitor 1) and the wife
// (visitor 2). Their lines carry their own line breaks. In the chains role
// 1 is the lead: the lone survivor, or the husband while both live; "{r}"
// is role r's name.
#include "levels/level_1/level_1_handler_data.h"

namespace castle::level_1 {

namespace {

using namespace family;
using script::Keyed;

// ---------------------------------------------------------------- traps

TrapReactionSpec make_trap_reaction() {
    TrapReactionSpec r;
    r.approach.members = {1, 2};
    r.approach.pair_rule_at_lure = true;
    r.approach.copy_opener_facing = false;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk_if_not;
    r.gas_room_apart = true;

    // The wife alone.
    auto& wife = r.lone[2];
    wife[kFirstGasRoom] = {line(1, said("What a pretty painting...\nWho paints skulls?")), door(),
                           line(1, said("The door locked\nall by itself!")), reveal(), pause(), trap_room(), strike()};
    wife[kLaterGasRoom] = {door(), line(1, said("Not again...\nnot without you...")), reveal(), pause(), trap_room(),
                           strike()};
    wife[kFirstOrdinary] = {line(1, said("That thing is staring\nat me. I hate it.")), door(),
                            line(1, said("Let me out!\nSomebody open the door!")), reveal(), pause(), trap_room(),
                            strike()};
    wife[kLaterOrdinary] = {door(), line(1, said("Please, no more...\nI just want to go home.")), reveal(), pause(),
                            trap_room(), strike()};
    wife[kFirstHarvest] = {line(1, said("Oh God, the bodies...\nI'm going to be sick.")), door(),
                           line(1, said("Locked in... That heart!\nMaybe if I hit it...")), strike(), harvest_seen()};
    wife[kLaterHarvest] = {door(), line(1, said("Another one?\nThis castle is a butcher's!")), strike()};

    // The husband alone.
    auto& husband = r.lone[1];
    husband[kFirstGasRoom] = {line(1, said("Now that's a painting!\nShame about the frame.")), door(),
                              line(1, said("Why do I smell\nrotten eggs?")), reveal(), pause(), trap_room(),
                              strike()};
    husband[kLaterGasRoom] = {door(), pause(), line(1, said("Again?! I'll burn\nthis place down!")), reveal(),
                              pause(), trap_room(), strike()};
    husband[kFirstOrdinary] = {line(1, said("This room is spinning...\nor is it me?")), door(),
                               line(1, said("The door shut!\nHello? HELLO?")), reveal(), pause(), trap_room(),
                               strike()};
    husband[kLaterOrdinary] = {door(), pause(), line(1, said("Oh, come on!\nAnother one?!")), reveal(), pause(),
                               trap_room(), strike()};
    husband[kFirstHarvest] = {line(1, said("Who... who did this\nto these people?")), door(),
                              line(1, said("Locked! That beating thing...\nI'll smash it!")), strike(),
                              harvest_seen()};
    husband[kLaterHarvest] = {door(), pause(), line(1, said("More corpses...\nI miss the hotel buffet.")), strike()};

    // The two of them: every timer in the husband's slot.
    auto& pair = r.by_count[2];
    pair[kFirstGasRoom] = {line(1, said("Look, dear,\na painting!")),
                           line(2, said("It's... strange.\nIs it breathing?")),
                           door(),
                           line(1, said("Wait, the door\njust closed!")),
                           reveal(),
                           pause(),
                           line(1, said("There's a heart!\nHit it, darling!")),
                           trap_room(),
                           strike()};
    pair[kLaterGasRoom] = {door(), pause(), line(1, said("{2}, hold your breath!\nIt's another one!")), reveal(),
                           pause(), trap_room(), strike()};
    pair[kFirstOrdinary] = {line(1, said("Funny room.\nNo bed, no minibar.")),
                            line(2, said("And what is that thing\ndoing in here?")),
                            door(),
                            line(1, said("The door!\nWe're locked in!")),
                            reveal(),
                            pause(),
                            line(1, said("Smash the heart!\nThat's our way out!")),
                            trap_room(),
                            strike()};
    pair[kLaterOrdinary] = {door(), pause(), line(1, said("{2}, stay back!\nNot again!")), reveal(), pause(),
                            trap_room(), strike()};
    pair[kFirstHarvest] = {line(1, said("Dear God...\nthe bodies!")),
                           line(2, said("Who would do\nsuch a thing?")),
                           door(),
                           line(1, said("The door closed\nbehind us!")),
                           line(1, said("That heart...\nif we hit it, maybe...")),
                           strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), line(1, said("Ugh! More of\nthis butchery!")), pause(), strike()};
    return r;
}

// After a trap: what each says, by personality.
const Keyed kTrapHusbandFirst{
    .curious = "What kind of hotel\nhas traps in it?",
    .brave = "Ha! Is that all\nthis dump has got?",
    .coward = "I w-want\nmy mommy...",
    .joker = "Well, that was\nthe spa treatment.",
    .paranoid = "They're watching us.\nI know it.",
};
const Keyed kTrapWifeFirst{
    .curious = "Who would build\nsuch a thing?",
    .brave = "I'm fine! Let's find\nwhoever did this!",
    .coward = "Can we please,\nplease go home?",
    .joker = "Five stars for\nthe welcome drink.",
    .paranoid = "It's a setup.\nThe whole trip!",
};
const Keyed kTrapHusbandMourns{
    .curious = "No... this can't\nbe real...",
    .brave = "No! Wake up! You're\ntougher than this!",
    .coward = "D-don't leave me\nalone here!",
    .joker = "This isn't funny...\nit isn't funny...",
    .paranoid = "They got you...\nthey'll get me next.",
};
const Keyed kTrapWifeMourns{
    .curious = "No... not now...\nnot on our honeymoon...",
    .brave = "{2}! Get up!\nGet up, you idiot!",
    .coward = "Please... no...\nI can't do this alone...",
    .joker = "{2}, stop playing dead.\n...{2}?",
    .paranoid = "I told you this\nplace was cursed...",
};
const Keyed kTrapHusbandGoesOn{
    .curious = "Keep going.\nThere must be a way out.",
    .brave = "Nothing scares me.\nNothing!",
    .coward = "J-just keep walking.\nDon't look back.",
    .joker = "Note to self:\ndon't touch anything.",
    .paranoid = "Don't look at the walls.\nThey look back.",
};
const Keyed kTrapWifeGoesOn{
    .curious = "I have to find out\nwhat's going on here.",
    .brave = "I won't die here.\nNot today.",
    .coward = "Mommy... I want\nto go home...",
    .joker = "Lovely castle.\nZero stars.",
    .paranoid = "Something is following me.\nI can feel it.",
};

PairConclusionSpec make_trap_conclusion() {
    PairConclusionSpec c;
    c.both_talk = true;
    c.first_talk = {line(1, keyed_by(kTrapHusbandFirst, 1), 2000), line(2, keyed_by(kTrapWifeFirst, 2), 2000, 1),
                    line(1, said("I'm going to find the\nowner of this place."), 4000)};
    c.later_talk = {line(1, said("Ugh... again."), 2000)};
    c.lone_talk[1] = {line(1, keyed_by(kTrapHusbandGoesOn, 1), 2000)};
    c.lone_talk[2] = {line(1, keyed_by(kTrapWifeGoesOn, 1), 2000)};
    c.mourning[1] = {.kneel = true,
                     .lines = {line(1, keyed_by(kTrapHusbandMourns, 1), 2000),
                               line(1, said("I'll avenge you. And find\nwho owns this hell."), 4000)},
                     .facing = Resume::partner_unless_turn_room};
    c.mourning[2] = {.kneel = true,
                     .lines = {line(1, keyed_by(kTrapWifeMourns, 1), 2000),
                               line(1, said("Whoever owns this place...\nI'll make them pay."), 4000)},
                     .facing = Resume::room};
    return c;
}

// ---------------------------------------------------------------- amulets

AmuletReactionSpec make_amulet() {
    AmuletReactionSpec r;
    r.approach.members = {1, 2};
    r.approach.pair_rule_at_lure = true;
    r.approach.copy_opener_facing = false;
    r.approach.lone_anim = script::Anim::walk_if_not;
    r.approach.group_anim = script::Anim::walk_if_not;

    r.lone[2][kFirstAmulet] = {line(1, said("What a beautiful crystal...\nHe would have loved it.")), attack()};
    r.lone[2][kLaterAmulet] = {line(1, said("Another crystal...\nI'll take this one too.")), attack()};
    r.lone[1][kFirstAmulet] = {line(1, said("She always wanted\na jewel like this...")),
                               line(1, said("I'll take it...\nfor her grave.")), attack()};
    r.lone[1][kLaterAmulet] = {line(1, said("One more\nfor you, my love.")), attack()};
    r.by_count[2][kFirstAmulet] = {line(1, said("Look at that!\nA giant crystal!")),
                                   line(2, said("Let's take it home\nas a souvenir!"), 3500, 1),
                                   line(1, said("Sure! Let me just\nbreak it loose first.")), attack()};
    r.by_count[2][kLaterAmulet] = {line(1, said("Another one!\nWe're rich, dear!")), attack()};
    return r;
}

PairConclusionSpec make_amulet_conclusion() {
    PairConclusionSpec c;
    c.both_talk = false;
    c.lone_by_service = true;
    c.ease = true;
    c.mourning[1] = {.kneel = true,
                     .lines = {line(1, said("{2}?! What happened\nto you?"), 2000),
                               line(1, said("{2}, wake up... please.\nI'll find someone. I promise."), 4000)},
                     .facing = Resume::partner_unless_turn_room};
    c.mourning[2] = {.kneel = true,
                     .lines = {line(1, said("{2}? {2}, what happened?\nSay something!"), 2000),
                               line(1, said("Wake up, {2}...\nI'll get help. Hold on."), 4000)},
                     .facing = Resume::keep};
    return c;
}

// ---------------------------------------------------------------- the monster

const Keyed kAlarmHusband{
    .curious = "What in God's\nname is that?!",
    .brave = "Stay behind me!\nI'll handle it!",
    .coward = "M-M-MONSTER!",
    .joker = "Is that the\nroom service?!",
    .paranoid = "I KNEW it!\nI knew it!",
};
const Keyed kAlarmWife{
    .curious = "What IS\nthat thing?!",
    .brave = "Get away from us,\nyou freak!",
    .coward = "AAAAAH!\nHelp!",
    .joker = "Honey,\nyour mother's here!",
    .paranoid = "It's real!\nIt's all real!",
};

MonsterAlarmSpec make_alarm() {
    MonsterAlarmSpec a;
    a.members = {1, 2};
    a.cry[1] = keyed_by(kAlarmHusband, 1);
    a.cry[2] = keyed_by(kAlarmWife, 1);
    a.pose[1] = Seq::Standby;
    a.pose[2] = Seq::Standby;
    return a;
}

const Keyed kFoughtHusband{
    .curious = "Are you hurt?\nLet me see.",
    .brave = "Ha! It ran away!\nYou okay?",
    .coward = "Is it g-gone?\nIs it really gone?",
    .joker = "Well, that went better\nthan the wedding.",
    .paranoid = "It'll be back.\nThey always come back.",
};
const Keyed kFoughtWife{
    .curious = "I'm fine...\nwhat was that?",
    .brave = "I could've taken it.\nI'm fine.",
    .coward = "Hold me.\nDon't let go.",
    .joker = "I've seen worse.\nYour cousin, for one.",
    .paranoid = "Don't touch me!\n...Sorry. I'm fine.",
};
const Keyed kMonsterHusbandMourns{
    .curious = "No... that thing\nkilled her...",
    .brave = "You'll pay for this,\nbeast!",
    .coward = "Please wake up...\nplease...",
    .joker = "{2}? Come on,\nthis joke's not funny.",
    .paranoid = "It took her.\nIt'll take me too.",
};
const Keyed kMonsterWifeMourns{
    .curious = "Why? Why him?",
    .brave = "{2}! I'll kill\nthat thing myself!",
    .coward = "No no no no...\nplease...",
    .joker = "{2}, you always\nhad to go first...",
    .paranoid = "It was waiting for us.\nAll along.",
};
const Keyed kMonsterHusbandAlone{
    .curious = "I need answers.\nAnd a weapon.",
    .brave = "Come back here!\nI'm not done!",
    .coward = "I'm alone...\nI'm all alone...",
    .joker = "Ha... ha...\nI'm fine. Totally fine.",
    .paranoid = "Who's there?!\nShow yourself!",
};
const Keyed kMonsterWifeAlone{
    .curious = "Where did it go?",
    .brave = "Is that all\nyou've got?",
    .coward = "Somebody...\nanybody...",
    .joker = "Next time\nI pick the hotel.",
    .paranoid = "The walls have eyes.\nI'm sure of it.",
};

MonsterConclusionSpec make_monster_conclusion() {
    MonsterConclusionSpec c;
    c.n = 2;
    c.pair_talk = {line(1, keyed_by(kFoughtHusband, 1), 2000), line(2, keyed_by(kFoughtWife, 2), 2000, 1),
                   line(1, said("This place gets stranger.\nLet's see what else it hides."), 4000)};
    c.mourning[1] = {line(1, keyed_by(kMonsterHusbandMourns, 1), 2000),
                     line(1, said("Farewell, {2}.\nI swear I'll avenge you."), 4000)};
    c.mourning[2] = {line(1, keyed_by(kMonsterWifeMourns, 1), 2000),
                     line(1, said("Whoever owns this place...\nI'll have my revenge."), 4000)};
    c.lone_talk[1] = {line(1, keyed_by(kMonsterHusbandAlone, 1), 2000)};
    c.lone_talk[2] = {line(1, keyed_by(kMonsterWifeAlone, 1), 2000)};
    return c;
}

GameOverSpec make_game_over() {
    GameOverSpec g;
    g.members = {1, 2};
    g.shout[1] = said("What IS\nthis place?!");
    g.shout[2] = said("Oh my God!");
    g.dead_to_front = true;
    return g;
}

}  // namespace

const PairWaveData& wave_1_data() {
    static const PairWaveData d{make_trap_reaction(), make_trap_conclusion(), make_amulet(), make_amulet_conclusion(),
                         make_alarm(), make_monster_conclusion(), make_game_over()};
    return d;
}

}  // namespace castle::level_1
