// Wave 1, the filmmaker (visitor 1) and his two actors: the three-visitor
// family's scenes with this wave's lines, and the cries, the lone
// survivor's words as it walks on and its words after the monster keyed by
// its personality. Roles as the family casts them; "{r}" is role r's name.
#include "levels/level_2/level_2_handler_data.h"
#include "levels/level_2/level_2_lines.h"

namespace castle::level_2 {

namespace {

using namespace family;
namespace l = level_2_lines::w1;
TrioLines filming_lines() {
    TrioLines t;
    t.trap = {{
        {},
        // The actor alone.
        {l::kTrapActorFirst, 3500, 0},
        {l::kTrapActorLater, 3500, 0},
        {l::kTrapActorHarvest, 3500, 0},
        {l::kTrapActorHarvestDoor, 3500, kBubbleWrap},
        {l::kTrapActorLaterHarvest, 3500, 0},
        // The actress alone.
        {l::kTrapActressFirst, 3500, 0},
        {l::kTrapActressLater, 3500, 0},
        {l::kTrapActressHarvest, 3500, 0},
        {l::kTrapActressLaterHarvest, 3500, 0},
        // The filmmaker alone.
        {l::kTrapFilmmakerFirst, 3500, 0},
        {l::kTrapFilmmakerLater, 3500, 0},
        {l::kTrapFilmmakerHarvest, 3500, 0},
        {l::kTrapFilmmakerHarvestDoor, 3500, kBubbleWrap},
        {l::kTrapFilmmakerLaterHarvest, 3500, 0},
        // Two of them.
        {l::kTrapPairFirst, 3500, 0},
        {l::kTrapPairLater, 3500, 0},
        {l::kTrapPairHarvest, 3500, 0},
        {l::kTrapPairHarvestReply, 3500, kBubbleWrap},
        {l::kTrapPairLaterHarvest, 3500, 0},
        // All three.
        {l::kTrapTrioFirst, 3500, kBubbleWrap},
        {l::kTrapTrioLater, 3500, 0},
        {l::kTrapTrioHarvest, 3500, kBubbleWrap},
        {l::kTrapTrioHarvestReply, 3500, kBubbleWrap},
        {l::kTrapTrioLaterHarvest, 3500, 0},
    }};
    t.lament_1 = {l::kLament, 3500, 0};
    t.lament_2 = {l::kLamentOn, 3500, kBubbleWrap};
    t.mourn_1 = {l::kMourn, 3500, 0};
    t.mourn_2 = {l::kMournOn, 3500, kBubbleWrap};
    t.relief_1 = {l::kRelief, 3500, 0};
    t.relief_2 = {l::kReliefReply, 3500, kBubbleWrap};
    t.relief_later = {l::kReliefLater, 3500, 0};
    t.amulet = {l::kAmulet, 3500, kBubbleWrap};
    t.amulet_lament = {{l::kAmuletLament, 3500, kBubbleWrap}};
    for (const char* words : l::kAmuletMourning) t.amulet_mourning.push_back({words, 3500, kBubbleWrap});
    t.won_1 = {l::kWon, 2000, 0};
    t.won_2 = {l::kWonReply, 2000, 0};
    t.pair_walker = {l::kPairWalker, 3500, kBubbleWrap};
    t.pair_reply = {l::kPairReply, 3500, kBubbleWrap};
    t.shouts = {{{l::kGameOver[0], 1000, 0}, {l::kGameOver[1], 1000, 0}, {l::kGameOver[2], 1000, 0}}};
    return t;
}

TrioWaveData make_wave_1() {
    TrioWaveData w = trio_wave(filming_lines());
    // Each cries out and walks on in its own way.
    const std::array<const script::Keyed*, 3> cries = {&l::kCryFilmmaker, &l::kCryActor, &l::kCryActress};
    for (size_t i = 1; i <= 3; ++i) {
        w.monster_alarm.cry[i] = {keyed_by(*cries[i - 1], 1), 1400, 0};
        w.trap_conclusion.exclamation[i] = {line(1, keyed_by(l::kGoesOn, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
        w.monster_conclusion.lone_talk[i] = {line(1, keyed_by(l::kAloneAfterFight, 1), {.ms = 2000, .slot = 0, .wrap = 0})};
    }
    return w;
}

}  // namespace

const TrioWaveData& wave_1_data() {
    static const TrioWaveData d = make_wave_1();
    return d;
}

}  // namespace castle::level_2
