/*
 * Turns a tap on a castle room into a placed amulet, a trap preview or a monster preview,
 * depending on the game phase. Each path first asks what the room already holds and, if it is
 * taken, records a refusal with words for the player. An amulet is entered in the game state's
 * room table at once, while a trap or monster stays pending and further taps move it. The first
 * preview of a trap or monster also has the build menu create its next button, and the amulets get
 * theirs when the third one stands.
 */
#include "shell/roomselector_check.h"

#include <array>
#include <string_view>

#include "shell/build_menu_creator.h"
#include "rules/call_probe.h"
#include "rules/display_specs.h"
#include "rules/castle_screen.h"

namespace castle {

namespace {

struct TrapRoom {
    TrapKind name;
    int frame;  // of the trap object sheet
};
// Build-menu order; gear of death and blood harvest swap frames.
constexpr std::array<TrapRoom, 10> kTrapKinds = {{{TrapKind::GasRoom, 1},
                                                  {TrapKind::KillerPendulum, 2},
                                                  {TrapKind::GearOfDeath, 10},
                                                  {TrapKind::DeathByWater, 4},
                                                  {TrapKind::NeedlesRain, 5},
                                                  {TrapKind::DeathSpike, 6},
                                                  {TrapKind::CrazyGasRoom, 7},
                                                  {TrapKind::HeatOfDemon, 8},
                                                  {TrapKind::DemonicHair, 9},
                                                  {TrapKind::BloodHarvest, 3}}};

// Searches by kind because the frame does not follow the row: GearOfDeath stands third but uses
// frame 10. A kind without a row gives null, and the trap preview dereferences the result, so
// every kind that can be pending needs a row.
const TrapRoom* trap_kind(TrapKind name) {
    for (const auto& k : kTrapKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// The upper bound is exclusive and moves with the castle's size: if the lord's room were 13, rooms
// 1 to 12 would count.
bool castle_room(int room) { return room >= 1 && room < screen::lord_room(gs().castle_size_upgraded); }

// What a room holds that keeps the pending thing out of it.
enum class Taken { nothing, no_room, lords_room, amulet, trap, monster };

// In the help strip's words; a room outside the castle takes no tap.
std::string_view words(Taken t) {
    switch (t) {
        case Taken::lords_room: return "The lord's room is his alone.";
        case Taken::amulet: return "That room holds an amulet.";
        case Taken::trap: return "That room holds a trap.";
        case Taken::monster: return "The monster guards that room.";
        // Both give an empty text, so a refused tap outside the castle still replaces the words of
        // an earlier refusal.
        case Taken::nothing:
        case Taken::no_room: break;
    }
    return {};
}

Taken held_in(int room) {
    // Must come before the range test, which also rejects the lord's room and would lose its own
    // message.
    if (room == screen::lord_room(gs().castle_size_upgraded)) return Taken::lords_room;
    // Keeps numbers outside the castle from being used as an index into the room table.
    if (!castle_room(room)) return Taken::no_room;
    if (const auto& held = gs().room_container[room]) return held->amulet() ? Taken::amulet : Taken::trap;
    return Taken::nothing;
}

// The monster stands where it was summoned: a trap built there would be
// drawn over it for the whole level.
Taken taken_for_trap(int room) {
    const Taken t = held_in(room);
    return t == Taken::nothing && gs().room_container_monster == room ? Taken::monster : t;
}

// The monster in an amulet's room would stand over the amulet and its bar:
// a room holds one thing, whatever the thing is.
Taken taken_for_monster(int room) { return held_in(room); }

// The bars and the amulet hits below reach the placed amulets through this.
[[maybe_unused]] const bool registered = [] {
    // Runs while the program's static objects are set up; the lambda puts off loading the module
    // until a placed amulet is first asked for.
    set_placed_amulets_loader([] { return plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule); });
    return true;
}();

}  // namespace

RoomselectorCheck::RoomselectorCheck() = default;

// Loaded on first use and then kept, so all placements talk to the same menu until the clean-up
// drops it.
std::shared_ptr<BuildMenuCreator> RoomselectorCheck::menu() {
    if (!menu_) menu_ = plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
    return menu_;
}

bool RoomselectorCheck::room_takes_amulet(int room) const { return held_in(room) == Taken::nothing; }

bool RoomselectorCheck::room_takes_trap(int room) const { return taken_for_trap(room) == Taken::nothing; }

bool RoomselectorCheck::room_takes_monster(int room) const { return taken_for_monster(room) == Taken::nothing; }

// Stores the reason together with the tap count and phase in which it arose, which ties it to one
// tap. It always returns false, so a placement can refuse and report the tap as not taken in one
// statement.
bool RoomselectorCheck::refuse(std::string_view why) {
    refusal_ = why;
    refused_tap_ = plat::taps_delivered();
    refused_in_ = gs().game_state;
    return false;
}

// Amulet and monster numbers use 0 for "none pending", while the trap is tested for presence. True
// means the tap was taken, even if it changed nothing; false means it was refused or nothing was
// being placed.
bool RoomselectorCheck::room_tapped(int room) {
    const Phase state = gs().game_state;
    if (const int k = amulet_being_placed(state)) return place_amulet(k, room);
    if (const auto trap = trap_being_placed(state)) return place_trap_preview(*trap, room);
    if (const int k = monster_being_placed(state)) return place_monster_preview(monster_of_number(k), room);
    return false;
}

bool RoomselectorCheck::place_amulet(int kind, int room) {
    // One amulet of each kind: a second attempt ends here without recording any refusal words.
    if (amulet[kind]) return false;
    if (const Taken t = held_in(room); t != Taken::nothing) return refuse(words(t));
    auto& s = gs();
    const std::string image = "assets/graphics/gameplay/amulet_" + to_string(amulet_of_number(kind)) + ".png";
    Ref a = plat::new_image(s.screenGroup, image, 45, 60);
    a->x = screen::stand_x(room);
    a->y = screen::floor_y(room) - 18;
    a->num = room;
    amulet[kind] = a;

    auto m = menu();
    m->amulet[kind] = a;
    Arr<Ref, 3>& looks = kind == 1 ? m->amulet_destruction : kind == 2 ? m->amulet_prosperity : m->amulet_madness;
    if (looks[1]) looks[1]->visible = false;
    if (looks[2]) looks[2]->visible = false;
    if (looks[3]) looks[3]->visible = true;

    // From here on the room counts as taken for amulets, traps and the monster alike.
    s.room_container[room] = amulet_of_number(kind);
    s.game_state = Phase::AmuletPlaced;
    // The next button comes once, when the third amulet stands.
    if (!amulet_next_button_made_ && amulet[1] && amulet[2] && amulet[3]) {
        amulet_next_button_made_ = true;
        probe_call(CallName::CreateAmuletNextButton);
        m->create_amulet_next_button();
    }
    return true;
}

bool RoomselectorCheck::place_trap_preview(TrapKind trap_name, int room) {
    auto& s = gs();
    auto& pending = s.trap_dummy;
    // Tapping the pending trap's own room again is accepted and leaves the preview as it is.
    if (pending.preview && pending.room == room) return true;
    if (const Taken t = taken_for_trap(room); t != Taken::nothing) return refuse(words(t));
    const double x = screen::stand_x(room), y = screen::floor_y(room) - 20;
    if (pending.preview) {
        // A further tap moves the pending trap.
        pending.preview->x = x;
        pending.preview->y = y;
        pending.trap_name = trap_name;
        pending.room = room;
        return true;
    }
    // Ten frames of 69 side by side make the sheet's width of 690, in a single row 84 high.
    const plat::SheetRef sheet =
        plat::make_sheet("assets/graphics/gameplay/trap_object_spritesheet.png", 69, 84, 10, 690, 84);
    Ref p = plat::new_sheet_image({}, sheet, trap_kind(trap_name)->frame, 69, 84);
    p->x = x;
    p->y = y;
    p->alpha = 0.6;
    pending.preview = p;
    pending.trap_name = trap_name;
    pending.room = room;
    // Reached only when the preview is first made, since moves return earlier; the button is
    // therefore not created again for each tap.
    probe_call(CallName::CreateTrapNextButton);
    menu()->create_trap_next_button();
    return true;
}

bool RoomselectorCheck::place_monster_preview(MonsterKind kind, int room) {
    // The monster's own room passes this test, because only the room table is consulted; the
    // repeated tap is then recognised below.
    if (const Taken t = taken_for_monster(room); t != Taken::nothing) return refuse(words(t));
    auto& s = gs();
    auto& m = s.monster;
    const double x = screen::stand_x(room), y = screen::floor_y(room) - 10;
    if (m.sprite) {
        if (s.room_container_monster == room) return true;
        m.sprite->x = x;
        m.sprite->y = y;
        if (m.marker2) {
            m.marker2->x = x;
            m.marker2->y = screen::floor_y(room) + 20;
        }
        s.room_container_monster = room;
        return true;
    }
    // The circle lies 30 below the sprite's position: with a floor at 200 it is set at 220 and the
    // monster at 190.
    Ref circle = plat::new_image(s.screenGroup, "assets/graphics/gameplay/summon_circle.png", 90, 30);
    circle->x = x;
    circle->y = screen::floor_y(room) + 20;
    circle->alpha = 0.7;

    // Twenty frames of 100 by 100 fill a 1000 by 200 sheet as two rows of ten.
    const plat::SheetRef sheet =
        plat::make_sheet("assets/graphics/gameplay/monster_spritesheets/" + to_string(kind) + ".png", 100, 100, 20, 1000, 200);
    Ref sprite = plat::new_sprite(s.screenGroup, sheet,
                                  {frame_run(to_string(Seq::Summoned), 1, 10, 1000, 1),
                                   frame_run(to_string(Seq::Standby), 11, 6, 900, 0)});
    sprite->set_sequence(to_string(Seq::Standby));
    sprite->play();
    sprite->x = x;
    sprite->y = y;
    sprite->alpha = 0.5;
    sprite->name = "monster";

    // Once the sprite is stored, later taps take the branch above that moves it instead of
    // building a second one.
    m.sprite = sprite;
    m.marker2 = circle;
    m.kind = kind;
    s.room_container_monster = room;
    probe_call(CallName::CreateSummonNextButton);
    menu()->create_summon_next_button();
    return true;
}

// Removes the amulets' pictures and lets go of the menu, which the next use would load again. The
// trap preview and the monster are held in the game state and are not touched here.
void RoomselectorCheck::memory_cleanup() {
    probe_call(CallName::RoomselectorMemoryCleanup);
    for (auto& a : amulet) plat::remove(a);
    menu_.reset();
}

}  // namespace castle
