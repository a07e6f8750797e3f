// The spells sound: a tap on a spell button clicks as every button does,
// and each cast plays its spell's own sound, once, however many it strikes.
// Level 1's first wave played by the real program, the family at the
// destruction amulet, heard through the runner's `sounds`.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/support/castle_process.h"

namespace castle::testing {
namespace {

using nlohmann::json;

struct SpellRow {
    int button;  // spell_button[k]: 1 Wrath, 2 Shock, 3 Paralyze
    const char* sound;
};

const SpellRow kSpells[] = {{1, "spell_wrath"}, {2, "spell_shock"}, {3, "spell_paralyze"}};

// The sounds of one `sounds` line, by name.
std::vector<std::string> heard(const json& line) {
    std::vector<std::string> out;
    for (const auto& e : line["sounds"]) out.push_back(e["sound"]);
    return out;
}

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST(SpellSounds, TheButtonsClickAndEachCastSoundsOnce) {
    // Blood for the three spells, one after another.
    const std::string progress = ::testing::TempDir() + "/spell_sounds" + std::to_string(getpid()) + ".json";
    std::ofstream(progress) << R"({"castle_blood_upgraded": true})";
    std::string script = R"(frames 3
tap amulet_button[1]
frames 1
tap room[4]
frames 1
tap amulet_button[2]
frames 1
tap room[8]
frames 1
tap amulet_button[3]
frames 1
tap room[14]
frames 1
tap amulet_next_button
frames 3
tap start_button
frames 45
tap skip_button
wait 5000
tap magic_button
wait 13000
sounds
)";
    // Each spell chosen, heard; then cast on the two at the amulet, heard.
    for (const SpellRow& row : kSpells)
        script += "tap spell_button[" + std::to_string(row.button) + "]\nframes 1\nsounds\ntap enemy[" +
                  std::to_string(row.button == 2 ? 2 : 1) + "]\nframes 1\nsounds\nwait 1000\nsounds\n";
    const RunResult r = run_castle("--level 1 --progress " + progress, script);
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<json> lines = json_lines(r.out);
    ASSERT_EQ(lines.size(), 1u + 3 * std::size(kSpells));
    for (size_t k = 0; k < std::size(kSpells); ++k) {
        SCOPED_TRACE(kSpells[k].sound);
        const std::vector<std::string> chosen = heard(lines[1 + 3 * k]), cast = heard(lines[2 + 3 * k]),
                                       after = heard(lines[3 + 3 * k]);
        EXPECT_EQ(count(chosen, "sfx3"), 1) << "the spell button did not click";
        EXPECT_EQ(count(chosen, kSpells[k].sound), 0);
        EXPECT_EQ(count(cast, kSpells[k].sound), 1) << "the cast made no sound of its own";
        EXPECT_EQ(count(after, kSpells[k].sound), 0) << "the spell sounded again";
        for (const SpellRow& other : kSpells) {
            if (other.sound == kSpells[k].sound) continue;
            EXPECT_EQ(count(cast, other.sound), 0) << other.sound;
        }
    }
}

}  // namespace
}  // namespace castle::testing
