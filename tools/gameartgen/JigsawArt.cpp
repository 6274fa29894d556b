/*
 * Builds, as text in one XmlWriter, the XML symbol library for a jigsaw game about counting.
 * jigsawLibrary drives the rest: shared symbols first, then for the 6 and 9 piece cuts the piece
 * symbols and a board template, then three pictures for each number from 1 to 20. Symbols refer to
 * each other by name, so a name put together in one function has to match the one used in another.
 * Pieces, places and targets take their centres from the same cut, which is what makes a piece
 * line up with its target.
 */
#include "Art.h"
#include "JigsawShapes.h"
#include "XmlWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gameartgen {

namespace {

// One object to count, drawn about its centre at a size of about 60.
void countables(XmlWriter& w)
{
    w.line("<symbol name=\"JigsawFlower\" kind=\"sprite\">", 1);
    // The stem comes first so that the petals and the yellow centre, written later, cover its
    // upper end.
    w.line("<rect x=\"-3\" y=\"0\" w=\"6\" h=\"34\" fill=\"#43A047\"/>", 2);
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart on a circle of radius 13. With y pointing down, sin for x
        // and -cos for y put petal 0 at the top, (0, -13), and petal 1 clockwise of it at (12.36,
        // -4.02).
        const double a = i * 72 * M_PI / 180;
        w.line("<circle x=\"" + num(13 * std::sin(a)) + "\" y=\"" + num(-13 * std::cos(a)) +
                   "\" r=\"11\" fill=\"#F06292\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>",
               2);
    }
    w.line("<circle r=\"8\" fill=\"#FFEB3B\"/>", 2);
    w.line("</symbol>", 1);
    w.line("<symbol name=\"JigsawFish\" kind=\"sprite\">", 1);
    // The tail's tip at x 14 is hidden under the body, which reaches to x 24. The eye at x -12
    // makes the fish face left until picture mirrors it.
    w.line("<polygon points=\"14,0 30,-14 30,14\" fill=\"#FF7043\"/>", 2);
    w.line("<ellipse rx=\"24\" ry=\"15\" fill=\"#FFA726\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>", 2);
    w.line("<circle x=\"-12\" y=\"-3\" r=\"4\" fill=\"#263238\"/>", 2);
    w.line("</symbol>", 1);
    w.line("<symbol name=\"JigsawStar\" kind=\"sprite\">", 1);
    std::string pts;
    for (int i = 0; i < 10; ++i) {
        // Even points lie at radius 26 and odd ones at 11, which gives five tips with the first
        // straight up at (0, -26).
        const double a = i * 36 * M_PI / 180, r = i % 2 == 0 ? 26 : 11;
        pts += (i ? " " : "") + num(r * std::sin(a)) + "," + num(-r * std::cos(a));
    }
    w.line("<polygon points=\"" + pts + "\" fill=\"#FFEE58\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>", 2);
    w.line("</symbol>", 1);
}

// Fills the whole 600 by 450 canvas, so it has to come before anything else in an art symbol.
void background(XmlWriter& w, int theme, int indent)
{
    switch (theme) {
    case 0:
        w.line("<rect w=\"600\" h=\"450\" fill=\"#B3E5FC\"/>", indent);
        w.line("<circle x=\"520\" y=\"70\" r=\"42\" fill=\"#FFD54F\"/>", indent);
        w.line("<ellipse x=\"300\" y=\"470\" rx=\"420\" ry=\"150\" fill=\"#9CCC65\"/>", indent);
        w.line("<ellipse x=\"80\" y=\"120\" rx=\"60\" ry=\"22\" fill=\"#FFFFFF\" fill-alpha=\"0.9\"/>", indent);
        break;
    case 1:
        w.line("<rect w=\"600\" h=\"450\" fill=\"#4FC3F7\"/>", indent);
        w.line("<rect y=\"380\" w=\"600\" h=\"70\" fill=\"#FFE0B2\"/>", indent);
        // Each T mirrors the control point before it, so the line swings above and below y 60 in
        // turn; the path then closes along the top edge, and the lighter colour fills everything
        // above the wave.
        w.line("<path d=\"M 0 60 Q 75 40 150 60 T 300 60 T 450 60 T 600 60 L 600 0 L 0 0 Z\" fill=\"#81D4FA\"/>",
               indent);
        w.line("<ellipse x=\"540\" y=\"400\" rx=\"40\" ry=\"18\" fill=\"#A1887F\"/>", indent);
        break;
    default:
        w.line("<rect w=\"600\" h=\"450\" fill=\"#283593\"/>", indent);
        w.line("<circle x=\"520\" y=\"80\" r=\"46\" fill=\"#FFF9C4\"/>", indent);
        // A second circle in the sky's own colour covers part of the moon and leaves a crescent.
        // It must keep the same fill as the rectangle above.
        w.line("<circle x=\"538\" y=\"68\" r=\"40\" fill=\"#283593\"/>", indent);
        w.line("<ellipse x=\"300\" y=\"480\" rx=\"420\" ry=\"110\" fill=\"#3949AB\"/>", indent);
        break;
    }
}

// Picture k of number n (a garden, the sea, the night sky): the number large on the left and n things to count on the right.
void picture(XmlWriter& w, int n, int k)
{
    // k has to be 1 to 3, because theme also indexes THINGS below; background alone would accept
    // other values.
    const int theme = k - 1;
    const std::string name = "Jigsaw" + std::to_string(n) + "Level" + std::to_string(k);
    w.line("<symbol name=\"" + name + "\" kind=\"clip\" stopped=\"true\">", 1);
    w.line("<layer name=\"picture\">", 2);
    // The clip refers to its art symbol by name, and that symbol follows it in the file. The art
    // keeps its 600 by 450 coordinates and is sized only here.
    w.line("<keyframe frame=\"1\"><instance symbol=\"" + name + "Art\" scale=\"" + num(PICTURE_SCALE) +
               "\"/></keyframe>",
           3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
    w.line("<symbol name=\"" + name + "Art\" kind=\"sprite\">", 1);
    background(w, theme, 2);
    // Two digits have to share the same 250 wide text box, so they get smaller type.
    const double size = n < 10 ? 250 : 190;
    // Places the text by its size around the middle height of 225: the top is 70 at size 250 and
    // 107.2 at size 190.
    const double top = 225 - size * 0.62;
    const char* ink = theme == 2 ? "#FFFFFF" : "#3949AB";
    const char* shade = theme == 2 ? "#1A237E" : "#FFFFFF";
    // The same number is written twice: first the shade, moved by 6 to the right and down, then
    // the ink over it.
    w.line("<text x=\"16\" y=\"" + num(top + 6) + "\" w=\"250\" align=\"center\" bold=\"true\" size=\"" + num(size) +
               "\" color=\"" + shade + "\">" + std::to_string(n) + "</text>",
           2);
    w.line("<text x=\"10\" y=\"" + num(top) + "\" w=\"250\" align=\"center\" bold=\"true\" size=\"" + num(size) +
               "\" color=\"" + ink + "\">" + std::to_string(n) + "</text>",
           2);
    // The things to count in a grid in the right part of the picture.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    // Rounds up, so a part-filled last row counts. For n = 7 there are 3 columns and 3 rows; for n
    // = 20, 5 columns and 4 rows. n must be at least 1, or cols would be 0 here.
    const int rows = (n + cols - 1) / cols;
    const double left = 280, right = 580, upper = 40, lower = 400;
    const double cw = (right - left) / cols, ch = (lower - upper) / rows;
    // The things are about 60 across, so dividing by 70 leaves a gap in each cell. With n = 20 the
    // cells are 60 by 90 and the scale is 0.86; small numbers stop at 1.3.
    const double scale = std::min(1.3, std::min(cw, ch) / 70.0);
    static const char* THINGS[3] = {"JigsawFlower", "JigsawFish", "JigsawStar"};
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        // Only the last row can be short, and rowLeft centres it. With n = 7 it holds one thing:
        // rowLeft is 280 + (300 - 100) / 2 = 380, and x is 430.
        const int inRow = r == rows - 1 ? n - r * cols : cols;
        const double rowLeft = left + (right - left - inRow * cw) / 2;
        const double x = rowLeft + (c + 0.5) * cw, y = upper + (r + 0.5) * ch;
        // Every second row of fish also gets a negative scaleX, so that it swims the other way.
        w.line("<instance symbol=\"" + std::string(THINGS[theme]) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                   "\" scale=\"" + num(scale) + "\"" + (theme == 1 && r % 2 ? " scaleX=\"" + num(-scale) + "\"" : "") +
                   "/>",
               2);
    }
    w.line("</symbol>", 1);
}

// The game's piece names depend on the cut: large for 6, small otherwise.
std::string prefix(int pieces)
{
    return pieces == 6 ? "LargeJigsawPiece" : "SmallJigsawPiece";
}

void pieces(XmlWriter& w, int count)
{
    // cutFor throws for a count other than 6 or 9, before prefix can name a piece of such a cut.
    const JigsawCut cut = cutFor(count);
    for (int i = 1; i <= count; ++i) {
        const std::string name = prefix(count) + std::to_string(i);
        const std::string d = cut.outline(i);
        w.line("<symbol name=\"" + name + "Mask\" kind=\"shape\">", 1);
        w.line("<path d=\"" + d + "\" fill=\"#000000\"/>", 2);
        w.line("</symbol>", 1);
        w.line("<symbol name=\"" + name + "\" kind=\"clip\" stopped=\"true\">", 1);
        w.line("<layer name=\"picture\">", 2);
        // Moving the container back by the piece's centre brings that part of the picture to the
        // clip's origin, where the mask lies. Piece 5 of 9 has its centre at (240, 180), so its
        // container stands at (-240, -180).
        w.line("<keyframe frame=\"1\"><instance symbol=\"JigsawContainer\" name=\"jigsaw_skin_container\" x=\"" +
                   num(-cut.centreX(i)) + "\" y=\"" + num(-cut.centreY(i)) + "\" mask=\"" + name +
                   "Mask\"/></keyframe>",
               3);
        w.line("</layer>", 2);
        w.line("<layer name=\"edge\">", 2);
        // Strokes the same path as the mask, so the white line follows the cut exactly.
        w.line("<keyframe frame=\"1\"><path d=\"" + d +
                   "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3\" stroke-alpha=\"0.9\"/></keyframe>",
               3);
        w.line("</layer>", 2);
        w.line("</symbol>", 1);
        // The piece's place on the board: its outline, faintly.
        w.line("<symbol name=\"JigsawPlace" + std::to_string(count) + "_" + std::to_string(i) + "\" kind=\"shape\">",
               1);
        w.line("<path d=\"" + d +
                   "\" fill=\"#FFFFFF\" fill-alpha=\"0.25\" stroke=\"#5C6BC0\" stroke-width=\"3\" stroke-alpha=\"0.6\"/>",
               2);
        w.line("</symbol>", 1);
    }
}

void jigsawTemplate(XmlWriter& w, int count)
{
    const JigsawCut cut = cutFor(count);
    w.line("<symbol name=\"JigsawTemplate" + std::to_string(count) + "\" kind=\"clip\" stopped=\"true\">", 1);
    w.line("<layer name=\"board\">", 2);
    w.line("<keyframe frame=\"1\">", 3);
    w.line("<rect name=\"background\" x=\"-400\" w=\"2080\" h=\"800\" fill=\"#80DEEA\"/>", 4);
    w.line("<circle x=\"-120\" y=\"700\" r=\"260\" fill=\"#4DD0E1\"/>", 4);
    w.line("<circle x=\"1450\" y=\"80\" r=\"220\" fill=\"#B2EBF2\"/>", 4);
    // A margin of 24 on each side of the picture, hence 48 more in width and height.
    w.line("<roundrect name=\"board\" x=\"" + num(BOARD_X - 24) + "\" y=\"" + num(BOARD_Y - 24) + "\" w=\"" +
               num(cut.width + 48) + "\" h=\"" + num(cut.height + 48) +
               "\" r=\"28\" fill=\"#FFFFFF\" stroke=\"#26A69A\" stroke-width=\"6\"/>",
           4);
    w.line("<rect x=\"" + num(BOARD_X) + "\" y=\"" + num(BOARD_Y) + "\" w=\"" + num(cut.width) + "\" h=\"" +
               num(cut.height) + "\" fill=\"#E0F7FA\"/>",
           4);
    w.line("<instance symbol=\"JigsawContainer\" name=\"ghost_image_container\" x=\"" + num(BOARD_X) + "\" y=\"" +
               num(BOARD_Y) + "\" alpha=\"0.3\"/>",
           4);
    // Each target stands at its piece's centre, moved by the board's corner as the ghost picture
    // is. A piece clip whose origin is on its target therefore continues the picture without a
    // shift.
    for (int i = 1; i <= count; ++i)
        w.line("<instance symbol=\"JigsawPlace" + std::to_string(count) + "_" + std::to_string(i) +
                   "\" name=\"target_" + std::to_string(i) + "\" x=\"" + num(BOARD_X + cut.centreX(i)) + "\" y=\"" +
                   num(BOARD_Y + cut.centreY(i)) + "\"/>",
               4);
    w.line("<roundrect name=\"tray\" x=\"710\" y=\"130\" w=\"380\" h=\"600\" r=\"36\" fill=\"#FFF3E0\" "
           "stroke=\"#FFB74D\" stroke-width=\"6\"/>",
           4);
    // The tray's slots, at the size the pieces wait at.
    const int cols = count == 6 ? 2 : 3;
    // Both cuts fill three rows, at y 240, 430 and 620. Six pieces wait at x 810 and 980, nine at
    // 775, 900 and 1025.
    const double x0 = count == 6 ? 810 : 775, dx = count == 6 ? 170 : 125;
    for (int j = 0; j < count; ++j) {
        const int r = j / cols, c = j % cols;
        w.line("<instance symbol=\"JigsawContainer\" name=\"piece_container_" + std::to_string(j + 1) + "\" x=\"" +
                   num(x0 + c * dx) + "\" y=\"" + num(240 + r * 190) + "\" scale=\"" + num(count == 6 ? SLOT_SCALE_6 : SLOT_SCALE_9) + "\"/>",
               4);
    }
    w.line("</keyframe>", 3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
}

} // namespace

std::string jigsawLibrary()
{
    XmlWriter w;
    w.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    w.line("<!-- Written by tools/gameartgen at build time: the jigsaw's skin, templates, pieces and pictures. -->");
    w.line("<library>");
    // An empty sprite, placed under different names wherever a skin, piece, ghost picture or
    // overlay needs a holder.
    w.line("<symbol name=\"JigsawContainer\" kind=\"sprite\"/>", 1);
    w.line("<symbol name=\"JigsawGameSceneSkin\" kind=\"clip\" stopped=\"true\">", 1);
    w.line("<layer name=\"frame\">", 2);
    w.line("<keyframe frame=\"1\"><instance symbol=\"JigsawContainer\" name=\"overlay\"/></keyframe>", 3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
    countables(w);
    for (int count : {6, 9}) {
        pieces(w, count);
        jigsawTemplate(w, count);
    }
    for (int n = 1; n <= 20; ++n)
        for (int k = 1; k <= 3; ++k)
            picture(w, n, k);
    w.line("</library>");
    return w.str();
}

} // namespace gameartgen
