// The leader speaks romanised Mandarin: the window's speech font draws
// every letter of his lines, tone marks included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_12/level_12_lines.h"

#ifdef CASTLE_HAVE_WINDOW
#include <SDL_ttf.h>

#include "platform/sdl/window.h"
#endif

namespace level12_window_font_test {

// The code points of a UTF-8 text.
std::vector<uint32_t> code_points(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the sequence's length, and the mask below strips its length
        // bits. For the bytes C7 8E, n is 2, C7 & 1F leaves 7, and (7 << 6) | 0E gives U+01CE, an
        // a with a caron.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        // The bound on i + k keeps a sequence cut off at the end of the text from reading past it;
        // the outer loop then ends, since i has moved beyond the size.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

TEST(Level12LeaderFont, TheSpeechFontDrawsHisToneMarks) {
#ifndef CASTLE_HAVE_WINDOW
    GTEST_SKIP() << "no window in this build";
#else
    namespace l = castle::level_12_lines::w4;
    const std::string file = plat::font_file_for("Komika Text");
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
    ASSERT_NE(font, nullptr);
    // Guards against an empty pass: if the lines held only ASCII, the glyph checks below would
    // succeed without testing a single tone mark.
    bool beyond_ascii = false;
    for (const char* line : {l::kFitting, l::kComing, l::kWhichWay, l::kLastWords, l::kTrapGhost, l::kTrapCalm,
                             l::kHarvestIllusion, l::kHarvestCheer, l::kTrapNothing, l::kTrapName, l::kTrapCannotHurt,
                             l::kAmuletWhat, l::kAmuletDestroy, l::kMonster, l::kMonsterWhat, l::kMonsterWest,
                             l::kGameOver})
        for (uint32_t cp : code_points(line)) {
            // A line break is layout and needs no glyph.
            if (cp == '\n') continue;
            beyond_ascii = beyond_ascii || cp > 0x7F;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << line << ": U+" << std::hex << cp;
        }
    EXPECT_TRUE(beyond_ascii);
    // The font is closed while the library is still up, since TTF_Quit must come after it.
    TTF_CloseFont(font);
    TTF_Quit();
#endif
}

}  // namespace
