#include "levels/common/wave_setup.h"

#include <algorithm>
#include <array>
#include <memory>

#include "combat/caster_spells.h"
#include "combat/sequence_data.h"
#include "levels/common/intro_end.h"
#include "levels/common/wave_scope.h"
#include "rules/castle_layout.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "support/level_controller_shared_library.h"

namespace castle {

namespace {

const std::vector<plat::Sequence>& table_of(char which) {
    auto data = plat::load_module<SequenceData>(SequenceData::kModule);
    if (which == 'b') return data->type_b_sequenceData;
    if (which == 'c') return data->type_c_sequenceData;
    return data->type_a_sequenceData;
}

std::string at(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); }

struct Intro : std::enable_shared_from_this<Intro> {
    int n = 0;
    int last = 0;  // the last to walk in: visitor n, or the last walker
    script::Steps dialogue, climbs, final_lines;
    Seq first_sequence = Seq::Standby;
    bool first_plays = true;
    bool all_like_first = false;
    bool harvest_at_climb = false;
    bool in_room_at_climb = false;
    std::vector<int> facing_left;
    std::optional<SplitIntroEnd> split;

    void arrived(int i) {
        if (i == 1) {
            poses().show(1, first_sequence, first_plays);
            set_facing(1, -1);
        } else if (all_like_first) {
            poses().show(i, first_sequence, first_plays);
        } else {
            poses().show(i, Seq::Standby);
            for (int k : facing_left)
                if (k == i) set_facing(i, -1);
        }
        if (i == last) {
            auto self = shared_from_this();
            script::Steps chain = dialogue;
            if (climbs.empty()) {
                for (int k = 1; k <= n; ++k) {
                    chain.push_back(climb(k));
                    chain.push_back(fade_in_bars({k}));
                }
            } else {
                chain.insert(chain.end(), climbs.begin(), climbs.end());
            }
            script::run(chain, [self] { self->end_stage_1(); });
        }
    }

    void end_stage_1() {
        if (split) {
            const SplitIntroEnd end = *split;
            split_intro_climbed(end);
            poses().show(n, Seq::Standby);
            script::run(final_lines, [end] { split_intro_hand_over(end, HandOverBy::intro); });
            return;
        }
        const int count = n;
        if (in_room_at_climb) {
            intro_in_room(n);
            intro_end_stage_1(n);
            poses().show(n, Seq::Standby);
            script::run(final_lines, [count] { intro_let_go(count); });
            return;
        }
        intro_end_stage_1(n);
        poses().show(n, Seq::Standby);
        if (harvest_at_climb) gs().blood_harvest_start = true;
        script::run(final_lines, [count] { intro_end_stage_2(count, HandOverBy::intro); });
    }
};

}  // namespace

script::Step climb(int who) {
    return [who](const script::Next& next) {
        const Ref o = gs().enemy[who];
        if (!o) {
            next();
            return;
        }
        // One fallen below the entry stays there; the climb's time still
        // passes, for those who climb after him, in his slot, which a skip
        // of the intro cuts short as it cuts the climb.
        if (is_dead(who)) {
            gs().enemy_timer[who] = plat::timer(kClimbMs, next);
            return;
        }
        // Up the entry's stairs onto the ground floor: a climb, not a walk.
        plat::tween(o, {.y = kGroundY,
                        .time = kClimbMs,
                        .on_start = [who] { poses().show(who, Seq::Up); },
                        .on_complete = [who, next] {
                            poses().show(who, Seq::Standby);
                            next();
                        }});
    };
}

namespace {

script::Step fade_in(script::Who who, bool magic) {
    return script::act([who, magic] {
        auto& s = gs();
        for (int i : who)
            for (Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i], &s.enemy_magicbar_frame[i],
                             &s.enemy_magicbar[i]})
                if (*bar && (magic || bar == &s.enemy_healthbar_frame[i] || bar == &s.enemy_healthbar[i]))
                    plat::tween(*bar, {.alpha = 1.0, .time = kBarFadeMs});
    });
}

}  // namespace

script::Step fade_in_bars(script::Who who) { return fade_in(std::move(who), true); }

script::Step fade_in_health_bars(script::Who who) { return fade_in(std::move(who), false); }

script::Steps climbs_of(int n) {
    using namespace script;
    Steps s;
    for (int i = 1; i <= std::min(n, 3); ++i) {
        s.push_back(climb(i));
        s.push_back(fade_in_bars({i}));
    }
    for (int i = 4; i <= n; ++i) {
        s.push_back(walk(i, at(layout::W / 2.2), {.speed = kIntroSpeed, .anim = Anim::walk}));
        s.push_back(climb(i));
        s.push_back(fade_in_bars({i}));
    }
    return s;
}


VisitorData own_sheet_visitor(const OwnSheet& v) {
    return {
        .sprite_name = v.kind,
        .gender = Gender::Male,
        .healthpointmax = v.hp,
        .ATK = v.atk,
        .personalities = kAllFive,
        .sheets = {v.sheet},
        .sequence_table = v.table,
        .weapon = v.weapon,
        .target_x = v.x,
        .sprite_type = 1,
    };
}

VisitorData caster(const Caster& c) {
    VisitorData v{
        .sprite_name = c.kind,
        .gender = Gender::Male,
        .healthpointmax = c.hp,
        .ATK = c.atk,
        .personalities = c.personalities,
        .sequence_table = 'c',
        .weapon = Weapon::Fist,
        .target_x = c.x,
        .sprite_type = c.sprite_type,
        .magicpointmax = c.mp,
        .skill_draw = {c.spell},
        .skill_damage = c.damage,
    };
    if (c.sheet) v.sheets = {c.sheet};
    return v;
}

void shuffle_in_place(std::vector<int>& list) {
    for (int i = static_cast<int>(list.size()); i >= 1; --i) {
        const int r = plat::random_int(i);
        std::swap(list[static_cast<size_t>(i - 1)], list[static_cast<size_t>(r - 1)]);
    }
}

namespace {

// Each visitor's statistics, reserves too: health, attack, what it carries,
// and a caster's magic with the spell drawn for it.
void give_statistics(const std::vector<VisitorData>& all, int counted) {
    auto& s = gs();
    for (int i = 1; i <= counted; ++i) {
        const VisitorData& v = all[static_cast<size_t>(i - 1)];
        s.enemy_healthpointmax[i] = v.healthpointmax;
        s.enemy_ATK[i] = v.ATK;
        s.enemy_gold[i] = 0.1 * s.base_gold;
        s.enemy_blood[i] = 30.0;
        if (v.magicpointmax > 0) {
            s.enemy_magicpointmax[i] = v.magicpointmax;
            s.enemy_skill_damage[i] = v.skill_damage;
        }
        if (!v.skill_draw.empty()) {
            const int draw = plat::random_int(static_cast<int>(v.skill_draw.size()));
            const int spell = v.skill_draw[static_cast<size_t>(draw - 1)];
            s.enemy_skill_type_num[i] = spell;
            s.enemy_skill_type[i] = caster_spell(spell)->word;
        }
    }
}

// Everyone comes in calm, and open to the player's spells as the wave (or
// the visitor's own) says.
void calm_and_open_to_spells(const WaveSetupData& config, const std::vector<VisitorData>& all) {
    auto& s = gs();
    for (int i = 1; i <= s.enemy_number; ++i) {
        s.enemy_status[i] = Status::Calm;
        s.enemy_stress[i] = 0.0;
        const auto& own = all[static_cast<size_t>(i - 1)].own_spells;
        const SpellSet& spells = own ? *own : config.spells;
        s.enemy_wrath_damage[i] = spells.wrath_damage;
        s.enemy_shock_damage[i] = spells.shock_damage;
        s.enemy_paralyzer_time[i] = spells.paralyzer_time;
        s.enemy_slash_chance[i] = spells.slash_chance;
    }
}

// The walkers-in form group 1, or the split's two groups, each opened by
// its first; reserves stand in no group and no room till they come in.
void form_groups(const WaveSetupData& config, int n, int counted) {
    auto& s = gs();
    groups::appoint_door_opener(1, 1);
    for (int i = 1; i <= n; ++i) groups::assign(i, 1);
    groups::count_living(1, n);
    if (config.split) {
        const SplitGroups m = split_groups(config.split->form);
        groups::count_living(1, m.first);
        groups::count_living(2, m.second);
        if (m.second) groups::appoint_door_opener(2, m.first + 1);
        for (int i = m.first + 1; i <= m.n(); ++i) groups::assign(i, 2);
        groups::stop_waiting_for_join();
    }
    for (int i = n + 1; i <= counted; ++i) {
        groups::assign(i, 0);
        s.enemy_room_pos[i].reset();
    }
    for (int i = 1; i <= counted; ++i) s.enemy_uibar[i] = {};
}

// The looks the set-up deals out: the letters in the order visitors take
// them, and the looks of a shuffle per kind by visitor index.
struct Wardrobe {
    std::vector<int> letters;
    std::array<const Look*, 7> dealt{};

    int letter_of(int i) const { return letters[static_cast<size_t>(i - 1) % letters.size()]; }

    // One set's looks shuffled and dealt to its visitors in order.
    void deal(const LookSet& set) {
        std::vector<int> order;
        for (int k = 1; k <= static_cast<int>(set.looks.size()); ++k) order.push_back(k);
        shuffle_in_place(order);
        for (size_t k = 0; k < set.who.size() && k < order.size(); ++k)
            dealt[static_cast<size_t>(set.who[k])] = &set.looks[static_cast<size_t>(order[k] - 1)];
    }
};

Wardrobe deal_looks(const WaveSetupData& config) {
    Wardrobe w;
    // As many letters as the first visitor with a choice has.
    for (const VisitorData& v : config.visitors)
        if (w.letters.empty() && v.sheets.size() > 1)
            for (int k = 1; k <= static_cast<int>(v.sheets.size()); ++k) w.letters.push_back(k);
    if (!config.looks.empty()) {
        w.letters.clear();
        for (int k = 1; k <= static_cast<int>(config.looks.size()); ++k) w.letters.push_back(k);
    }
    if (w.letters.empty()) w.letters = {1};
    if (config.sheets == SheetChoice::shuffled || !config.looks.empty()) shuffle_in_place(w.letters);

    for (const LookSet& set : config.look_sets)
        if (!set.drawn_as_made) w.deal(set);
    return w;
}

// What a visitor is made wearing: the sheets create_enemy draws among, and
// what the kill animations know it by (no kind: what the draw leaves).
struct Dress {
    Gender gender;
    std::vector<std::string> sheets;
    Weapon weapon;
    std::string sprite_name;
    Opt<int> sprite_type;
};

Dress wearing(const Look& look, const VisitorData& v) {
    return {.gender = look.gender,
            .sheets = {look.sheet},
            .weapon = look.weapon.value_or(v.weapon),
            .sprite_name = look.sprite_name,
            .sprite_type = look.sprite_type};
}

Dress dress_of(int i, const VisitorData& v, const WaveSetupData& config, const Wardrobe& w, bool walker) {
    if (const Look* look = w.dealt[static_cast<size_t>(i)]) {
        Dress d = wearing(*look, v);
        // A walker is no visitor: no kind of sheet.
        if (walker) d.sprite_type.reset();
        return d;
    }
    if (!config.looks.empty()) return wearing(config.looks[static_cast<size_t>(w.letter_of(i) - 1)], v);
    if (config.sheets == SheetChoice::by_create_enemy)
        return {.gender = v.gender,
                .sheets = v.sheets,
                .weapon = v.weapon,
                .sprite_name = v.sprite_name,
                .sprite_type = v.sheets.size() == 1 ? Opt<int>(1) : std::nullopt};
    const bool shuffled = config.sheets == SheetChoice::shuffled;
    const int letter = shuffled && v.sheets.size() > 1 ? w.letter_of(i) : 1;
    return {.gender = v.gender,
            .sheets = {at(v.sheets, static_cast<size_t>(letter - 1))},
            .weapon = v.weapon,
            .sprite_name = v.sprite_name,
            .sprite_type = !shuffled && v.sprite_type > 0 ? v.sprite_type : letter};
}

// Everyone of the intro made where the walk-in starts, walkers last.
void make_visitors(const WaveSetupData& config, const std::vector<VisitorData>& all, int counted) {
    auto& s = gs();
    Wardrobe wardrobe = deal_looks(config);
    auto visitors = plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    for (int i = 1; i <= static_cast<int>(all.size()); ++i) {
        for (const LookSet& set : config.look_sets)
            if (set.drawn_as_made && !set.who.empty() && set.who.front() == i) wardrobe.deal(set);
        const VisitorData& v = all[static_cast<size_t>(i - 1)];
        s.enemy_sprite_type[i].reset();
        const Dress d = dress_of(i, v, config, wardrobe, i > counted);
        visitors->create_enemy({.index = i,
                                .gender = d.gender,
                                .sheet_options = v.sheet_options ? *v.sheet_options : config.sheet_options,
                                .personalities = v.personalities,
                                .sheets = d.sheets,
                                .sequence_table = table_of(v.sequence_table),
                                .weapon = d.weapon});
        s.enemy_sprite_name[i] = d.sprite_name;
        if (d.sprite_type) s.enemy_sprite_type[i] = d.sprite_type;
    }
}

// The walk-in: one after another, 1000 ms apart, from 2000 ms on; the last
// to arrive starts the talk. Reserves stay out of sight.
void walk_in(const WaveSetupData& config, const std::vector<VisitorData>& all, int n, int counted) {
    auto& s = gs();
    const int made = static_cast<int>(all.size());
    auto intro = std::make_shared<Intro>();
    intro->n = n;
    intro->last = made > counted ? made : n;
    intro->dialogue = config.dialogue;
    intro->climbs = config.climbs;
    intro->final_lines = config.final_lines;
    intro->first_sequence = config.first_arrival_sequence;
    intro->first_plays = config.first_arrival_plays;
    intro->all_like_first = config.all_arrive_like_first;
    intro->harvest_at_climb = config.harvest_armed_at_climb;
    intro->in_room_at_climb = config.in_room_at_climb;
    intro->facing_left = config.arrive_facing_left;
    intro->split = config.split;
    for (int i = 1; i <= made; ++i) {
        if (i > n && i <= counted) {
            // Out of sight until the wave's own steps bring it in.
            s.enemy[i]->visible = false;
            continue;
        }
        walks::walk({.who = i,
                     .to = all[static_cast<size_t>(i - 1)].target_x,
                     .speed = config.walk_in_speed,
                     .delay = 1000.0 + 1000.0 * i,
                     .look = {.seq = config.walk_in_sequence}},
                    [intro, i] { intro->arrived(i); });
    }
}

}  // namespace

void run_wave_setup(const WaveSetupData& config) {
    begin_wave_scope();
    WaveScopeGuard in_wave;
    auto& s = gs();
    const int n = static_cast<int>(config.visitors.size());
    const int counted = n + static_cast<int>(config.reserves.size());
    std::vector<VisitorData> all = config.visitors;
    all.insert(all.end(), config.reserves.begin(), config.reserves.end());

    s.scenario = config.scenario;
    s.enemy_number = counted;
    // Nothing an earlier wave left counts in this one: its groups neither
    // walk nor stand apart, and no amulet has drawn them.
    groups::forget_amulet_draws();
    groups::reset_at_set_up();
    // Nor does anything the library's parts kept of it: fights, broken
    // amulets, casts, holds, falls.
    if (const auto lib = plat::loaded_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule))
        lib->new_wave();
    // A new wave: every amulet's record counts as present again.
    s.amulet_bounds_cleared.fill(false);

    give_statistics(all, counted);
    calm_and_open_to_spells(config, all);
    form_groups(config, n, counted);
    all.insert(all.end(), config.walkers.begin(), config.walkers.end());
    make_visitors(config, all, counted);
    walk_in(config, all, n, counted);
}

}  // namespace castle
