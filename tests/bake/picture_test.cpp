/*
 * Bakes small recipes in a temporary folder and compares the results with expected pictures,
 * counts and messages. The drawing cases go through expectPictures, which bakes one formula at a
 * time and reads the PNG back as rows of letters, so that a wrong cut, order or colour shows up as
 * text. The other cases either bake repeatedly in one Workshop, where the files left by an earlier
 * bake decide how much the next one does, or hand a faulty source to a new Workshop and look at
 * the message.
 */
#include <cairo.h>

#include <map>
#include <memory>

#include "workshop.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Rows = std::vector<std::string>;

std::string sheet(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>";
}

/// A flag of 4 x 2 pixels, red beside blue, whose lower left corner is the game's point (100, 200).
const std::string kFlag = sheet(R"(
    <style>.red { fill: #ff0000 } .green { fill: #00ff00 }</style>
    <g transform='translate(100 822)'>
      <g id='flag'><rect id='left' class='red' width='2' height='2'/><rect x='2' width='2' height='2' fill='#00f'/></g>
      <rect id='top' display='none' width='4' height='1' fill='#800000'/>
    </g>)");

/// A picture as one letter a pixel.
Rows pixels(const fs::path& file) {
    // The keys are alpha, red, green and blue from the highest byte down, and 0 is a wholly clear
    // pixel. A colour outside the table becomes '?', so a blurred or half covered edge fails the
    // comparison instead of passing for a near colour.
    static const std::map<uint32_t, char> kLetters = {{0, '.'},          {0xffff0000, 'R'},
                                                      {0xff800000, 'r'}, {0xff00ff00, 'G'},
                                                      {0xff008000, 'g'}, {0xff0000ff, 'B'}};
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // The pointer runs on from one row to the next without looking at the stride. That works
    // because cairo's four-byte pixels leave no padding at the end of a row.
    const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png.get()));
    Rows rows(cairo_image_surface_get_height(png.get()));
    for (std::string& row : rows) {
        for (int x = 0; x < cairo_image_surface_get_width(png.get()); ++x, ++pixel) {
            row += kLetters.contains(*pixel) ? kLetters.at(*pixel) : '?';
        }
    }
    return rows;
}

// The sheets are written once, while art.bake is replaced for each formula, so out.png has to be
// made anew each time. The helper tight takes away the margin of one clear pixel that a plain
// art#flag gets, which keeps the expected rows short.
void expectPictures(const std::map<std::string, Rows>& pictures) {
    const Workshop workshop;
    workshop.write("art.svg", kFlag);
    workshop.write("other.svg", sheet("<use id='borrowed' href='art.svg#flag'/>"));
    for (const auto& [formula, rows] : pictures) {
        workshop.write("art.bake", "let tight(picture) = {picture} | pad 0\nout.png = " + formula);
        workshop.bake();
        EXPECT_EQ(pixels(workshop.baked("out.png")), rows) << formula;
    }
}

TEST(PictureBaking, CutsAboutThePointWhereTheGamePutsThePicture) {
    // The canvas grows evenly about the point until it holds the drawing. The flag spans x 100 to
    // 104 and y 200 to 202, so about (103, 202) it needs 3 to the left and 2 downwards, which
    // gives 6 x 4 pixels with the flag at the lower left. The pivot is given in the sheet's
    // coordinates, y down: 102 822 is the middle of the flag's upper edge, so a size of 2 shows
    // one clear row above one row of flag.
    expectPictures({
        {"art#flag", {"......", ".RRBB.", ".RRBB.", "......"}},
        {"tight(art#flag) | at 100 200", {"....RRBB", "....RRBB", "........", "........"}},
        {"tight(art#flag) | at 103 202", {"......", "......", "RRBB..", "RRBB.."}},
        {"tight(art#flag) | at 98 198 | anchor 0 0", {"..RRBB", "..RRBB", "......", "......"}},
        {"art#flag | pivot 102 822 | size 2", {"..", "RB"}},
        {"tight(art#flag | mirror)", {"BBRR", "BBRR"}},
        {"tight(art#flag | rotate 90)", {"RR", "RR", "BB", "BB"}},
        {"tight(art#flag | fit 8)", {"RRRRBBBB", "RRRRBBBB", "RRRRBBBB", "RRRRBBBB"}},
    });
}

TEST(PictureBaking, StacksRecoloursAndMasks) {
    // The later picture of a sum lies on top, and a step after the sum works on the whole stack.
    // Dyeing carries shades along, so dark red turns dark green, while a swap changes the exact
    // colour alone. Swaps run from left to right: in the other order the blue half would turn red
    // and then green as well.
    expectPictures({
        {"tight(art#flag + art#top)", {"rrrr", "RRBB"}},
        {"tight(other#borrowed)", {"RRBB", "RRBB"}},
        {"tight(art#flag + art#top | dye #f00 #0f0)", {"gggg", "GGBB"}},
        {"tight(art#flag + art#top | swap #f00 #0f0)", {"rrrr", "GGBB"}},
        {"tight(art#flag | swap #f00 #0f0 | swap #00f #f00)", {"GGRR", "GGRR"}},
        {"tight(art#flag | style red green)", {"GGBB", "GGBB"}},
        {"tight(art#flag | hide left)", {"BB", "BB"}},
        {"tight(art#flag | silhouette #0f0)", {"GGGG", "GGGG"}},
        {"art#flag | inside art#top | at 102 201 | size 4 2", {"RRBB", "...."}},
        {"art#flag | outside art#top | at 102 201 | size 4 2", {"....", "RRBB"}},
    });
}

TEST(PictureBaking, RedoesOnlyWhatChanged) {
    const Workshop workshop;
    const auto draw = [&](const std::string& colour) {
        // The copy draws the dot through a link and the disc stands by itself, so a new colour for
        // the dot must reach two of the three pictures.
        workshop.write("art.svg", sheet("<rect id='dot' width='2' height='2' fill='" + colour +
                                        "'/><use id='copy' href='#dot'/><circle id='disc' r='3'/>"));
    };
    draw("#f00");
    workshop.write("art.bake", "for name in dot, copy, disc\n{name}.png = art#{name} | pad 0\nend");
    EXPECT_EQ(workshop.bake(), 3);
    // With nothing changed, the second bake has nothing to make.
    EXPECT_EQ(workshop.bake(), 0);

    draw("#00f");
    EXPECT_EQ(workshop.bake(), 2);
    EXPECT_EQ(pixels(workshop.baked("copy.png")), (Rows{"BB", "BB"}));

    // A missing output is made again although its sources are the same. A new version of the baker
    // makes all three again.
    fs::remove(workshop.baked("disc.png"));
    EXPECT_EQ(workshop.bake(), 1);
    EXPECT_EQ(workshop.bake("a newer baker"), 3);
}

TEST(PictureBaking, RemovesWhatNoRecipeMakesEvenAfterAFailedBake) {
    const Workshop workshop;
    workshop.write("art.svg", kFlag);
    workshop.write("art.bake", "kept.png = art#flag\ndropped.png = art#flag\nbroken.png = art#flag");
    workshop.bake();
    // The recipe for dropped.png is gone and the one for broken.png now fails, so this bake stops
    // with a complaint. The next bake must still know of both old files to remove them, and must
    // still count kept.png as up to date, hence the 0.
    workshop.write("art.bake", "kept.png = art#flag\nbroken.png = art#flag | size 0");
    EXPECT_THAT(workshop.complaint(), HasSubstr("art.bake:2: broken.png"));
    workshop.write("art.bake", "kept.png = art#flag");
    EXPECT_EQ(workshop.bake(), 0);

    EXPECT_TRUE(fs::exists(workshop.baked("kept.png")));
    EXPECT_FALSE(fs::exists(workshop.baked("dropped.png")));
    EXPECT_FALSE(fs::exists(workshop.baked("broken.png")));
}

TEST(PictureBaking, NamesTheFileAndTheReasonOfABadSource) {
    struct Fault {
        std::string file, text, place, reason;
    };
    // The faults in bad.svg are expected although no recipe uses that sheet, so sheets have to be
    // read even when nothing is drawn from them.
    const std::vector<Fault> faults = {
        {"bad.svg", "<svg>\n<g>\n</svg>", "bad.svg:3", "mismatch"},
        {"bad.svg", sheet("<g id='a'/><g id='a'/>"), "bad.svg", "two elements have the id 'a'"},
        {"bad.svg", sheet("<g>\n<path d='M0 0L4 4x'/></g>"), "bad.svg:3", "a path holds 'x'"},
        {"bad.svg", sheet("<path d='L4 4'/>"), "bad.svg:2", "a path must begin with a move"},
        {"bad.bake", "\na.png = art#banner", "bad.bake:2", "has no layer 'banner'"},
        {"bad.bake", "a.png = arts#flag", "bad.bake:1", "no sheet is called arts"},
        {"bad.bake", "a.png = art#flag\na.png = art#top", "bad.bake:2", "a.png is also made by"},
        {"bad.bake", "a.png = art#flag | twirl", "bad.bake:1", "no step called 'twirl'"},
        {"bad.bake", "a.png = art#flag | move 1", "bad.bake:1", "'move' needs more arguments"},
        {"bad.bake", "a.png = art#flag | dye red #00f", "bad.bake:1", "'red' is not a colour"},
        {"bad.bake", "a.png = art#flag | style red mauve", "bad.bake:1", "has no class 'mauve'"},
        {"bad.bake", "a.png = (art#flag", "bad.bake:1", "do not pair up"},
        {"bad.bake", "for n in 1..2\n{n}.png = art#flag", "bad.bake:1", "no 'end'"},
        {"bad.bake", "let echo = echo\na.png = echo", "bad.bake:2", "uses itself"},
        {"bad.bake", "a.plist = file lost.plist", "lost.plist", "cannot be read"},
    };
    for (const Fault& fault : faults) {
        // A new folder for each fault keeps the previous bad file out of the next complaint. If
        // the bake goes through, the complaint is empty and the match fails.
        const Workshop workshop;
        workshop.write("art.svg", kFlag);
        workshop.write(fault.file, fault.text);
        EXPECT_THAT(workshop.complaint(), AllOf(HasSubstr(fault.place), HasSubstr(fault.reason)))
            << fault.text;
    }

    const Workshop workshop;
    workshop.write("art.svg", kFlag);
    // The link leads to a layer that art.svg lacks. The message has to give the whole trail: the
    // recipe's line, the sheet that holds the link, and the target.
    workshop.write("bad.svg", sheet("<use id='button' href='art.svg#banner'/>"));
    workshop.write("bad.bake", "a.png = bad#button");
    EXPECT_THAT(
        workshop.complaint(),
        AllOf(HasSubstr("bad.bake:1"), HasSubstr("bad.svg links to art.svg#banner"), HasSubstr("no layer")));
}

}  // namespace
}  // namespace bake
