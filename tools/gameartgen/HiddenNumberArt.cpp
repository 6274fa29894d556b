/*
 * Builds the hidden-number game's library as XML text, passing one XmlWriter through the drawing
 * functions. hiddenNumberLibrary writes the shared symbols, then a level clip around each of the
 * three pictures, then the symbols of the numbers 1 to 20. Within a picture a later line lies over
 * an earlier one, so the order of calls is the depth order, and moving a slot line changes how
 * well its copy is hidden. Symbols refer to one another by name, so a name changed in one place
 * must be changed wherever an instance uses it.
 */
#include "Art.h"
#include "XmlWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace gameartgen {

namespace {

// Where a copy may hide: its place, turn, size and tint. Scenery drawn after a slot covers part of it.
struct Slot {
    // The pictures fill this struct by position, so swapping two fields of the same type would
    // compile and silently mix up the values. x and y are the slot's centre, rotation is in
    // degrees, and amount is the strength of the tint, 0.5 to 0.6 in these pictures.
    double x, y, rotation, scale;
    const char* tint;
    double amount;
};

// Returns the line instead of writing it, so the caller decides at which depth it goes. The index
// is given apart from the slot and must be unique within a picture, since it makes the instance
// name.
std::string slotLine(const Slot& s, int index)
{
    return "<instance symbol=\"HiddenNumberSlot\" name=\"number_container_" + std::to_string(index) + "\" x=\"" +
           num(s.x) + "\" y=\"" + num(s.y) + "\" rotation=\"" + num(s.rotation) + "\" scale=\"" + num(s.scale) +
           "\" tint=\"" + s.tint + "\" tint-amount=\"" + num(s.amount) + "\"/>";
}

// The anchor is near the foot of the trunk, which reaches 10 * size below y. With size 1.1 at y
// 470 the trunk runs from 371 to 481. The crown is written after the trunk and covers its top.
void tree(XmlWriter& w, double x, double y, double size, int indent)
{
    w.line("<rect x=\"" + num(x - 12 * size) + "\" y=\"" + num(y - 90 * size) + "\" w=\"" + num(24 * size) + "\" h=\"" +
               num(100 * size) + "\" fill=\"#8D6E63\"/>",
           indent);
    w.line("<circle x=\"" + num(x) + "\" y=\"" + num(y - 140 * size) + "\" r=\"" + num(70 * size) +
               "\" fill=\"#66BB6A\"/>",
           indent);
    w.line("<circle x=\"" + num(x - 50 * size) + "\" y=\"" + num(y - 100 * size) + "\" r=\"" + num(48 * size) +
               "\" fill=\"#4CAF50\"/>",
           indent);
    w.line("<circle x=\"" + num(x + 52 * size) + "\" y=\"" + num(y - 104 * size) + "\" r=\"" + num(46 * size) +
               "\" fill=\"#43A047\"/>",
           indent);
}

// The size is fixed, and y is the middle of the ellipse rather than the ground: the bush reaches
// from y - 52 to y + 34 and 62 to either side of x.
void bush(XmlWriter& w, double x, double y, const char* colour, int indent)
{
    w.line("<ellipse x=\"" + num(x) + "\" y=\"" + num(y) + "\" rx=\"62\" ry=\"34\" fill=\"" + colour + "\"/>", indent);
    w.line("<circle x=\"" + num(x - 30) + "\" y=\"" + num(y - 18) + "\" r=\"28\" fill=\"" + colour + "\"/>", indent);
    w.line("<circle x=\"" + num(x + 24) + "\" y=\"" + num(y - 22) + "\" r=\"30\" fill=\"" + colour + "\"/>", indent);
}

// Flowers stand 34 apart, with every second one 10 lower, and the four colours repeat. Eight
// flowers from x 40 end at x 278; a count of 0 writes nothing.
void flowers(XmlWriter& w, double x, double y, int count, int indent)
{
    static const char* COLOURS[] = {"#EC407A", "#FFCA28", "#AB47BC", "#FF7043"};
    for (int i = 0; i < count; ++i)
        w.line("<circle x=\"" + num(x + i * 34) + "\" y=\"" + num(y + (i % 2) * 10) + "\" r=\"9\" fill=\"" +
                   COLOURS[i % 4] + "\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>",
               indent);
}

// The anchor is the middle of the base line. The roof starts at y - 128, 2 below the top of the
// wall, so no gap shows between them, and it juts out 20 on both sides.
void house(XmlWriter& w, double x, double y, const char* wall, const char* roof, int indent)
{
    w.line("<rect x=\"" + num(x - 80) + "\" y=\"" + num(y - 130) + "\" w=\"160\" h=\"130\" fill=\"" + wall + "\"/>",
           indent);
    w.line("<polygon points=\"" + num(x - 100) + "," + num(y - 128) + " " + num(x) + "," + num(y - 215) + " " +
               num(x + 100) + "," + num(y - 128) + "\" fill=\"" + roof + "\"/>",
           indent);
    w.line("<rect x=\"" + num(x - 55) + "\" y=\"" + num(y - 105) + "\" w=\"38\" h=\"38\" fill=\"#FFF9C4\" "
               "stroke=\"#FFFFFF\" stroke-width=\"4\"/>",
           indent);
    w.line("<rect x=\"" + num(x + 10) + "\" y=\"" + num(y - 70) + "\" w=\"40\" h=\"70\" fill=\"#6D4C41\"/>", indent);
}

// The anchor is the foot of the stalk. The cap's curve has its control point at y - 70 but rises
// just halfway to it from y - 24, so the top is at y - 47.
void mushroom(XmlWriter& w, double x, double y, int indent)
{
    w.line("<rect x=\"" + num(x - 8) + "\" y=\"" + num(y - 26) + "\" w=\"16\" h=\"26\" fill=\"#FFF8E1\"/>", indent);
    w.line("<path d=\"M " + num(x - 30) + " " + num(y - 24) + " Q " + num(x) + " " + num(y - 70) + " " + num(x + 30) +
               " " + num(y - 24) + " Z\" fill=\"#E53935\"/>",
           indent);
    w.line("<circle x=\"" + num(x - 8) + "\" y=\"" + num(y - 40) + "\" r=\"5\" fill=\"#FFFFFF\"/>", indent);
    w.line("<circle x=\"" + num(x + 10) + "\" y=\"" + num(y - 34) + "\" r=\"4\" fill=\"#FFFFFF\"/>", indent);
}

// The anchor is the middle of the body. The wings mirror each other by the sign of their rotation,
// and the body comes last to cover the seam between them.
void butterfly(XmlWriter& w, double x, double y, const char* colour, int indent)
{
    w.line("<ellipse x=\"" + num(x - 12) + "\" y=\"" + num(y) + "\" rx=\"12\" ry=\"16\" rotation=\"-20\" fill=\"" +
               colour + "\"/>",
           indent);
    w.line("<ellipse x=\"" + num(x + 12) + "\" y=\"" + num(y) + "\" rx=\"12\" ry=\"16\" rotation=\"20\" fill=\"" +
               colour + "\"/>",
           indent);
    w.line("<rect x=\"" + num(x - 2) + "\" y=\"" + num(y - 12) + "\" w=\"4\" h=\"24\" fill=\"#4E342E\"/>", indent);
}

void cloud(XmlWriter& w, double x, double y, int indent)
{
    w.line("<ellipse x=\"" + num(x) + "\" y=\"" + num(y) + "\" rx=\"70\" ry=\"26\" fill=\"#FFFFFF\"/>", indent);
    w.line("<circle x=\"" + num(x - 20) + "\" y=\"" + num(y - 20) + "\" r=\"30\" fill=\"#FFFFFF\"/>", indent);
    w.line("<circle x=\"" + num(x + 22) + "\" y=\"" + num(y - 16) + "\" r=\"24\" fill=\"#FFFFFF\"/>", indent);
}

// Picture 1: a meadow with trees, bushes and a fence; seven slots.
void meadow(XmlWriter& w, int i)
{
    // The ground shapes run from x -400 to 1680, which is 400 beyond both sides of the 1280-wide
    // design area, so a wider view still finds the picture filled.
    w.line("<rect x=\"-400\" w=\"2080\" h=\"800\" fill=\"#B3E5FC\"/>", i);
    w.line("<circle x=\"1120\" y=\"90\" r=\"60\" fill=\"#FFD54F\"/>", i);
    cloud(w, 240, 90, i);
    cloud(w, 760, 60, i);
    w.line("<ellipse x=\"300\" y=\"520\" rx=\"700\" ry=\"230\" fill=\"#AED581\"/>", i);
    w.line("<ellipse x=\"1100\" y=\"540\" rx=\"640\" ry=\"250\" fill=\"#9CCC65\"/>", i);
    w.line("<rect x=\"-400\" y=\"640\" w=\"2080\" h=\"160\" fill=\"#9CCC65\"/>", i);
    w.line(slotLine({1000, 230, -12, 0.9, "#FF7043", 0.55}, 1), i);
    tree(w, 180, 470, 1.1, i);
    w.line(slotLine({420, 330, 10, 1.0, "#7E57C2", 0.5}, 2), i);
    tree(w, 930, 440, 1.0, i);
    w.line(slotLine({250, 520, -8, 1.1, "#FFEB3B", 0.6}, 3), i);
    // Covers the lower part of slot 2: the bush reaches up to y 336, and the slot is centred at y
    // 330.
    bush(w, 430, 388, "#689F38", i);
    w.line(slotLine({1060, 370, 14, 0.95, "#EC407A", 0.55}, 4), i);
    w.line(slotLine({690, 250, 0, 0.85, "#29B6F6", 0.5}, 5), i);
    // The fence comes after slot 3 and before slots 6 and 7. Slot 3 reaches down to about y 580,
    // so the rail at 560 crosses its foot, while the other two stand in front of the fence.
    w.line("<rect x=\"-400\" y=\"560\" w=\"2080\" h=\"16\" fill=\"#FFFFFF\"/>", i);
    // 18 posts, 116 apart, run from x -380 to 1592 and so follow the rail into the side margins.
    for (int p = 0; p < 18; ++p)
        w.line("<rect x=\"" + num(-380 + p * 116) + "\" y=\"520\" w=\"18\" h=\"90\" fill=\"#FFFFFF\"/>", i);
    w.line(slotLine({820, 540, -18, 1.05, "#FFA726", 0.55}, 6), i);
    bush(w, 1040, 455, "#558B2F", i);
    w.line(slotLine({560, 560, 20, 1.0, "#AB47BC", 0.5}, 7), i);
    flowers(w, 40, 600, 8, i);
    flowers(w, 900, 605, 9, i);
    w.line("<ellipse x=\"700\" y=\"690\" rx=\"150\" ry=\"40\" fill=\"#4FC3F7\"/>", i);
    w.line("<ellipse x=\"660\" y=\"680\" rx=\"40\" ry=\"10\" fill=\"#B3E5FC\"/>", i);
    mushroom(w, 330, 700, i);
    mushroom(w, 980, 720, i);
    mushroom(w, 1150, 300, i);
    butterfly(w, 560, 180, "#FFB300", i);
    butterfly(w, 880, 300, "#BA68C8", i);
    flowers(w, 420, 740, 6, i);
    flowers(w, 780, 470, 4, i);
}

// Picture 2: the seaside with a boat, rocks, shells and a palm; eight slots.
void seaside(XmlWriter& w, int i)
{
    w.line("<rect x=\"-400\" w=\"2080\" h=\"800\" fill=\"#81D4FA\"/>", i);
    cloud(w, 160, 80, i);
    cloud(w, 1000, 110, i);
    w.line("<rect x=\"-400\" y=\"250\" w=\"2080\" h=\"300\" fill=\"#29B6F6\"/>", i);
    // A T segment mirrors the control point before it, so the single Q at the start sets the
    // height of the whole row of waves, crest and trough in turn.
    w.line("<path d=\"M -400 260 Q -300 230 -200 260 T 0 260 T 200 260 T 400 260 T 600 260 T 800 260 T 1000 260 T 1200 "
           "260 T 1400 260 T 1600 260 L 1680 260 L 1680 250 L -400 250 Z\" fill=\"#4FC3F7\"/>",
           i);
    w.line(slotLine({300, 330, 12, 0.95, "#FFEB3B", 0.6}, 1), i);
    // The boat.
    w.line("<polygon points=\"600,360 860,360 820,420 640,420\" fill=\"#EF5350\"/>", i);
    w.line("<rect x=\"726\" y=\"200\" w=\"10\" h=\"160\" fill=\"#6D4C41\"/>", i);
    w.line("<polygon points=\"740,210 840,340 740,340\" fill=\"#FFFFFF\"/>", i);
    w.line(slotLine({1040, 380, -10, 1.0, "#F06292", 0.55}, 2), i);
    w.line("<path d=\"M -400 470 Q 300 420 800 470 T 1680 460 L 1680 800 L -400 800 Z\" fill=\"#FFE0B2\"/>", i);
    w.line(slotLine({230, 520, -14, 1.05, "#7E57C2", 0.5}, 3), i);
    // The rocks come after slot 3 and hide its lower half: the slot is centred at y 520 and the
    // larger rock begins at 525.
    w.line("<ellipse x=\"250\" y=\"575\" rx=\"90\" ry=\"50\" fill=\"#A1887F\"/>", i);
    w.line("<ellipse x=\"310\" y=\"595\" rx=\"60\" ry=\"36\" fill=\"#8D6E63\"/>", i);
    w.line(slotLine({520, 540, 16, 1.0, "#26A69A", 0.55}, 4), i);
    w.line(slotLine({900, 560, 0, 1.1, "#FF7043", 0.5}, 5), i);
    // The palm.
    w.line("<path d=\"M 1150 600 Q 1170 420 1120 300\" fill=\"none\" stroke=\"#8D6E63\" stroke-width=\"26\"/>", i);
    // Five fronds fan out from the top of the trunk at (1120, 300), at -150, -110, -70, -30 and 10
    // degrees; a negative angle points up, because y grows downward. The first one's centre is at
    // 1120 + 80 * cos(-150) = 1050.7 and 300 + 50 * sin(-150) = 275. The same angle turns the
    // ellipse so that it points outward; cos and sin need it in radians, the attribute in degrees.
    for (int l = 0; l < 5; ++l) {
        const double a = (-150 + l * 40) * M_PI / 180;
        w.line("<ellipse x=\"" + num(1120 + 80 * std::cos(a)) + "\" y=\"" + num(300 + 50 * std::sin(a)) +
                   "\" rx=\"85\" ry=\"22\" rotation=\"" + num(-150 + l * 40) + "\" fill=\"#43A047\"/>",
               i);
    }
    w.line(slotLine({990, 300, 12, 0.95, "#5C6BC0", 0.55}, 6), i);
    w.line(slotLine({700, 600, -20, 0.9, "#EC407A", 0.5}, 7), i);
    // Shells lie 130 apart from x 380 to 1030, every second one 8 higher. The one at x 900 falls
    // on the foot of slot 5.
    for (int s = 0; s < 6; ++s)
        w.line("<ellipse x=\"" + num(380 + s * 130) + "\" y=\"" + num(612 - (s % 2) * 8) +
                   "\" rx=\"18\" ry=\"12\" fill=\"#FFAB91\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>",
               i);
    // Written after the shells, so this slot covers the one at x 380; the stone that follows hides
    // part of the slot's lower half.
    w.line(slotLine({400, 640, 6, 1.0, "#FFA000", 0.6}, 8), i);
    w.line("<ellipse x=\"420\" y=\"672\" rx=\"46\" ry=\"20\" fill=\"#BCAAA4\"/>", i);
    // A crab, a bucket and a starfish on the sand.
    w.line("<ellipse x=\"620\" y=\"700\" rx=\"30\" ry=\"18\" fill=\"#EF5350\"/>", i);
    w.line("<polygon points=\"840,650 900,650 890,720 850,720\" fill=\"#42A5F5\"/>", i);
    w.line("<polygon points=\"1040,700 1050,680 1060,700 1082,702 1064,714 1070,736 1050,724 1030,736 1036,714 1018,702\" "
           "fill=\"#FFB74D\"/>",
           i);
    butterfly(w, 470, 190, "#F06292", i);
    w.line("<ellipse x=\"1000\" y=\"470\" rx=\"70\" ry=\"30\" fill=\"#A1887F\"/>", i);
}

// Picture 3: a little town with houses, trees and lamps; nine slots.
void town(XmlWriter& w, int i)
{
    w.line("<rect x=\"-400\" w=\"2080\" h=\"800\" fill=\"#C5CAE9\"/>", i);
    cloud(w, 600, 70, i);
    w.line("<circle x=\"140\" y=\"90\" r=\"50\" fill=\"#FFF59D\"/>", i);
    w.line(slotLine({390, 240, -8, 0.85, "#FF7043", 0.55}, 1), i);
    house(w, 260, 470, "#FFCC80", "#E57373", i);
    w.line(slotLine({620, 300, 10, 1.0, "#26A69A", 0.55}, 2), i);
    // The roof peaks at y 255 above x 640, so of slot 2, centred at (620, 300), the upper part is
    // left showing.
    house(w, 640, 470, "#B39DDB", "#5C6BC0", i);
    w.line(slotLine({960, 300, -14, 0.95, "#EC407A", 0.5}, 3), i);
    house(w, 1020, 470, "#A5D6A7", "#FFB74D", i);
    w.line(slotLine({440, 400, 14, 0.9, "#FFEB3B", 0.6}, 4), i);
    // The crown is centred at (450, 388) with radius 56 and covers the middle of slot 4 at (440,
    // 400).
    tree(w, 450, 500, 0.8, i);
    w.line(slotLine({1070, 410, 0, 1.0, "#7E57C2", 0.5}, 5), i);
    tree(w, 1110, 500, 0.9, i);
    // The street comes after houses and trees and hides what lies below y 470. The houses end
    // exactly there; the trees, anchored at y 500, lose the foot of their trunks.
    w.line("<rect x=\"-400\" y=\"470\" w=\"2080\" h=\"330\" fill=\"#90A4AE\"/>", i);
    w.line("<rect x=\"-400\" y=\"540\" w=\"2080\" h=\"10\" fill=\"#FFFFFF\" fill-alpha=\"0.8\"/>", i);
    w.line(slotLine({240, 560, -16, 1.05, "#FFCA28", 0.6}, 6), i);
    w.line(slotLine({820, 560, 18, 1.0, "#F06292", 0.55}, 7), i);
    // The lamps stand at x -60, 340, 740 and 1140. The light sits at x + 6, the middle of a post
    // 12 wide.
    for (int l = 0; l < 4; ++l) {
        const double x = -60 + l * 400;
        w.line("<rect x=\"" + num(x) + "\" y=\"380\" w=\"12\" h=\"200\" fill=\"#455A64\"/>", i);
        w.line("<circle x=\"" + num(x + 6) + "\" y=\"378\" r=\"20\" fill=\"#FFF176\"/>", i);
    }
    w.line(slotLine({560, 600, -6, 0.95, "#4DD0E1", 0.55}, 8), i);
    // Overlaps the lower right of slot 8, as the bush starts at x 558 and the slot is centred at x
    // 560.
    bush(w, 620, 630, "#66BB6A", i);
    w.line(slotLine({1010, 650, 8, 1.0, "#FF8A65", 0.55}, 9), i);
    // The flowers at x 994 and 1028 fall on the foot of slot 9.
    flowers(w, 960, 680, 5, i);
    // A car, a bench and a cat in the street.
    w.line("<roundrect x=\"300\" y=\"640\" w=\"170\" h=\"60\" r=\"20\" fill=\"#EF5350\"/>", i);
    w.line("<circle x=\"340\" y=\"705\" r=\"18\" fill=\"#37474F\"/>", i);
    w.line("<circle x=\"430\" y=\"705\" r=\"18\" fill=\"#37474F\"/>", i);
    w.line("<rect x=\"760\" y=\"700\" w=\"120\" h=\"12\" fill=\"#8D6E63\"/>", i);
    w.line("<rect x=\"770\" y=\"712\" w=\"10\" h=\"30\" fill=\"#6D4C41\"/>", i);
    w.line("<rect x=\"860\" y=\"712\" w=\"10\" h=\"30\" fill=\"#6D4C41\"/>", i);
    butterfly(w, 820, 200, "#FFCA28", i);
    mushroom(w, 1150, 760, i);
}

// Writes four symbols for a number: the face, the clip that animates it, the outline and the
// highlight. The clip's instances use the face by name, so the "Face" suffix here and below must
// stay the same.
void numberSymbols(XmlWriter& w, int n)
{
    const std::string id = "HiddenNumber" + std::to_string(n);
    // A nominal width for one or two digits, from which the text box, the outline and the glow are
    // sized.
    const double width = n < 10 ? 70 : 120;
    // The face: the number over a white shade, about its centre.
    w.line("<symbol name=\"" + id + "Face\" kind=\"sprite\">", 1);
    // The box starts at -width / 2 - 40 and is width + 80 wide, so the number is centred on the
    // origin: -75 and 150 for 7, -100 and 200 for 12. The white copy is shifted by 4 right and 4
    // down and comes first, so the dark one lies on top.
    w.line("<text x=\"" + num(-width / 2 - 40 + 4) + "\" y=\"-58\" w=\"" + num(width + 80) +
               "\" align=\"center\" bold=\"true\" size=\"96\" color=\"#FFFFFF\">" + std::to_string(n) + "</text>",
           2);
    w.line("<text x=\"" + num(-width / 2 - 40) + "\" y=\"-62\" w=\"" + num(width + 80) +
               "\" align=\"center\" bold=\"true\" size=\"96\" color=\"#1A237E\">" + std::to_string(n) + "</text>",
           2);
    w.line("</symbol>", 1);
    // Labels: up, down (pressed), found (a jump), highlight (a wiggle), disabled (at rest, found).
    w.line("<symbol name=\"" + id + "\" kind=\"clip\" stopped=\"true\">", 1);
    // These frames must stay in step with the keyframes below: the jump runs from 4 to 12, the
    // wiggle from 13 to 22, and the rest pose is at 25.
    for (auto [label, frame] : std::vector<std::pair<const char*, int>>{
             {"up", 1}, {"down", 2}, {"found", 4}, {"highlight", 13}, {"disabled", 25}})
        w.line("<label name=\"" + std::string(label) + "\" frame=\"" + std::to_string(frame) + "\"/>", 2);
    w.line("<layer name=\"face\">", 2);
    const std::string face = "<instance symbol=\"" + id + "Face\"";
    w.line("<keyframe frame=\"1\">" + face + "/></keyframe>", 3);
    // There is no tween here, so the pressed size appears at once and holds through frame 3.
    w.line("<keyframe frame=\"2\">" + face + " scale=\"0.88\"/></keyframe>", 3);
    w.line("<keyframe frame=\"4\" tween=\"motion\">" + face + "/></keyframe>", 3);
    w.line("<keyframe frame=\"8\" tween=\"motion\">" + face + " scale=\"1.35\"/></keyframe>", 3);
    // The jump ends on a keyframe without a tween, back at normal size, so it does not blend into
    // the wiggle that starts on the next frame.
    w.line("<keyframe frame=\"12\">" + face + "/></keyframe>", 3);
    w.line("<keyframe frame=\"13\" tween=\"motion\">" + face + "/></keyframe>", 3);
    // The tilt goes to -12 at frame 16, to 12 at frame 19 and back to level at frame 22.
    w.line("<keyframe frame=\"16\" tween=\"motion\">" + face + " rotation=\"-12\" scale=\"1.1\"/></keyframe>", 3);
    w.line("<keyframe frame=\"19\" tween=\"motion\">" + face + " rotation=\"12\" scale=\"1.1\"/></keyframe>", 3);
    w.line("<keyframe frame=\"22\">" + face + "/></keyframe>", 3);
    w.line("<keyframe frame=\"25\">" + face + "/></keyframe>", 3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
    // The outline shown once the copy is found.
    w.line("<symbol name=\"" + id + "Outline\" kind=\"shape\">", 1);
    // Two ellipses of equal size: the white stroke of 3 lies on the yellow one of 10, which leaves
    // 3.5 of yellow on either side. The horizontal radius is 65 for one digit and 90 for two.
    w.line("<ellipse rx=\"" + num(width / 2 + 30) + "\" ry=\"68\" fill=\"none\" stroke=\"#FFEB3B\" stroke-width=\"10\"/>",
           2);
    w.line("<ellipse rx=\"" + num(width / 2 + 30) + "\" ry=\"68\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>",
           2);
    w.line("</symbol>", 1);
    // The hint: a glow that swells and fades.
    w.line("<symbol name=\"" + id + "Highlight\" kind=\"clip\" stopped=\"true\">", 1);
    w.line("<layer name=\"glow\">", 2);
    // The shared glow is stretched sideways for wide numbers: 70 / 70 = 1 for one digit, 120 / 70
    // = 1.71 for two, which turns its radius of 80 into about 137.
    const std::string glow = "<instance symbol=\"HiddenNumberGlow\" scaleX=\"" + num(width / 70) + "\"";
    w.line("<keyframe frame=\"1\" tween=\"motion\">" + glow + " scaleY=\"0.8\" alpha=\"0.4\"/></keyframe>", 3);
    w.line("<keyframe frame=\"6\" tween=\"motion\">" + glow + " scaleY=\"1.2\" alpha=\"1\"/></keyframe>", 3);
    // The same pose as frame 1, so a replay starts where the last one ended.
    w.line("<keyframe frame=\"12\">" + glow + " scaleY=\"0.8\" alpha=\"0.4\"/></keyframe>", 3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
}

} // namespace

std::string hiddenNumberLibrary()
{
    XmlWriter w;
    w.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    w.line("<!-- Written by tools/gameartgen at build time: the hidden-number game's skin, pictures and copies. -->");
    w.line("<library>");
    // Has no content of its own; the skin below places it as game_container, above the background.
    w.line("<symbol name=\"HiddenNumberContainer\" kind=\"sprite\"/>", 1);
    w.line("<symbol name=\"HiddenNumberGameSceneSkin\" kind=\"clip\" stopped=\"true\">", 1);
    w.line("<layer name=\"game\">", 2);
    w.line("<keyframe frame=\"1\">", 3);
    w.line("<rect name=\"background\" x=\"-400\" w=\"2080\" h=\"800\" fill=\"#B3E5FC\"/>", 4);
    w.line("<instance symbol=\"HiddenNumberContainer\" name=\"game_container\"/>", 4);
    w.line("</keyframe>", 3);
    w.line("</layer>", 2);
    w.line("</symbol>", 1);
    // A slot as the art shows it before the game puts a copy in its place.
    w.line("<symbol name=\"HiddenNumberSlot\" kind=\"shape\">", 1);
    // The rectangle is centred on the origin, so a slot's x and y mean its middle, and rotation
    // and scale work about that point.
    w.line("<roundrect left=\"-45\" top=\"-55\" w=\"90\" h=\"110\" r=\"16\" fill=\"#FFFFFF\" fill-alpha=\"0.5\" "
           "stroke=\"#1A237E\" stroke-width=\"3\"/>",
           2);
    w.line("</symbol>", 1);
    w.line("<symbol name=\"HiddenNumberGlow\" kind=\"shape\">", 1);
    // The gradient reaches full transparency at radius 80, the circle's own edge, so no rim shows.
    w.line("<circle r=\"80\"><radial-gradient cx=\"0\" cy=\"0\" r=\"80\"><stop offset=\"0\" color=\"#FFF59D\" "
           "alpha=\"1\"/><stop offset=\"1\" color=\"#FFEB3B\" alpha=\"0\"/></radial-gradient></circle>",
           2);
    w.line("</symbol>", 1);
    // The position in this table gives the level its number: meadow becomes
    // HiddenNumberGameLevel1. A further picture needs both the array size and the loop bound
    // raised.
    void (*pictures[3])(XmlWriter&, int) = {meadow, seaside, town};
    for (int k = 0; k < 3; ++k) {
        w.line("<symbol name=\"HiddenNumberGameLevel" + std::to_string(k + 1) + "\" kind=\"clip\" stopped=\"true\">", 1);
        w.line("<layer name=\"scene\">", 2);
        w.line("<keyframe frame=\"1\">", 3);
        pictures[k](w, 4);
        w.line("</keyframe>", 3);
        w.line("</layer>", 2);
        w.line("</symbol>", 1);
    }
    for (int n = 1; n <= 20; ++n)
        numberSymbols(w, n);
    w.line("</library>");
    return w.str();
}

} // namespace gameartgen
