// What level 1's last two waves say: the travellers on their spooky tour
// (wave 3) and the curious nobleman with his two servants (wave 4), by
// handler and role. "{k}" is visitor k's name; lines without a wrap width
// carry their own line breaks.
#pragma once

#include <array>

#include "levels/common/script.h"

namespace castle::level_1_lines {

// ================================================================ wave 3: the spooky tour

// ---------------------------------------------------------------- intro

inline constexpr const char* kW3Spooky = "Ooh, feel that chill! Spookier than the brochure promised!";
inline constexpr const char* kW3Agree = "Y-yeah...\nsuper spooky. Great.";
inline constexpr const char* kW3WhatPlace = "So... what do we actually know about this place?";
inline constexpr const char* kW3Owner = "It belonged to Lord Orvene... no, Orvane! A demon lord, they say.";
inline constexpr const char* kW3Ritual = "Sniff that. Old blood! Orvane bathed in it for his dark ritual.";
inline constexpr const char* kW3SmellToo = "I'm scared stiff... but yes, I smell it too.";
inline constexpr const char* kW3Explore = "Splendid! Come on, let's go in and explore!";
inline constexpr const char* kW3Final = "Careful in there. And keep it down... we wouldn't want to wake Lord Orvane!";

// ---------------------------------------------------------------- trap reaction, one traveller

// By traveller 1..3; an empty line is not said.
struct LoneTrapLines {
    const char* a1;
    const char* a2;
    const char* b;
    const char* c1;
    const char* c2;
    const char* d;
};
inline constexpr std::array<LoneTrapLines, 3> kW3LoneTrap = {{
    {"I read about contraptions\nlike this one...", "Wait, the door!", "Oh no, not the door again!",
     "The book was right...\nit's all true!", "The door shut! No matter, I can handle this. Probably.",
     "Horrid...\nand yet, so fascinating."},
    {"Wh-what is that thing?", "Damn it! I never\nshould have come!", "Uuuurgh...", "I...\nI...",
     "Curse this stupid door!", "Who builds\nsomething like this?!"},
    {"Huh? What's this?", "Hey! The door!", "Not again...", "No... no way.", "", "Eww. Gross."},
}};

// ---------------------------------------------------------------- trap reaction, two travellers

inline constexpr const char* kW3PairAPoint = "Look at that thing.";
inline constexpr const char* kW3PairAAgree = "Something about it looks very wrong.";
inline constexpr const char* kW3PairADoor = "The door shut behind us! It's a trap!";
inline constexpr const char* kW3PairAOrder = "Hit its heart!\nBreak it!";
inline constexpr const char* kW3PairBWarn = "Watch yourself,\nanother one!";
inline constexpr const char* kW3PairCBlame = "The lord of this house did this. I just know it.";
inline constexpr const char* kW3PairCWhy = "But why would anyone do this to people?";
inline constexpr const char* kW3PairCCare = "Don't ask. Just be careful, the door is shut.";
inline constexpr const char* kW3PairCAttack = "Then let's smash it before it gets us too!";
inline constexpr const char* kW3PairDWarn = "Careful...";

// ---------------------------------------------------------------- trap reaction, all three

inline constexpr const char* kW3TrioAExclaim = "Whoa! Look at that!";
inline constexpr const char* kW3TrioAWhat = "What is it?";
inline constexpr const char* kW3TrioARumour = "The rumours spoke of machines that eat visitors...";
inline constexpr const char* kW3TrioADoor = "The door!\nWe're locked in!";
inline constexpr const char* kW3TrioAOrder = "Everyone, hit the heart!";
inline constexpr const char* kW3TrioBRally = "Another one!\nTogether, lads!";
inline constexpr const char* kW3TrioCDisbelief = "Those... are those\nbodies?!";
inline constexpr const char* kW3TrioCWhat = "You knew about this?\nWhat else do you know?";
inline constexpr const char* kW3TrioCGroan = "Uuuugh...";
inline constexpr const char* kW3TrioCOrder = "Later! Hit the heart,\nnow!";
inline constexpr const char* kW3TrioDWeary = "Not again...\nI'm so tired.";

// ---------------------------------------------------------------- amulet approach

inline constexpr std::array<const char*, 3> kW3AmuletLone = {
    "An amulet of Orvane!\nI'll break it.",
    "Aaah! A cursed thing!\nIt must be destroyed!",
    "Ugh, that thing gives me the creeps. I hate it.",
};
inline constexpr const char* kW3AmuletPair1 = "Whoa!\nLook what I found!";
inline constexpr const char* kW3AmuletPair2 = "Help me break it. For {d}'s sake!";
inline constexpr const char* kW3AmuletTrio1 = "Will you look at that! What a find!";
inline constexpr const char* kW3AmuletTrio2 = "Why would anyone leave something like that here?";
inline constexpr const char* kW3AmuletTrio3 = "It's...\nbeautiful.";
inline constexpr const char* kW3AmuletTrio4 = "Beautiful and evil. Come on, let's break it up!";

// ---------------------------------------------------------------- amulet conclusion

inline constexpr const char* kW3AmuletLoneMourn1 = "No... not you too! Not like this!";
inline constexpr const char* kW3AmuletLoneMourn2 = "I'll finish the tour for you both. I have to see the rest.";
inline constexpr const char* kW3AmuletPairMourn1 = "No! He's down!";
inline constexpr const char* kW3AmuletPairMourn2 = "He's gone. That thing took him.";
inline constexpr const char* kW3AmuletPairMourn3 = "Then we go on. We explore for him.";

// ---------------------------------------------------------------- monster battle

inline constexpr std::array<script::Keyed, 3> kW3MonsterCry = {{
    {.curious = "Wh-what is that?!", .brave = "Th-th-that's not... real...?"},
    {.curious = "Aaah! A creature!", .coward = "Get it away from me!", .paranoid = "AAAAAAAAH!"},
    {.curious = "A real monster!\nFrom the legends!", .coward = "Oh, crap!"},
}};
inline constexpr const char* kW3MonsterTrio1 = "Ha! Did you see that?!";
inline constexpr const char* kW3MonsterTrio2 = "We nearly died!";
inline constexpr const char* kW3MonsterTrio3 = "But we didn't! Best tour ever. Onward, lads!";
inline constexpr const char* kW3MonsterPair1 = "That was a real monster!";
inline constexpr const char* kW3MonsterPair2 = "Y-yeah... real.";
inline constexpr const char* kW3MonsterPair3 = "It got {d}. Poor soul. Come on, keep moving.";
inline constexpr script::Keyed kW3MonsterLone{
    .curious = "What WAS that?",
    .brave = "What a rush!",
    .coward = "I want my mummy...",
    .paranoid = "We're all doomed...",
};

// ---------------------------------------------------------------- game over

inline constexpr std::array<const char*, 3> kW3GameOver = {
    "This room...\nit's in the book!",
    "Look! The coffin!",
    "No way...",
};

// ---------------------------------------------------------------- trap conclusion

inline constexpr script::Keyed kW3TrapExclaim{
    .curious = "Ngh...!",
    .brave = "I'm not done.\nI want to see more!",
    .coward = "EEEEEK!",
    .paranoid = "AAAAAAAH!",
};
inline constexpr const char* kW3TrapLoneMourn1 = "I'm... all alone now...";
inline constexpr const char* kW3TrapLoneMourn2 = "No. I came all this way. I'm going on.";
inline constexpr const char* kW3TrapPairMourn1 = "Argh...";
inline constexpr const char* kW3TrapPairMourn2 = "{d}! Oh no, {d}!";
inline constexpr const char* kW3TrapPairMourn3 = "He's gone... let's keep moving, or we're next.";
inline constexpr std::array<const char*, 7> kW3TrapLongTalk = {
    "All right...\nthat was my fault.",
    "Your fault? Explain. Now.",
    "I read a book about this castle. I knew it was dangerous.",
    "You kept that to yourself?!",
    "Because you'd never have come! And I'm not leaving now.",
    "You dragged us here! We nearly died!",
    "But we didn't. Stay close and we'll be fine. Trust me.",
};
inline constexpr std::array<const char*, 3> kW3TrapShortTalk = {
    "Ha! Is that all?",
    "Not again...",
    "Phew, still alive.",
};

// ================================================================ wave 4: the curious nobleman

// ---------------------------------------------------------------- intro

inline constexpr const char* kW4Arrived = "So, this is the place.";
inline constexpr const char* kW4WhatNext = "What now, boss?";
inline constexpr const char* kW4Missing =
    "I read of people going missing around this forest. I wager this place has to do with it.";
inline constexpr const char* kW4Offer = "Shall we servants\ngo in and look, boss?";
inline constexpr const char* kW4Myself = "No, I shall go in myself.\nThis place intrigues me.";
inline constexpr const char* kW4Vow = "It may be dangerous, but I will find\nout what became of those people.";
inline constexpr const char* kW4Final1 = "Follow me. Should I fall, keep exploring\nand report everything to my brother.";
inline constexpr const char* kW4Final2 = "Don't worry, boss.\nWe'll protect you!";

// ---------------------------------------------------------------- trap reaction, one visitor

// [0] the nobleman, [1] either servant.
inline constexpr std::array<LoneTrapLines, 2> kW4LoneTrap = {{
    {"Hmm?", "Damnation!", "Another trap.\nHow tedious.", "These bodies... the missing people!",
     "The door! I am trapped in here with them!", "How many bodies\nare there?!"},
    {"Wh-what's this\nthing here?", "G-got to be careful now...", "I'll make it up to you,\nmaster, I swear!",
     "Holy...!", "I won't end up\nlike those bodies!", "Damn it all!"},
}};

// ---------------------------------------------------------------- trap reaction, two visitors

inline constexpr const char* kW4PairASense = "I sense something bad.";
inline constexpr const char* kW4PairARight = "And of course I was right. I hate being right.";
inline constexpr const char* kW4PairAOrder = "Attack that thing!";
inline constexpr const char* kW4PairBCurse = "Damn it!";
inline constexpr const char* kW4PairCBodies = "Are these... the bodies of the missing people?";
inline constexpr const char* kW4PairCConfirm = "I'm afraid they are.";
inline constexpr const char* kW4PairCDoor = "The door is closing! We're shut in with them!";
inline constexpr const char* kW4PairCHit = "Hit it! Hit it before it gets us!";
inline constexpr const char* kW4PairDWarn = "Careful!";

// ---------------------------------------------------------------- trap reaction, all three

inline constexpr const char* kW4TrioADistract = "What a distracting object.";
inline constexpr const char* kW4TrioAAsk = "Shall we destroy it,\nmaster?";
inline constexpr const char* kW4TrioADoor = "Mind the door!\nIt's closing!";
inline constexpr const char* kW4TrioAOrder = "This place is mad!\nHit the heart of that thing!";
inline constexpr const char* kW4TrioBCare = "Another one.\nCareful, both of you.";
inline constexpr const char* kW4TrioCBodies = "Bodies... so this is where the missing people went.";
inline constexpr const char* kW4TrioCOrder = "{2}!\n{3}!\nDestroy its heart!";
inline constexpr const char* kW4TrioDBodies = "Just how many bodies\nare there in this place?";

// ---------------------------------------------------------------- trap conclusion

inline constexpr const char* kW4TrapExclaim = "F-f-focus...\nI must keep focus...";
inline constexpr const char* kW4TrapLoneMourn1 = "They're both dead...";
inline constexpr const char* kW4TrapLoneMourn2 = "No. I won't run away. Not now.";
inline constexpr const char* kW4TrapPairMourn1 = "Is he... gone?";
inline constexpr const char* kW4TrapPairMourn2 = "Looks like it.";
inline constexpr const char* kW4TrapPairMourn3 = "We must find who is to blame.\nCome, stay close to me.";
inline constexpr std::array<const char*, 4> kW4TrapLongTalk = {
    "So the missing people ended here... in these machines.",
    "What now, boss?\nShall we go home?",
    "Home? Never. I must find who set all this up.",
    "As you wish, boss.",
};
inline constexpr const char* kW4TrapShortTalk = "Keep up, you two. I am not done here.";

// ---------------------------------------------------------------- amulet approach

inline constexpr const char* kW4AmuletSoloNoble = "Good heavens!\nI must take this home and study it.";
inline constexpr const char* kW4AmuletSoloServant = "This thing must be worth a fortune. Out of work now... I could sell it.";
inline constexpr const char* kW4AmuletPair1 = "Is that...\na gemstone?";
inline constexpr const char* kW4AmuletPair2BossDead = "Let's take it home and show it to the boss's little brother.";
inline constexpr const char* kW4AmuletPair2 = "How interesting. I must take it home. Help me tear it down.";
inline constexpr const char* kW4AmuletTrio1 = "You two, look at this. It gives off a strange aura.";
inline constexpr const char* kW4AmuletTrio2 = "Yes, boss. I feel it too.";
inline constexpr const char* kW4AmuletTrio3 = "I must study it. Help me tear it down.";

// ---------------------------------------------------------------- amulet conclusion

inline constexpr const char* kW4AmuletLoneMourn1 = "Hey!! What's going on?!";
inline constexpr const char* kW4AmuletLoneMourn2 = "Damn it, he's gone! I must find who did this.";
inline constexpr const char* kW4AmuletPairMourn1 = "What was that?!";
inline constexpr const char* kW4AmuletPairMourn2 = "He-he's a goner!";
inline constexpr const char* kW4AmuletPairMourn3 = "Damn it! We must find who is responsible.";

// ---------------------------------------------------------------- monster battle

inline constexpr std::array<const char*, 3> kW4MonsterCry = {"Holy shit!", "Monster!", "Oh man..!"};
inline constexpr const char* kW4MonsterTrio1 = "That... was a monster!";
inline constexpr const char* kW4MonsterTrio2 = "Y-yes,Boss!";
inline constexpr const char* kW4MonsterTrio3 = "That creature must have killed many people. Come, we go on.";
inline constexpr const char* kW4MonsterPair1 = "C-c-can a monster\neven be real?";
inline constexpr const char* kW4MonsterPair2 = "I-it's dead now!";
inline constexpr const char* kW4MonsterPair3BossLost = "Damn it, we lost the boss! Come on, we have a promise to keep.";
inline constexpr const char* kW4MonsterPair3KeepGoing = "Let's keep going. Keep your focus.";
inline constexpr const char* kW4MonsterPair3Servant = "Damn it, he's dead. You served me well, {d}.";
inline constexpr script::Keyed kW4MonsterLone{
    .curious = "So the monster killed\nthe missing people...",
    .brave = "I'm not afraid!!",
};

// ---------------------------------------------------------------- game over

inline constexpr std::array<const char*, 3> kW4GameOver = {
    "Damn...\nwhat is this room?",
    "Careful Boss!",
    "A ritual room...?",
};

}  // namespace castle::level_1_lines
