// The pictures a level puts over a whole room: level 18's rubble after the
// bombing, the lord's room falling at a game over, the camera's flash, the
// curtain over the coffin. Each lies in its room's box, and those that show
// the room itself (the rubble, the fall, the flash) fill it; the rubble and
// the fall are pictures with nothing of the room behind showing through.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/castle_screen.h"
#include "shell/level_shared_library.h"
#include "support/trap_creation_and_collision.h"
#include "tests/support/case_name.h"
#include "tests/support/level18_fixture.h"

#ifdef CASTLE_HAVE_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace castle::testing {
namespace room_pictures_test {

// Each case drives the level 18 fixture until certain pictures are on the stage, and one
// parameterised test measures them against the box of their room. A case carries a function that
// takes the fixture, plays the scene and returns object and room pairs, so the test body knows
// nothing of how a picture came about. The castle's size must be set before the level is entered,
// which is why each of those functions starts with enter_castle. In builds with a window the image
// files of room-filling pictures are also read for see-through pixels.
class RoomPictures;

#ifdef CASTLE_HAVE_WINDOW
// The least alpha of any pixel of an image file.
int least_alpha(const std::string& path) {
    SDL_Surface* s = IMG_Load(plat::resource_path(path).c_str());
    // An unreadable file gives -1, which can never equal the 255 the test asks for, so it fails
    // there.
    if (!s) return -1;
    // RGBA32 is byte order on any machine, so alpha is the fourth byte of a pixel; rows are
    // stepped by pitch, which may be wider than 4 * w.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    int least = 255;
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x)
            least = std::min(least, static_cast<int>(static_cast<const Uint8*>(c->pixels)[y * c->pitch + x * 4 + 3]));
    SDL_FreeSurface(c);
    return least;
}
#endif

struct Picture {
    // May be null when the scene made no picture; the test checks it before reading bounds.
    Ref obj;
    int room;
};

struct PictureCase {
    std::string name;
    bool upgraded;  // the fifth floor built
    bool fills;     // it shows the whole room
    std::function<std::vector<Picture>(RoomPictures&)> make;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class RoomPictures : public Level18Test, public ::testing::WithParamInterface<PictureCase> {
public:
    void enter_castle() {
        gs().castle_size_upgraded = GetParam().upgraded;
        enter();
        // Entering must not have reset the size, or the rooms would be measured in the wrong
        // castle. A failure here returns from this function only; the test stops at its
        // HasFatalFailure check.
        ASSERT_EQ(gs().castle_size_upgraded, GetParam().upgraded);
    }
    // The last wave's intro skipped with a trap in `room`: the replay wrecks it.
    std::vector<Picture> wreck(int room) {
        enter_castle();
        build_trap(1, room, "gas_room");
        start_wave(4);
        run_ms(1400);
        tap_skip();
        EXPECT_TRUE(run_until([] { return released(); }, 5000));
        // An emptied trap slot shows that the bomb hit the room the picture is then measured
        // against.
        EXPECT_FALSE(gs().trap[1]) << "the bomb missed";
        return {{bombing().room_destroyed_by_bomb, room}};
    }
    std::vector<Picture> lords_room_falls() {
        enter_castle();
        release_held(4, 5);
        split_handlers(4).by_side[1].game_over();
        EXPECT_TRUE(run_until([] { return gs().game_state == Phase::GameOver; }, 3000));
        return {{scenario()->game_over_screen->gameover_room_sprite, screen::lord_room(gs().castle_size_upgraded)}};
    }
    std::vector<Picture> flashes() {
        enter_castle();
        std::vector<Picture> out;
        const auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
        for (int room = 1; room <= screen::room_count(gs().castle_size_upgraded); ++room) {
            traps->flash_room(room);
            // The flash is taken as the newest child of the group, so it must be read right after
            // flash_room, before anything else is added.
            out.push_back({Ref(gs().screenGroup->children().back()), room});
        }
        return out;
    }
    std::vector<Picture> curtain() {
        enter_castle();
        const int lord = screen::lord_room(gs().castle_size_upgraded);
        std::vector<Picture> out;
        // Found by image name over the whole stage; no match leaves the list empty, which the test
        // refuses.
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
            if (o.image.find("lord_room_mask") != std::string::npos) out.push_back({o.ref(), lord});
        });
        return out;
    }
};

std::vector<PictureCase> cases() {
    std::vector<PictureCase> out;
    // The lord's own room is left out, as the bound is exclusive.
    for (int room = 1; room < screen::lord_room(false); ++room)
        out.push_back({"wreck_four_floors_room_" + std::to_string(room), false, true,
                       [room](RoomPictures& t) { return t.wreck(room); }});
    for (int room : {20, 21})
        out.push_back({"wreck_five_floors_room_" + std::to_string(room), true, true,
                       [room](RoomPictures& t) { return t.wreck(room); }});
    for (bool upgraded : {false, true}) {
        const std::string floors = upgraded ? "_five_floors" : "_four_floors";
        out.push_back({"lords_room_falls" + floors, upgraded, true, [](RoomPictures& t) { return t.lords_room_falls(); }});
        out.push_back({"flash" + floors, upgraded, true, [](RoomPictures& t) { return t.flashes(); }});
        out.push_back({"curtain" + floors, upgraded, false, [](RoomPictures& t) { return t.curtain(); }});
    }
    return out;
}

TEST_P(RoomPictures, LieInTheirRoomsBox) {
    const PictureCase& c = GetParam();
    const std::vector<Picture> pictures = c.make(*this);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(pictures.empty());
    // With a left edge at 100, a filling picture must start between 99.99 and 100.01; one that
    // does not fill need only start at 99.99 or later.
    constexpr double kSlack = 0.01;
    for (const Picture& p : pictures) {
        ASSERT_TRUE(p.obj) << "room " << p.room << " has no picture";
        const plat::Bounds b = p.obj->bounds();
        const double left = layout::room_left(p.room), right = layout::room_right(p.room);
        const double top = screen::room_top(p.room), bottom = screen::room_bottom(p.room);
        const std::string at = "room " + std::to_string(p.room) + " is " + std::to_string(left) + ".." +
                               std::to_string(right) + " x " + std::to_string(top) + ".." + std::to_string(bottom) +
                               "; the picture " + std::to_string(b.xMin) + ".." + std::to_string(b.xMax) + " x " +
                               std::to_string(b.yMin) + ".." + std::to_string(b.yMax);
        EXPECT_GE(b.xMin, left - kSlack) << at;
        EXPECT_LE(b.xMax, right + kSlack) << at;
        EXPECT_GE(b.yMin, top - kSlack) << at;
        EXPECT_LE(b.yMax, bottom + kSlack) << at;
        // The curtain stops here: it has to stay inside the box but may be smaller and
        // see-through.
        if (!c.fills) continue;
        EXPECT_LE(b.xMin, left + kSlack) << at;
        EXPECT_GE(b.xMax, right - kSlack) << at;
        EXPECT_LE(b.yMin, top + kSlack) << at;
        EXPECT_GE(b.yMax, bottom - kSlack) << at;
#ifdef CASTLE_HAVE_WINDOW
        // A picture cut from a sheet is judged by the whole sheet, so one translucent pixel
        // anywhere in that file fails it. An object with no file has nothing to read and is passed
        // over.
        const std::string& file = p.obj->sheet ? p.obj->sheet->path : p.obj->image;
        if (!file.empty()) {
            EXPECT_EQ(least_alpha(file), 255) << file << " lets the room through";
        }
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoomSizedPicture, RoomPictures, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<PictureCase>& i) { return case_name_of(i.param.name); });

}  // namespace
}  // namespace castle::testing
