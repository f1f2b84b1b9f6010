// Checks the generated interface content with the engine's own readers where they exist: the
// bitmap fonts and their pages, the particle files (loaded and run by the engine's emitter), the
// sounds (decoded by SDL_mixer on the dummy driver), and the pixels of pictures whose shape a
// screen depends on.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string printableAscii() {
    std::string s;
    for (char c = 32; c < 127; ++c)
        s += c;
    return s;
}

struct FontCase {
    const char* file;
    std::string mustShow;  // every code point of this text needs a glyph
};

TEST(UiFontFiles, EveryFontParsesAndItsGlyphsAreWhiteInsideThePage) {
    const std::string prose = printableAscii() + "\u2018\u2019\u201C\u201D\u2013\u2014\u2026";
    const FontCase cases[] = {
        {"fonts/korinna-30.fnt", prose},
        {"fonts/korinna-46.fnt", prose},
        {"fonts/ubuntu-32-mono.fnt", prose},
        {"fonts/ubuntu-32-mono-nums.fnt", "02:00 -1+2.5/3%"},
        {"fonts/ubuntu-nums-100.fnt", "0123456789 4096 x2"},
        {"fonts/f120.fnt", "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const FontCase& fc : cases) {
        SCOPED_TRACE(fc.file);
        auto text = engine::FileUtils::getInstance()->getContents(fc.file, false);
        ASSERT_TRUE(text.has_value()) << "missing; is the asset root generated?";
        engine::BitmapFont font;
        ASSERT_TRUE(font.parse(*text, folderOf(fc.file)));
        ASSERT_EQ(font.pageCount(), 1u);
        EXPECT_GT(font.getLineHeight(), 0.0f);
        EXPECT_GT(font.getBase(), 0.0f);
        EXPECT_LE(font.getBase(), font.getLineHeight());

        engine::Image page;
        // The page name in the file is relative to the .fnt; the parser resolves it.
        ASSERT_TRUE(page.initWithImageFile(font.pageFile(0))) << page.getLastError();
        for (uint32_t cp : engine::decodeUtf8(fc.mustShow)) {
            const engine::BitmapGlyph* g = font.glyph(cp);
            ASSERT_NE(g, nullptr) << "no glyph for U+" << std::hex << cp;
            EXPECT_GE(g->rect.origin.x, 0);
            EXPECT_GE(g->rect.origin.y, 0);
            EXPECT_LE(g->rect.origin.x + g->rect.size.width, page.getWidth()) << cp;
            EXPECT_LE(g->rect.origin.y + g->rect.size.height, page.getHeight()) << cp;
            EXPECT_GT(g->xAdvance, 0) << cp;
        }
        // Glyphs carry coverage in alpha over white, so a label's colour tints them.
        const engine::BitmapGlyph* zero = font.glyph('0');
        ASSERT_NE(zero, nullptr);
        int inked = 0;
        for (int y = 0; y < static_cast<int>(zero->rect.size.height); ++y)
            for (int x = 0; x < static_cast<int>(zero->rect.size.width); ++x) {
                engine::Color4B p = page.getPixel(static_cast<int>(zero->rect.origin.x) + x,
                                                  static_cast<int>(zero->rect.origin.y) + y);
                if (p.a > 128) {
                    ++inked;
                    EXPECT_EQ(p.r, 255);
                    EXPECT_EQ(p.b, 255);
                }
            }
        EXPECT_GT(inked, 20) << "the glyph of '0' is blank in its page";
    }
}

struct TextFitCase {
    const char* font;
    const char* text;
    float lineWidth;  // as the screen sets it, in the label's own units
    float scale;
    float maxWidth, maxHeight;  // the room the screen leaves, in design points
};

// The help text is long: the text face must be narrow and set close enough that it stays
// between the help panel's title and its close button (the panel is 785 high around y 579).
TEST(UiFontFiles, TheScreensTextsFitTheRoomTheirLayoutsLeave) {
    const char* help =
        "The Hidden Objects game consists of 30 levels. Each level is represented on a game map "
        "as a bubble. The levels must be solved in a consecutive order (you cannot unlock Level "
        "2 until you solve Level 1 etc). There are also 3 mini games - each mini game will be "
        "unlocked once you complete 10, 20 and 30 levels/scenes.\n \n The game has 4 stages of "
        "difficulty (modes):\n \n Stage 1 - find 15 objects by pictures\n Stage 2 - find 15 "
        "objects by silhouettes\n Stage 3 - find 15 objects by text descriptions\n Stage 4 - "
        "flashlight mode - locate 15 objects in a dark room using a flashlight and text "
        "descriptions of these objects.\n \n The stage is locked until the previous stage is "
        "solved. You will get one gold star for finding objects using one game mode - get four "
        "stars by completing all stages/modes.\n \n Game Controls:\n Hint button - shows the "
        "location of one of the objects (takes 45 sec to reload after each use)\n Pinch out to "
        "zoom-in the picture, then hold your finger on a screen and move to scroll. Pinch in to "
        "return to the original view.\n To make the game more challenging go to Options and "
        "select Challenge Mode.\n \n Enjoy the Game!";
    const TextFitCase cases[] = {
        // Centred 20 above the panel's middle; the title sits 40 below its top and the close
        // button's top edge 91 above its bottom.
        {"fonts/korinna-30.fnt", help, 460, 0.65f, 300, 602},
        // A confirmation message above the "Ok" button of the settings plate.
        {"fonts/korinna-46.fnt", "Time's up! You found 15 items out of 15", 320, 1.0f, 330, 250},
        // The unlock announcement under the raised stage picker, lines unwrapped.
        {"fonts/korinna-46.fnt", "Congratulation!\nYou unlocked mini game\n\"True or False?\"", 0,
         0.9f, 580, 200},
        // The longest settings caption, right of its 60-wide box on a 560-wide plate.
        {"fonts/korinna-46.fnt", "Challenge Mode", 0, 0.8f, 330, 60},
    };
    for (const TextFitCase& c : cases) {
        SCOPED_TRACE(c.text);
        engine::BitmapLabel* label =
            engine::BitmapLabel::create(c.text, c.font, c.lineWidth, engine::TextAlignment::Center);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getContentSize().width * c.scale, c.maxWidth);
        EXPECT_LE(label->getContentSize().height * c.scale, c.maxHeight);
    }
}

struct ParticleCase {
    const char* file;
    bool endless;  // weather goes on; a burst stops and empties by itself
};

TEST(UiParticleFiles, EveryFileLoadsCleanlyAndBurstsEndWhileWeatherGoesOn) {
    const ParticleCase cases[] = {
        {"particles/circle.plist", false}, {"particles/magic.plist", false},
        {"particles/sun.plist", false},    {"particles/fail.plist", false},
        {"effects/snow.plist", true},      {"effects/rain.plist", true},
        {"effects/bulbs.plist", true},
    };
    for (const ParticleCase& pc : cases) {
        SCOPED_TRACE(pc.file);
        std::vector<std::string> warnings;
        engine::LogSink previous =
            engine::setLogSink([&](engine::LogLevel level, const std::string& line) {
                if (level >= engine::LogLevel::Warning)
                    warnings.push_back(line);
            });
        engine::ParticleSystem system;
        const bool loaded = system.initWithFile(pc.file);
        engine::setLogSink(previous);
        ASSERT_TRUE(loaded);
        // Out-of-range values and a missing texture are only warned about: both are faults.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        ASSERT_NE(system.getTexture(), nullptr);

        system.resetSystem();
        size_t most = 0;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            system.update(1.0f / 60);
            most = std::max(most, system.getParticleCount());
        }
        EXPECT_GE(most, 12u) << "too thin to be seen";
        if (pc.endless) {
            EXPECT_TRUE(system.isActive());
            EXPECT_GT(system.getParticleCount(), 12u);
        } else {
            EXPECT_FALSE(system.isActive());
            EXPECT_EQ(system.getParticleCount(), 0u) << "a burst must be over within 4 s";
        }
    }
}

class UiSoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound device on build machines: decode through the dummy driver unless told else.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Mix_QuerySpec(&frequency_, &format_, &channels_);
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
    // Seconds and peak (0..32767) of a decoded file; -1 seconds when it does not decode.
    std::pair<double, int> decode(const std::string& asset) {
        std::string path = engine::FileUtils::getInstance()->fullPath(asset);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return {-1, 0};
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t count = chunk->alen / sizeof(int16_t);
        int peak = 0;
        for (size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        double seconds = static_cast<double>(count) / (frequency_ * channels_);
        Mix_FreeChunk(chunk);
        return {seconds, peak};
    }
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
};

TEST_F(UiSoundFiles, EveryEffectDecodesShortAndAudibleAndTheMusicLastsAMinute) {
    ASSERT_EQ(format_, AUDIO_S16SYS);
    const char* effects[] = {"click",   "swoosh",   "failtouch", "goodtouch", "step", "gamewins",
                             "correct", "gameover", "welcome",   "tick",      "bulk"};
    for (const char* name : effects) {
        std::string file = std::string("sounds/") + name + ".mp3";
        SCOPED_TRACE(file);
        auto [seconds, peak] = decode(file);
        ASSERT_GT(seconds, 0.0) << Mix_GetError();
        EXPECT_LT(seconds, 3.5) << "an effect must stay short";
        EXPECT_GT(peak, 8000) << "nearly silent";
    }
    auto [seconds, peak] = decode("sounds/bg.mp3");
    EXPECT_GE(seconds, 60.0);
    EXPECT_GT(peak, 8000);
}

TEST(UiPictures, EveryInterfacePictureDecodesWithTheEngineReader) {
    const std::filesystem::path root = engine::FileUtils::getInstance()->getAssetRoot();
    int decoded = 0;
    for (const char* folder :
         {"logo", "menu", "dialogs", "game", "common", "effects", "particles", "map/extra"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ec)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".png" && ext != ".jpg")
                continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            engine::Image image;
            EXPECT_TRUE(image.initWithImageFile(relative))
                << relative << ": " << image.getLastError();
            ++decoded;
        }
        EXPECT_FALSE(ec) << folder << ": " << ec.message();
    }
    EXPECT_GT(decoded, 100) << "the interface folders are missing or nearly empty";
}

struct SizeCase {
    const char* file;
    int width, height;  // fixed by the screen that lays the picture out
};

struct AlphaProbe {
    const char* file;
    int x, y;  // from the top-left
    bool opaque;
    const char* why;
};

TEST(UiPictures, SizesAndShapesTheScreensDependOn) {
    const SizeCase sizes[] = {
        {"menu/bg.png", 600, 1024},
        {"menu/ftd_bg.png", 600, 1024},
        {"menu/pzl_bg.png", 600, 1024},
        {"menu/corner/pane.png", 213, 228},
        {"game/locker.png", 600, 1024},
        {"game/hexagon.png", 100, 86},
        {"game/hexagon_big.png", 180, 206},
        {"game/triangle1.png", 140, 137},
        {"game/triangle2.png", 140, 137},
        {"common/bg.jpg", 800, 1280},
        {"effects/lightning.png", 600, 1024},
        {"dialogs/v.png", 60, 60},
        {"dialogs/x.png", 60, 60},
        // The short stage-picker plate keeps the full one's canvas, so every place on it is the
        // same.
        {"dialogs/bg.png", 600, 520},
        {"dialogs/bg-short.png", 600, 520},
    };
    for (const SizeCase& s : sizes) {
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(s.file)) << s.file;
        EXPECT_EQ(image.getWidth(), s.width) << s.file;
        EXPECT_EQ(image.getHeight(), s.height) << s.file;
    }
    const AlphaProbe probes[] = {
        {"game/flashlight.png", 160, 160, false, "the light spot is clear"},
        {"game/flashlight.png", 1, 1, true, "its edge matches the dark layers around it"},
        {"game/flashlight.png", 318, 160, true, "its edge matches the dark layers around it"},
        {"map/minigame.png", 135, 212 - 86, false, "the icon behind shows through the window"},
        {"map/minigame.png", 135, 212 - 180, true, "the caption sits on the board"},
        {"map/link.png", 73, 73, false, "the picture behind shows through the window"},
        {"game/pipka-blue.png", 38, 38, false, "the pip is off-centre so rotation makes a ring"},
        {"game/pipka-blue.png", 38, 7, true, "the pip is off-centre so rotation makes a ring"},
        {"game/pipka-gray.png", 38, 7, true, "the pip is off-centre so rotation makes a ring"},
        {"effects/spider/0.png", 22, 219 - 18, true, "the spider hangs at the bottom"},
        {"effects/spider/0.png", 22, 10, true, "its thread runs to the top"},
        {"menu/corner/pane.png", 212, 1, true, "the pane fills the screen corner"},
        {"menu/corner/pane.png", 1, 226, false, "the pane is a quarter disc"},
        {"dialogs/bg.png", 300, 520 - 60, true, "the full plate holds the Next Level band"},
        {"dialogs/bg-short.png", 300, 520 - 60, false, "the short plate ends above that band"},
        {"dialogs/bg-short.png", 300, 520 - 130, true, "and holds the stage cards' buttons"},
    };
    for (const AlphaProbe& p : probes) {
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(p.file)) << p.file;
        uint8_t a = image.getPixel(p.x, p.y).a;
        if (p.opaque)
            EXPECT_GT(a, 100) << p.file << " (" << p.x << ", " << p.y << "): " << p.why;
        else
            EXPECT_LT(a, 20) << p.file << " (" << p.x << ", " << p.y << "): " << p.why;
    }
}

}  // namespace
