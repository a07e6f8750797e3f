/*
 * Fills the visitors' slots in the game state and acts on them: a panel of figures, stress, and
 * walks toward a body or a door opener. create_enemy puts a new sprite in a slot, and
 * attach_stat_taps has to run after it for that sprite to answer taps. A tap passes through
 * stat_tap to enemy_stat, which builds the single panel; a tap on it, its timer, a later tap on a
 * visitor or memory_cleanup closes it. Visitors' walks are handed to the walks and groups code,
 * while the monster's is tweened here.
 */
#include "support/scenario_shared_library.h"

#include <algorithm>
#include <array>

#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "support/visitor_taps.h"

namespace castle {

namespace {

constexpr std::array<const char*, 12> kMaleNames = {"Arthur", "Bram",   "Cedric", "Dorian", "Edgar", "Felix",
                                                    "Gideon", "Hugo",   "Ivo",    "Jasper", "Lucan", "Milo"};
constexpr std::array<const char*, 12> kFemaleNames = {"Agnes", "Beatrix", "Clara", "Delia", "Edith", "Flora",
                                                      "Greta", "Helena",  "Iris",  "Judith", "Lena", "Mina"};

// A fright raises stress by the visitor's nerve.
double fright(const std::optional<Personality>& personality) {
    // An empty personality equals none of these, so a visitor without one gets the 5 of the last
    // line.
    if (personality == Personality::Coward) return 15;
    if (personality == Personality::Paranoid) return 12;
    if (personality == Personality::Curious) return 8;
    if (personality == Personality::Joker) return 6;
    return 5;  // "Brave"
}

// Rounds to a whole number first, so 37.5 health reads as 38 on the panel.
std::string num(double v) { return plat::format_number(plat::round_half_up(v)); }

}  // namespace

ScenarioSharedLibrary::ScenarioSharedLibrary() = default;

// ---------------------------------------------------------------- creation

std::string ScenarioSharedLibrary::draw_name(int index, Gender gender) const {
    // Only lower slots are looked at: for index 3, the names in slots 1 and 2 are out, and
    // whatever a higher slot still holds is ignored. Names therefore stay distinct when visitors
    // are created in rising order. With six slots at most five of the twelve names are taken, so
    // the list drawn from is not empty.
    const auto& names = gender == Gender::Female ? kFemaleNames : kMaleNames;
    std::vector<const char*> free;
    for (const char* n : names) {
        bool taken = false;
        for (int j = 1; j < index; ++j) taken = taken || gs().enemy_name[j] == std::string(n);
        if (!taken) free.push_back(n);
    }
    // The draw counts from 1, the vector from 0.
    return free[static_cast<size_t>(plat::random_int(static_cast<int>(free.size())) - 1)];
}

void ScenarioSharedLibrary::create_enemy(const NewVisitor& v) {
    auto& s = gs();
    const int index = v.index;
    const SheetOptions& o = v.sheet_options;
    // k counts from 1, as the draws do; past the end of the list it gives an empty string.
    const auto candidate = [](const std::vector<std::string>& words, int k) {
        return static_cast<size_t>(k) <= words.size() ? words[static_cast<size_t>(k - 1)] : std::string();
    };
    // At least 1, so that the draw below has a range even for an empty list, and at most 5: a
    // sixth entry is not drawn.
    const int pc = std::clamp(static_cast<int>(v.personalities.size()), 1, 5);
    const int sc = std::clamp(static_cast<int>(v.sheets.size()), 1, 5);

    // With a single sheet nothing is drawn and enemy_sprite_type is left as it was.
    int pick = 1;
    if (sc > 1) {
        pick = plat::random_int(sc);
        s.enemy_sprite_type[index] = pick;
    }
    const std::string path = "assets/graphics/gameplay/enemy_spritesheets/" + candidate(v.sheets, pick);
    auto sheet = plat::make_sheet(path, o.width, o.height, o.numFrames, o.sheetContentWidth, o.sheetContentHeight);

    // The slot's former sprite goes before its place is taken, or it would stay on the stage with
    // nothing in the slot pointing to it.
    plat::remove(s.enemy[index]);
    Ref sprite = plat::new_sprite(s.screenGroup, sheet, v.sequence_table);
    sprite->set_width(o.width);
    sprite->set_height(o.height);
    sprite->x = kEntryX;
    sprite->y = kGroundY + kEntryBelow;
    sprite->xscale = 1;
    sprite->num = index;
    sprite->name = "enemy[" + std::to_string(index) + "]";
    // Made standing: the poses of its visitor begin with this look.
    sprite->set_sequence(to_string(Seq::Standby));
    sprite->play();
    s.enemy[index] = sprite;

    // With no personalities pc is still 1, so trait is 1, more than the list's size of 0, and the
    // visitor gets none.
    const auto trait = static_cast<size_t>(plat::random_int(pc));
    s.enemy_personality[index] =
        trait <= v.personalities.size() ? Opt<Personality>(v.personalities[trait - 1]) : std::nullopt;
    s.enemy_name[index] = draw_name(index, v.gender);
    s.enemy_weapon_type[index] = weapon_kind(v.weapon);
    s.enemy_attack_sfx[index] = "attack_" + to_string(v.weapon);
}

// ---------------------------------------------------------------- statistics panel

namespace {

// Gives false either way, so the tap travels on to whatever lies beneath; that is why enemy_stat
// can be asked several times for one tap.
bool stat_tap(ScenarioSharedLibrary& lib, int k) {
    // While the player aims a spell, a tap on a visitor casts it instead.
    if (gs().enemy_tap_blocker[k]) return false;
    // The five slots besides k: for 3 they are 1, 2, 4, 5 and 6. k must be 1 to 6, since any other
    // number would leave six to fit into five places.
    std::array<int, 5> others{};
    int n = 0;
    for (int j = 1; j <= 6; ++j)
        if (j != k) others[static_cast<size_t>(n++)] = j;
    lib.enemy_stat(k, others);
    return false;
}

}  // namespace

// Looks the library up by its module name at each call, where the listeners of attach_stat_taps
// carry a weak handle.
bool enemy_stat_tap_handler(int k) {
    return stat_tap(*plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule), k);
}

// A sprite or an entry that is not drawn there takes no tap: it goes on to
// what lies under it.
void ScenarioSharedLibrary::attach_stat_taps(int k) {
    auto& s = gs();
    // Remembers which sprite and bar already have a listener. Calling again for the same ones adds
    // nothing, while a new sprite in the slot gets its own. The two are kept apart, so either may
    // appear later than the other.
    Attached& a = attached_[k];
    // The weak handle exists only if a shared_ptr owns the library; without one the taps would do
    // nothing.
    auto add = [k, self = weak_from_this()](const Ref& obj, bool (*reaches)(const plat::Event&)) {
        obj->on_tap([k, self, reaches](const plat::Event& e) {
            const auto lib = self.lock();
            return lib && reaches(e) && stat_tap(*lib, k);
        });
    };
    if (s.enemy[k] && !(a.sprite == s.enemy[k])) {
        add(s.enemy[k], &tap_reaches_sprite);
        a.sprite = s.enemy[k];
    }
    if (s.enemy_uibar[k] && !(a.bar == s.enemy_uibar[k])) {
        add(s.enemy_uibar[k], &tap_reaches_entry);
        a.bar = s.enemy_uibar[k];
    }
}

void ScenarioSharedLibrary::close_panel() {
    // The timer goes with its panel; left running, it would close the next one early.
    plat::cancel(panel_timer_);
    panel_timer_ = {};
    plat::remove(panel_);
    panel_visitor_ = 0;
}

void ScenarioSharedLibrary::memory_cleanup() { close_panel(); }

void ScenarioSharedLibrary::enemy_stat(int i, std::span<const int, 5> others) {
    auto& s = gs();
    // One tap asks every visitor under its point, the top-most first, and
    // may ask one twice (sprite and bar, or two listeners): one panel, the
    // top-most living visitor's, the one the player sees there and a spell
    // would strike, or a body's where it reaches no one living.
    const int64_t frame = plat::frame_count(), taps = plat::taps_delivered();
    // Within one tap, a living visitor's panel stays whoever is asked next, and a body's stays
    // against another body. Only a living visitor asked after a body gets past this and replaces
    // it.
    if (panel_ && panel_frame_ == frame && panel_taps_ == taps &&
        (panel_visitor_ == i || !is_dead(panel_visitor_) || is_dead(i)))
        return;
    // A later tap rebuilds the panel even for the same visitor, which brings its figures up to
    // date and starts its time afresh.
    close_panel();
    if (!s.enemy[i]) return;
    panel_ = plat::new_group();
    panel_visitor_ = i;
    panel_frame_ = frame;
    panel_taps_ = taps;
    const double x = layout::W / 2, y = layout::H / 2.6;
    Ref back = plat::new_rect(panel_, x, y, 340, 200);
    back->fill = {0.08, 0.05, 0.05};
    back->alpha = 0.9;
    auto text = [&](const std::string& t, double dy, double size) {
        Ref r = plat::new_text(panel_, t, x, y + dy, "Calisto MT", size);
        return r;
    };
    text(s.enemy_name[i].value_or("?") + " - " + to_string(s.enemy_personality[i], ""), -70, 26);
    // Health driven below zero by a last blow is shown as 0.
    text("HP " + num(std::max(0.0, s.enemy_currentHP[i].value_or(0))) + " / " +
             num(s.enemy_healthpointmax[i].value_or(0)),
         -32, 22);
    text("ATK " + num(s.enemy_ATK[i].value_or(0)) + "   Stress " + num(s.enemy_stress[i].value_or(0)) + " / " +
             num(kStressMax),
         0, 22);
    std::string party;
    for (int j : others) {
        // Only visitors of the same group are listed as company, the dead among them marked.
        if (j < 1 || j > 6 || !s.enemy[j] || groups::given_group(j) != groups::given_group(i)) continue;
        if (!party.empty()) party += ", ";
        party += s.enemy_name[j].value_or("?") + (is_dead(j) ? " (dead)" : "");
    }
    if (!party.empty()) text("With " + party, 40, 18);
    if (is_dead(i)) text(to_string(Status::Dead), 70, 22)->fill = {0.9, 0.1, 0.1};
    // A tap or a timer that outlives the library does nothing.
    const std::weak_ptr<ScenarioSharedLibrary> self = weak_from_this();
    // Returning true ends the tap here, so it does not also reach a visitor behind the panel and
    // open another.
    back->on_tap([self](const plat::Event&) {
        if (auto lib = self.lock()) lib->close_panel();
        return true;
    });
    panel_timer_ = plat::timer(kPanelMs, [self] {
        if (auto lib = self.lock()) lib->close_panel();
    });
}

// ---------------------------------------------------------------- stress

void ScenarioSharedLibrary::increase_stress_meter(int i) {
    auto& s = gs();
    if (is_dead(i)) return;
    // Stress not yet set counts as 0, and the sum stops at kStressMax: a coward at 20 goes to 35.
    s.enemy_stress[i] = std::min(kStressMax, s.enemy_stress[i].value_or(0) + fright(s.enemy_personality[i]));
}

void ScenarioSharedLibrary::stress_meter_event_set(int i, StressChange change) {
    auto& s = gs();
    if (is_dead(i)) return;
    const double now = s.enemy_stress[i].value_or(0);
    // Fixed steps, whatever the personality: a decrease from 4 stops at 0, and any other change
    // adds 15 up to kStressMax.
    s.enemy_stress[i] = change == StressChange::Decrease ? std::max(0.0, now - 10) : std::min(kStressMax, now + 15);
}

// ---------------------------------------------------------------- a fallen partner

void ScenarioSharedLibrary::move_toward_death_1_enemy(int alive, int dead, std::function<void()> then) {
    auto& s = gs();
    const Ref& a = s.enemy[alive];
    const Ref& d = s.enemy[dead];
    // Cleared first, so that without a walk it reads 0 and not the last walk's time; then is
    // called at once in that case.
    travTime = 0;
    if (!a || !d) {
        if (then) then();
        return;
    }
    const int f = d->x < a->x ? -1 : 1;
    // The walk ends at the body's near edge, not its middle. With the survivor at 300 and a body
    // from 180 to 220, he faces left and stops at 220.
    const plat::Bounds b = d->bounds();
    const double edge = f < 0 ? b.xMax : b.xMin;
    // Worked out from the same edge and speed as the walk below; change one and the other must
    // follow, or travTime no longer matches it.
    travTime = horizontal_distance(a, edge) / kPartnerSpeed;
    walks::walk({.who = alive,
                 .to = edge,
                 .speed = kPartnerSpeed,
                 .look = {.facing = f},
                 .follows = walks::Follows::by_clock,
                 .slot = alive},
                std::move(then));
}

// ---------------------------------------------------------------- back on the way

void ScenarioSharedLibrary::set_enemy_xscale() {
    // Both groups are handed back, but the second is told not to walk on.
    groups::hand_back(groups::members(1), 1);
    groups::hand_back(groups::members(2), 2, {.walks_on = false});
}

// This and the next two differ only in the length of the span, which the compiler checks against
// the name's count.
void ScenarioSharedLibrary::set_enemy_xscale_1_enemy(std::span<const int, 1> members, int g, groups::HandBack how) {
    groups::hand_back(members, g, how);
}
void ScenarioSharedLibrary::set_enemy_xscale_2_enemies(std::span<const int, 2> members, int g, groups::HandBack how) {
    groups::hand_back(members, g, how);
}
void ScenarioSharedLibrary::set_enemy_xscale_3_enemies(std::span<const int, 3> members, int g, groups::HandBack how) {
    groups::hand_back(members, g, how);
}

// ---------------------------------------------------------------- gathering

void ScenarioSharedLibrary::move_enemies_toward_door_opener(int i, int opener) {
    auto& s = gs();
    const Ref& v = s.enemy[i];
    const Ref& o = s.enemy[opener];
    if (!v || !o || is_dead(i) || i == opener) return;
    // He stops 28 short on the side he comes from, so he does not stand on the opener: from 250
    // toward one at 400 he goes to 372. From 390 he also goes to 372, which is why he faces the
    // target and not the opener.
    const double target = o->x + (v->x < o->x ? -28 : 28);
    walks::walk({.who = i,
                 .to = target,
                 .speed = kGatherSpeed,
                 .look = {.facing = target < v->x ? -1 : 1},
                 .end = walks::End::stands});
}

void ScenarioSharedLibrary::move_monster_toward_door_opener(int g) {
    auto& s = gs();
    const Ref& m = s.monster.sprite;
    // A group number outside 1 and 2 is brought to the nearer one; an opener outside 1 to 6 means
    // there is nobody to go to.
    const int opener = groups::door_opener(std::clamp(g, 1, 2));
    if (!m || opener < 1 || opener > 6 || !s.enemy[opener]) return;
    const Ref& o = s.enemy[opener];
    const double target = o->x + (m->x < o->x ? -45 : 45);
    // An earlier tween still running would pull the monster's x against the new one.
    plat::cancel_tweens(m);
    m->xscale = target < m->x ? -1 : 1;
    // A sheet may lack a walk or a standby; the monster then keeps the look it has and still
    // moves.
    if (has_sequence(m, Seq::Walk)) show_sequence(m, Seq::Walk);
    Ref monster = m;
    plat::tween(m, {.x = target, .time = horizontal_distance(m, target) / kMonsterSpeed, .on_complete = [monster] {
                        if (has_sequence(monster, Seq::Standby)) show_sequence(monster, Seq::Standby);
                    }});
}

// All crazy visitors go to the opener of group 1, whichever group they belong to; the opener
// himself, if crazy, is passed over by the call.
void ScenarioSharedLibrary::move_crazy_enemies_toward_door_opener() {
    auto& s = gs();
    const int opener = groups::door_opener(1);
    if (opener < 1 || opener > 6 || !s.enemy[opener]) return;
    for (int i = 1; i <= 6; ++i)
        if (s.enemy[i] && s.enemy_status[i] == Status::Crazy) move_enemies_toward_door_opener(i, opener);
}

}  // namespace castle
