// The level checker against faults planted in a freshly generated level: each broken copy must
// be reported with the rule it breaks, and the untouched level with nothing.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tools/contentgen/common/Context.h"
#include "tools/contentgen/common/EmojiCatalogue.h"
#include "tools/contentgen/common/EmojiFont.h"
#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/levels/ItemPicker.h"
#include "tools/contentgen/levels/LevelBuilder.h"
#include "tools/contentgen/levels/LevelChecker.h"

namespace {

namespace fs = std::filesystem;
using contentgen::SupportKind;
// Builds one level from seed 5 once for the whole suite, in a temporary directory named after the
// process id, and runs the checker on it or on damaged copies. The large test plants one fault at
// a time in a copy's files, in a copy of the builder's facts, or in both, then looks for an
// expected piece of text among the findings. What the builder returned stays in built_, so that
// faults can be aimed at real items and their sizes. Once set up, the shared directory and built_
// are only read, which keeps the tests independent of their order.
constexpr int kLevel = 3;

// Reads in binary so that the bytes come back unchanged. A file that cannot be opened gives an
// empty string, and callers index straight into the lines, so the file must exist.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& file, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // checker opens the file. Truncation keeps no tail of a longer old text.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Splits at newlines. A final newline adds no empty entry, so "a\nb\n" gives two lines and
// pop_back() removes a real record; a blank line in the middle is kept as an entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    return out;
}

// Ends each line, the last one too, with a newline, which makes it the reverse of lines() for a
// text that ends in one.
std::string join(const std::vector<std::string>& ls) {
    std::string out;
    for (const std::string& l : ls) {
        out += l + "\n";
    }
    return out;
}

// One line of the item table without its scale, which the faults write back as 1.0.
struct Record {
    int id, x, y, layer;
};

Record parseRecord(const std::string& line) {
    Record r{};
    double scale = 0;
    // The columns are id, x, y, scale and layer. The scale must be read to reach the layer
    // although it is then dropped. Extraction stops at the first field that does not parse, and
    // those after it keep the zero from the initialiser.
    std::istringstream(line) >> r.id >> r.x >> r.y >> scale >> r.layer;
    return r;
}

class LevelCheckerTest : public ::testing::Test {
protected:
    // Runs once before the first test. A failed ASSERT leaves only this function, and built_ then
    // stays null.
    static void SetUpTestSuite() {
        fixture_ = new fs::path(fs::temp_directory_path() /
                                ("ironmeadow-checker-" + std::to_string(::getpid())));
        // Process ids are used again over time, so a directory left by an earlier run is removed
        // before anything is written.
        fs::remove_all(*fixture_);
        contentgen::Context ctx(*fixture_, 5);
        contentgen::EmojiFont font;
        contentgen::EmojiCatalogue catalogue;
        ASSERT_TRUE(font.open());
        ASSERT_TRUE(catalogue.load());
        contentgen::ItemPicker picker(font, catalogue);
        // The files go to the fixture directory through ctx, while the returned items and facts
        // stay in memory for the tests to use.
        built_ = new contentgen::BuiltLevel(contentgen::buildLevel(ctx, font, picker, kLevel));
    }
    static void TearDownTestSuite() {
        // The directory has to go before the pointer that holds its path. Deleting built_ is also
        // fine when set-up stopped early, since it is null then.
        fs::remove_all(*fixture_);
        delete fixture_;
        delete built_;
    }
    // The default limits, the same ones the similarity test at the end compares with.
    static contentgen::FairnessLimits limits() { return {}; }
    // A private copy of the fixture to break.
    fs::path copyFixture(const std::string& name) {
        // The copy lies beside the fixture, not inside it, so the recursive copy never walks into
        // its own output. For "stacked" the path is the fixture's with "-stacked" added.
        fs::path dir = fixture_->string() + "-" + name;
        fs::remove_all(dir);
        fs::copy(*fixture_, dir, fs::copy_options::recursive);
        // Remembered so that TearDown() removes it, which also happens when an ASSERT ends the
        // test early.
        copies_.push_back(dir);
        return dir;
    }
    void TearDown() override {
        for (const fs::path& p : copies_) {
            fs::remove_all(p);
        }
    }

    // Static because GoogleTest makes a new fixture object for each test, and the level is to be
    // generated once. copies_ is an ordinary member and so starts empty in each test.
    static fs::path* fixture_;
    static contentgen::BuiltLevel* built_;
    std::vector<fs::path> copies_;
};

fs::path* LevelCheckerTest::fixture_ = nullptr;
contentgen::BuiltLevel* LevelCheckerTest::built_ = nullptr;

TEST_F(LevelCheckerTest, TheGeneratedLevelHasNoFinding) {
    ASSERT_EQ(built_->items.size(), 50u);
    contentgen::LevelReport report =
        contentgen::checkLevel(*fixture_, kLevel, built_->facts, limits());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(report.findings.empty()) << report.findings.front();
    EXPECT_EQ(report.words.kinds, 50);
    EXPECT_LE(report.words.widestName, contentgen::kTextSlotWidth);
    EXPECT_LE(report.words.closestPanelPair, 0.85);
    EXPECT_GE(report.smallestSide, 36);
    EXPECT_GE(report.leastVisible, 0.70);
    EXPECT_LE(report.largestOverlap, 0.10);
    EXPECT_LE(report.closestSilhouette, 0.85);
    EXPECT_GT(report.layer0, 0);
    EXPECT_GT(report.layer1, 0);
    EXPECT_EQ(report.onSupport, 50);
    // Both ends matter: a cell with too few objects is as much a fault as a crowded one. The fault
    // that pushes everything into the lower half brings this minimum down to 0.
    EXPECT_GE(report.cellMin, 2);
    EXPECT_LE(report.cellMax, 15);
    EXPECT_LE(report.worstInterface, 0.10);
    EXPECT_LE(report.flat, 0.15);
    // The value is a share between 0 and 1, as the fault that sets 0.03 and expects "3.0%" shows.
    // Here no tolerance is given.
    EXPECT_EQ(built_->facts.unpainted, 0) << "every pixel of the background is painted";
}

TEST_F(LevelCheckerTest, EveryPlantedFaultIsReportedByItsRule) {
    const std::string n = std::to_string(kLevel);
    // One row of the table. plant damages the files under the root it is given; alter changes a
    // copy of the builder's facts and may be left out, in which case it is null and the loop skips
    // it. A fault that exists only in the facts has an empty plant.
    struct Fault {
        const char* name;
        std::function<void(const fs::path&)> plant;
        std::string expected;  // part of the finding
        std::function<void(contentgen::LevelFacts&)> alter = nullptr;
    };
    // Moves item `index` of the table so that its top-left corner is at (x, y).
    auto move = [&](const fs::path& root, size_t index, int x, int y) {
        auto table = lines(readText(root / ("maps/" + n + ".dat")));
        Record r = parseRecord(table[index]);
        // Id and layer are written back as they were, so the position is the only thing that
        // changes. The index counts from 0, while the findings number items from 1.
        table[index] = std::to_string(r.id) + " " + std::to_string(x) + " " + std::to_string(y) +
                       " 1.0 " + std::to_string(r.layer);
        writeText(root / ("maps/" + n + ".dat"), join(table));
    };
    // An item resting on a support without depth (a shelf edge, a hook rail).
    size_t onEdge = 0;
    // Goes through all items without stopping, so the last one on a support of depth 0 is kept.
    // Index 0 remains if there is none.
    for (size_t i = 0; i < built_->facts.resting.size(); ++i) {
        const int support = built_->facts.resting[i].support;
        if (built_->facts.supports[static_cast<size_t>(support)].depth == 0) {
            onEdge = i;
        }
    }
    // An item resting on a floor band.
    size_t onFloor = 0;
    for (size_t i = 0; i < built_->facts.resting.size(); ++i) {
        const int support = built_->facts.resting[i].support;
        // A support of -1 means that the item rests on nothing. It has to be ruled out before the
        // cast, which would turn it into a huge index.
        if (support >= 0 &&
            built_->facts.supports[static_cast<size_t>(support)].kind == SupportKind::Floor) {
            onFloor = i;
        }
    }
    // Renames item `index` in the texts file.
    auto rename = [&](const fs::path& root, size_t index, const std::string& name) {
        auto texts = lines(readText(root / ("texts/" + n + ".txt")));
        // The number at the start of the line is the index plus one, so rename(root, 7, "Spider")
        // writes "8 Spider". The picture stays as it is: only the words change.
        texts[index] = std::to_string(index + 1) + " " + name;
        writeText(root / ("texts/" + n + ".txt"), join(texts));
    };
    // Pins the finding to the renamed item, so that the same complaint about another one does not
    // count. Index 7 would give " (#8)".
    const std::string onEdgeTag = " (#" + std::to_string(onEdge + 1) + ")";
    const std::string onFloorTag = " (#" + std::to_string(onFloor + 1) + ")";
    // The lambdas capture the locals above by reference and run inside this test, while those are
    // alive. Each row gets a fresh copy of the level, so rows do not build on each other and their
    // order is free.
    const Fault faults[] = {
        {"stacked",
         [&](const fs::path& root) {
             auto table = lines(readText(root / ("maps/" + n + ".dat")));
             Record first = parseRecord(table[0]);
             Record second = parseRecord(table[1]);
             // The second item drawn right over the first: same centre.
             const auto& a = built_->items[0];
             const auto& b = built_->items[1];
             // The table holds top-left corners, so half of each size is needed to line up the
             // centres. With the first item at x 100 and 80 wide and the second 60 wide, x is 100
             // + 40 - 30 = 110, and both centres lie at 140.
             int x = first.x + a.w / 2 - b.w / 2, y = first.y + a.h / 2 - b.h / 2;
             table[1] = "2 " + std::to_string(x) + " " + std::to_string(y) + " 1.0 " +
                        std::to_string(second.layer);
             writeText(root / ("maps/" + n + ".dat"), join(table));
         },
         "overlap"},
        {"covered",
         [&](const fs::path& root) {
             const contentgen::PlacedItem* hidden = nullptr;
             for (const auto& item : built_->items) {
                 if (item.layer == 0) {
                     hidden = &item;
                     break;
                 }
             }
             // Stops the lambda before the null pointer is used if no item lies in layer 0.
             ASSERT_NE(hidden, nullptr);
             const std::string file = (root / ("levels/" + n + "/foreground.png")).string();
             cairo_surface_t* fg = cairo_image_surface_create_from_png(file.c_str());
             cairo_t* cr = cairo_create(fg);
             // Opaque black over the upper half of the item's box. About half of the item can
             // still be seen, well under the 70% that the untouched level keeps for its least
             // visible item.
             cairo_rectangle(cr, hidden->x, hidden->y, hidden->w, hidden->h * 0.5);
             cairo_set_source_rgb(cr, 0, 0, 0);
             cairo_fill(cr);
             cairo_destroy(cr);
             // The picture is written back over the file it was read from, and the surface must
             // stay alive until that is done.
             ASSERT_TRUE(contentgen::writePngFile(fg, file));
             cairo_surface_destroy(fg);
         },
         "uncovered by the foreground"},
        {"missing-record",
         [&](const fs::path& root) {
             auto table = lines(readText(root / ("maps/" + n + ".dat")));
             // Taking the last record leaves the others in place and in order, so the count is
             // what is wrong.
             table.pop_back();
             writeText(root / ("maps/" + n + ".dat"), join(table));
         },
         "49 records instead of 50"},
        {"missing-text",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             texts.pop_back();
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "49 descriptions instead of 50"},
        {"empty-line",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             // Inserted at index 5, it becomes the sixth line counted from 1. It holds three
             // spaces, which shows that a line of blanks counts as empty.
             texts.insert(texts.begin() + 5, "   ");
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "empty line 6"},
        {"same-description",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             // Takes the first description without its number and puts the right number 2 in
             // front, so that the index rule has nothing to say and the repeated words are the
             // fault.
             texts[1] = "2 " + texts[0].substr(texts[0].find(' ') + 1);
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "two items are described as"},
        {"bad-index",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             // The substring starts at the space, not after it, so a line "3 Ball" becomes "4
             // Ball" and only the number is wrong.
             texts[2] = "4" + texts[2].substr(texts[2].find(' '));
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "line 3 starts with '4'"},
        {"short-description",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             // Two letters, one fewer than the three a description needs.
             texts[9] = "10 Ox";
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "short description on line 10"},
        {"in-the-panel-band",
         [&](const fs::path& root) {
             auto table = lines(readText(root / ("maps/" + n + ".dat")));
             Record r = parseRecord(table[3]);
             // y 1000 is still inside a picture 1024 pixels high, so this tests the tighter bound
             // for items and not the edge of the picture.
             table[3] = "4 " + std::to_string(r.x) + " 1000 1.0 " + std::to_string(r.layer);
             writeText(root / ("maps/" + n + ".dat"), join(table));
         },
         "y 1000 out of bounds"},
        {"tiny",
         [&](const fs::path& root) {
             // Fully painted, so its visible side is 20 pixels, against at least 36 for each item
             // of the untouched level.
             cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
             cairo_t* cr = cairo_create(s);
             cairo_set_source_rgb(cr, 1, 0, 0);
             cairo_paint(cr);
             cairo_destroy(cr);
             ASSERT_TRUE(contentgen::writePngFile(s, root / ("levels/" + n + "/05.png")));
             cairo_surface_destroy(s);
         },
         "suspiciously small 20x20 (#5)"},
        {"twin-silhouettes",
         [&](const fs::path& root) {
             // Items 1 and 40 now have the same picture. The overwrite option is needed because
             // 40.png exists, and copy_file would otherwise throw.
             fs::copy_file(root / ("levels/" + n + "/01.png"), root / ("levels/" + n + "/40.png"),
                           fs::copy_options::overwrite_existing);
         },
         "near-identical silhouettes"},
        {"twin-at-panel-size",
         [&](const fs::path& root) {
             // The same damage as in the row before. It has a row of its own because a row holds
             // one expected text, and this one belongs to the comparison at the panel's size.
             fs::copy_file(root / ("levels/" + n + "/01.png"), root / ("levels/" + n + "/40.png"),
                           fs::copy_options::overwrite_existing);
         },
         "mistakable at the panel's size: 100% of their silhouettes overlap (#1, #40)"},
        {"one-kind",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             // Two different words on purpose: the descriptions do not repeat, so it is the shared
             // kind that must be noticed.
             texts[1] = "2 Taxi";
             texts[2] = "3 Car";
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "'Taxi' and 'Car' are both a kind of 'car' (#2, #3)"},
        {"raw-name",
         [&](const fs::path& root) {
             auto texts = lines(readText(root / ("texts/" + n + ".txt")));
             texts[3] = "4 Oncoming taxi";
             writeText(root / ("texts/" + n + ".txt"), join(texts));
         },
         "'Oncoming taxi' is not in the reviewed name table (#4)"},
        {"floating",
         [&](const fs::path& root) {
             const auto& item = built_->items[onEdge];
             // Lifts the item 40 pixels off its support. One without depth is chosen because an
             // item on a deep band might still be standing on it after such a move.
             move(root, onEdge, item.x, item.y - 40);
         },
         "floats: no support under it"},
        {"wrong-kind-of-support", [](const fs::path&) {}, "kind of support that does not suit it",
         [](contentgen::LevelFacts& facts) { facts.resting[4].suits = 0; }},
        {"unpainted", [](const fs::path&) {}, "3.0% of the background is left unpainted",
         [](contentgen::LevelFacts& facts) { facts.unpainted = 0.03; }},
        {"no-support", [](const fs::path&) {}, "rests on no support (#8)",
         [](contentgen::LevelFacts& facts) { facts.resting[7].support = -1; }},
        // The attic's spider drops on its thread: a spider to find there would be taken for it.
        {"like-the-animation", [&](const fs::path& root) { rename(root, 7, "Spider"); },
         "'Spider' could be taken for the level's animation"},
        // The attic is a home, not a savannah.
        {"does-not-belong", [&](const fs::path& root) { rename(root, 5, "Lion"); },
         "does not belong in the scene (#6)"},
        // A chair belongs in the attic, but stands on the floor, never on a shelf or a hook.
        {"too-big-for-its-support", [&](const fs::path& root) { rename(root, onEdge, "Chair"); },
         "too big in life for a support of its kind" + onEdgeTag},
        // An elephant at the size of a cup reads as a toy unless it is far off.
        {"huge-near-by", [&](const fs::path& root) { rename(root, onFloor, "Elephant"); },
         "huge in life and not far off" + onFloorTag,
         [&](contentgen::LevelFacts& facts) {
             // The support becomes ground, and the item's mask gains the matching bit below, so
             // that the complaint is about the elephant's size and not about an unsuitable kind of
             // support. Other items on the same support may gain findings too, which does not
             // matter to a search for one text.
             facts.supports[static_cast<size_t>(facts.resting[onFloor].support)].kind =
                 SupportKind::Ground;
             facts.resting[onFloor].suits |= contentgen::supportBit(SupportKind::Ground);
         }},
        {"heaped",
         [&](const fs::path& root) {
             // Six objects' centres within a circle 100 pixels across, in the middle.
             for (size_t i = 0; i < 6; ++i) {
                 const auto& item = built_->items[i];
                 // Steps of 60 degrees spread the six centres evenly on a circle of radius 45
                 // around (300, 450).
                 const double a = static_cast<double>(i) * M_PI / 3;
                 // Half of the size is taken off because the table wants the corner. Item 0 has
                 // its centre at x 345, so with a width of 60 it is written at x 315. Dropping the
                 // fraction shifts it by less than a pixel.
                 move(root, i, static_cast<int>(300 + 45 * std::cos(a) - item.w / 2.0),
                      static_cast<int>(450 + 45 * std::sin(a) - item.h / 2.0));
             }
         },
         "object centres within one circle 120 pixels across"},
        {"under-the-clock", [&](const fs::path& root) { move(root, 0, 270, 4); },
         "under the clock (#1)"},
        {"under-the-spider", [&](const fs::path& root) { move(root, 2, 4, 20); },
         "under the spider at x 20 (#3)"},
        {"under-the-hint-button",
         [&](const fs::path& root) {
             // As low as the item table lets an item lie.
             const auto& item = built_->items[1];
             // The right edge of the item meets the right edge of the 600 pixel wide picture. An
             // item 100 pixels high is placed at y 934 - 55 = 879.
             move(root, 1, 600 - item.w, static_cast<int>(934 - 0.55 * item.h));
         },
         "under the hint button (#2)"},
        {"all-in-the-lower-half",
         [&](const fs::path& root) {
             for (size_t i = 0; i < built_->items.size(); ++i) {
                 const auto& item = built_->items[i];
                 // Items above y 640 are brought down to it and lower ones stay, so the upper grid
                 // cells are left without objects and the smallest count is 0.
                 move(root, i, item.x, std::max(item.y, 640));
             }
         },
         "objects per grid cell range from 0"},
        {"flat-background",
         [&](const fs::path& root) {
             // A plain sky gradient over the top half of the picture.
             const std::string file = (root / ("levels/" + n + "/background.jpg")).string();
             cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 1024);
             cairo_t* cr = cairo_create(s);
             // The colour changes very slowly: red goes from 0.3 to 0.8 over 1024 rows, about an
             // eighth of one 8-bit step per row, so neighbouring pixels hardly differ.
             cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1024);
             cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.5, 0.9);
             cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.9, 1.0);
             cairo_set_source(cr, p);
             cairo_paint(cr);
             cairo_pattern_destroy(p);
             cairo_destroy(cr);
             ASSERT_TRUE(contentgen::writeJpegFile(s, file));
             cairo_surface_destroy(s);
         },
         "of the picture is flat and empty"},
        {"wrong-background-size",
         [&](const fs::path& root) {
             // Nothing is drawn, since a new image surface starts out black and only the height of
             // 1000 instead of 1024 counts here.
             cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 1000);
             ASSERT_TRUE(contentgen::writeJpegFile(s, root / ("levels/" + n + "/background.jpg")));
             cairo_surface_destroy(s);
         },
         "background is 600x1000"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The name of the fault becomes part of a directory name, so it has to be usable as one.
        const fs::path root = copyFixture(fault.name);
        // An ASSERT that fails inside plant returns from the lambda only. The test is marked as
        // failed, but the check below still runs.
        fault.plant(root);
        // Copied for each fault, so that what alter changes does not reach the next row or the
        // other tests.
        contentgen::LevelFacts facts = built_->facts;
        if (fault.alter) {
            fault.alter(facts);
        }
        contentgen::LevelReport report = contentgen::checkLevel(root, kLevel, facts, limits());
        bool reported = false;
        for (const std::string& f : report.findings) {
            // One matching finding is enough. Further ones are allowed because a single fault can
            // break several rules, as heaped objects may also overlap.
            reported = reported || f.find(fault.expected) != std::string::npos;
        }
        EXPECT_TRUE(reported) << "expected a finding with '" << fault.expected << "', got "
                              << report.findings.size() << " findings";
    }
}

TEST_F(LevelCheckerTest, ADecoyThatRepeatsAnItemIsReported) {
    contentgen::LevelFacts facts = built_->facts;
    // Only the facts are changed, so the shared directory can be checked without a copy.
    facts.decoyNames.push_back(built_->items[12].description);
    contentgen::LevelReport report = contentgen::checkLevel(*fixture_, kLevel, facts, limits());
    // Exactly one finding shows that the decoy sets off no other rule, and the ASSERT also guards
    // the access to the first element below.
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_NE(report.findings[0].find("decoy repeats the item '" + built_->items[12].description),
              std::string::npos);
}

TEST_F(LevelCheckerTest, AScenePaintedTwiceIsReportedAsAlikeAndAnotherSceneIsNot) {
    // Level 3's painter once more with another seed, standing in as level 4, and level 7's
    // scene beside them.
    const fs::path root = copyFixture("alike");
    {
        // Generated inside the copy, so TearDown() removes it together with the rest. Seed 6
        // differs from the fixture's 5, which makes the second picture of level 3 a different
        // painting of the same scene.
        contentgen::Context ctx(root / "other", 6);
        ctx.setLevels({3, 7});
        contentgen::EmojiFont font;
        contentgen::EmojiCatalogue catalogue;
        ASSERT_TRUE(font.open());
        ASSERT_TRUE(catalogue.load());
        contentgen::ItemPicker picker(font, catalogue);
        // The returned levels are not needed, only the backgrounds written to disk.
        contentgen::buildLevel(ctx, font, picker, 3);
        contentgen::buildLevel(ctx, font, picker, 7);
    }
    // copy_file does not create missing directories, so these must exist first. They receive
    // nothing but a background, which is what the comparison uses.
    fs::create_directories(root / "levels/4");
    fs::create_directories(root / "levels/7");
    fs::copy_file(root / "other/levels/3/background.jpg", root / "levels/4/background.jpg");
    fs::copy_file(root / "other/levels/7/background.jpg", root / "levels/7/background.jpg");
    // The reports start out empty except for their level numbers, so whatever is found in them
    // afterwards comes from checkDistinctScenes().
    std::vector<contentgen::LevelReport> reports(3);
    reports[0].level = 3;
    reports[1].level = 4;
    reports[2].level = 7;
    contentgen::checkDistinctScenes(root, reports);
    // A pair that looks alike is reported once, on the later level, so level 3 stays without a
    // finding.
    EXPECT_TRUE(reports[0].findings.empty());
    ASSERT_EQ(reports[1].findings.size(), 1u);
    EXPECT_NE(reports[1].findings[0].find("alike level 3's"), std::string::npos)
        << reports[1].findings[0];
    EXPECT_EQ(reports[1].similarTo, 3);
    EXPECT_GT(reports[1].similarity, contentgen::FairnessLimits{}.maxSimilarity);
    EXPECT_TRUE(reports[2].findings.empty()) << reports[2].findings.front();
    EXPECT_LT(reports[2].similarity, contentgen::FairnessLimits{}.maxSimilarity);
}

}  // namespace
