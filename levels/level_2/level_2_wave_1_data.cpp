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
constexpr double kW = 240;

TrioLines filming_lines() {
    TrioLines t;
    t.trap = {{
        {},
        // The actor alone.
        {l::kTrapActorFirst},
        {l::kTrapActorLater},
        {l::kTrapActorHarvest},
        {l::kTrapActorHarvestDoor, kW},
        {l::kTrapActorLaterHarvest},
        // The actress alone.
        {l::kTrapActressFirst},
        {l::kTrapActressLater},
        {l::kTrapActressHarvest},
        {l::kTrapActressLaterHarvest},
        // The filmmaker alone.
        {l::kTrapFilmmakerFirst},
        {l::kTrapFilmmakerLater},
        {l::kTrapFilmmakerHarvest},
        {l::kTrapFilmmakerHarvestDoor, kW},
        {l::kTrapFilmmakerLaterHarvest},
        // Two of them.
        {l::kTrapPairFirst},
        {l::kTrapPairLater},
        {l::kTrapPairHarvest},
        {l::kTrapPairHarvestReply, kW},
        {l::kTrapPairLaterHarvest},
        // All three.
        {l::kTrapTrioFirst, kW},
        {l::kTrapTrioLater},
        {l::kTrapTrioHarvest, kW},
        {l::kTrapTrioHarvestReply, kW},
        {l::kTrapTrioLaterHarvest},
    }};
    t.lament_1 = {l::kLament};
    t.lament_2 = {l::kLamentOn, kW};
    t.mourn_1 = {l::kMourn};
    t.mourn_2 = {l::kMournOn, kW};
    t.relief_1 = {l::kRelief};
    t.relief_2 = {l::kReliefReply, kW};
    t.relief_later = {l::kReliefLater};
    t.amulet = {l::kAmulet, kW};
    t.amulet_lament = {{l::kAmuletLament, kW}};
    for (const char* words : l::kAmuletMourning) t.amulet_mourning.push_back({words, kW});
    t.won_1 = {l::kWon};
    t.won_2 = {l::kWonReply};
    t.pair_walker = {l::kPairWalker, kW};
    t.pair_reply = {l::kPairReply, kW};
    t.shouts = {l::kGameOver[0], l::kGameOver[1], l::kGameOver[2]};
    return t;
}

TrioWaveData make_wave_1() {
    TrioWaveData w = trio_wave(filming_lines());
    // Each cries out and walks on in its own way.
    const std::array<const script::Keyed*, 3> cries = {&l::kCryFilmmaker, &l::kCryActor, &l::kCryActress};
    for (size_t i = 1; i <= 3; ++i) {
        w.monster_alarm.cry[i] = keyed_by(*cries[i - 1], 1);
        w.trap_conclusion.exclamation[i] = {line(1, keyed_by(l::kGoesOn, 1), 2000)};
        w.monster_conclusion.lone_talk[i] = {line(1, keyed_by(l::kAloneAfterFight, 1), 2000)};
    }
    return w;
}

}  // namespace

const TrioWaveData& wave_1_data() {
    static const TrioWaveData d = make_wave_1();
    return d;
}

}  // namespace castle::level_2
