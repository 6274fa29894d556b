/*
 * Draws the picture of a video at a given time. Everything is laid out in units on a stage 720
 * high whose width follows the plan's aspect ratio, and frame scales that to pixels, lays down the
 * stored background and hands over to the drawing for the plan's kind. Positions and poses are
 * computed from the time alone, with no state carried from one frame to the next, so frames can be
 * drawn in any order. What is kept between calls is only artwork that is costly to draw: the
 * background, the creature and its sprites.
 */
#include "videogen/FrameDrawer.h"

#include "spritegen/ArtKit.h"
#include "spritegen/CreatureArt.h"
#include "spritegen/FrameRenderer.h"
#include "spritegen/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace videogen {

namespace {

constexpr double HEIGHT = 720;

// Takes 0xRRGGBB, as the plan stores its colours.
spritegen::Rgb rgb(std::uint32_t c)
{
    return spritegen::art::hex(c);
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Overshoots a little, then settles: things pop in.
double easeOutBack(double x)
{
    // Starts at 0, peaks near 1.1 at x = 0.58 and ends at exactly 1. The clamp holds it at 1 for
    // later times, so callers can pass an age that keeps growing.
    x = clamp01(x);
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

spritegen::ItemKind itemKind(const std::string& name)
{
    if (name == "corn")
        return spritegen::ItemKind::Corn;
    if (name == "leaf")
        return spritegen::ItemKind::Leaf;
    if (name == "fish")
        return spritegen::ItemKind::Fish;
    if (name == "cupcake")
        return spritegen::ItemKind::Cupcake;
    // Any other name, the empty one included, gives a star.
    return spritegen::ItemKind::Star;
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, spritegen::Rgb fill,
          double outline = 0)
{
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the ink, not the advance box, on (cx, cy). With cx 100, a bearing of 4 and a width
    // of 40 the text starts at 76 and its ink runs from 80 to 120. The y bearing is negative for
    // ink above the baseline, which moves the baseline down.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        spritegen::art::setColour(cr, spritegen::art::ink());
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The stroke goes first and keeps the path, so the fill covers its inner half: an outline
        // of 8 shows as 4 outside the letters.
        cairo_stroke_preserve(cr);
    }
    spritegen::art::setColour(cr, fill);
    cairo_fill(cr);
}

// The host: a round, friendly figure who waves.
void drawHost(cairo_t* cr, double x, double y, double scale, double t)
{
    using namespace spritegen;
    // (x, y) is the spot on the ground where the figure stands; its parts have negative y and
    // reach upwards from there.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    Pose pose;
    // A blink of 0.12 s every 3.1 s, derived from t.
    pose.blink = std::fmod(t, 3.1) < 0.12 ? 1 : 0;
    const double bob = std::sin(t * 3) * 4;
    cairo_translate(cr, 0, bob);
    // Waving arm behind the body.
    cairo_save(cr);
    cairo_translate(cr, 70, -150);
    // Swings about the shoulder, 0.35 rad to either side of -0.9, roughly once every 0.9 s. It is
    // drawn before the body and head so that they cover the parts they overlap.
    cairo_rotate(cr, -0.9 + std::sin(t * 7) * 0.35);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -85);
    art::strokeLimb(cr, art::hex(0xFFB74D), 22);
    art::ellipse(cr, 0, -92, 18, 18);
    art::fillOutlined(cr, art::hex(0xFFCC80));
    cairo_restore(cr);
    // Body and head.
    art::ellipse(cr, 0, -90, 80, 95);
    art::fillOutlined(cr, art::hex(0x26A69A));
    art::ellipse(cr, 0, -210, 70, 66);
    art::fillOutlined(cr, art::hex(0xFFCC80));
    // Hair tuft and hat brim.
    cairo_move_to(cr, -60, -240);
    cairo_curve_to(cr, -40, -300, 40, -300, 60, -240);
    cairo_close_path(cr);
    art::fillOutlined(cr, art::hex(0x6D4C41));
    art::eye(cr, -24, -215, 10, pose);
    art::eye(cr, 24, -215, 10, pose);
    Pose smile = pose;
    art::mouth(cr, 0, -182, 40, smile);
    art::cheek(cr, -42, -192, 11);
    art::cheek(cr, 42, -192, 11);
    cairo_restore(cr);
}

// Pibbet: a small round helper with an antenna.
void drawPibbet(cairo_t* cr, double x, double y, double scale, double t)
{
    using namespace spritegen;
    cairo_save(cr);
    // The absolute sine turns the wave into hops that only go up from y. It is applied before the
    // scale, so a hop is 18 units high at every size.
    cairo_translate(cr, x, y - std::abs(std::sin(t * 4)) * 18);
    cairo_scale(cr, scale, scale);
    Pose pose;
    pose.blink = std::fmod(t, 2.7) < 0.12 ? 1 : 0;
    cairo_move_to(cr, 0, -150);
    cairo_curve_to(cr, 10, -190, -10, -210, 8, -235);
    cairo_set_line_width(cr, 7);
    art::setColour(cr, art::ink());
    cairo_stroke(cr);
    art::ellipse(cr, 8, -240, 14, 14);
    art::fillOutlined(cr, art::hex(0xFFD54F));
    art::ellipse(cr, 0, -80, 85, 80);
    art::fillOutlined(cr, art::hex(0x7E57C2));
    art::ellipse(cr, 0, -60, 50, 40);
    art::fillPlain(cr, art::hex(0xB39DDB));
    art::eye(cr, -28, -105, 15, pose);
    art::eye(cr, 28, -105, 15, pose);
    art::mouth(cr, 0, -70, 36, pose);
    art::cheek(cr, -52, -82, 10);
    art::cheek(cr, 52, -82, 10);
    cairo_restore(cr);
}

} // namespace

FrameDrawer::FrameDrawer(const VideoPlan& plan) : _plan(plan)
{
    // The unit is pixels per stage unit and has to be set first, as the width is derived from it.
    // A 1920x1080 plan gives 1.5 and a stage 1280 wide; 960x720 gives 1 and 960.
    _unit = plan.height / HEIGHT;
    _width = plan.width / _unit;
}

FrameDrawer::~FrameDrawer()
{
    // The drawer owns the sprites handed out by sprite(), so those pointers end with it.
    for (auto& [key, surface] : _sprites)
        cairo_surface_destroy(surface);
    if (_background)
        cairo_surface_destroy(_background);
}

// Expects a context already scaled to stage units. Later shapes cover earlier ones, so the order
// runs from the sky to the front.
void FrameDrawer::drawBackground(cairo_t* cr)
{
    using namespace spritegen;
    const Rgb sky = rgb(_plan.sky), ground = rgb(_plan.ground);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, HEIGHT);
    const Rgb top = art::darker(sky, 0.12), low = art::lighter(sky, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    // The lightest tone is reached at y = 504, near the hills; below the last stop cairo continues
    // with the same colour.
    cairo_pattern_add_color_stop_rgb(g, 0.7, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Sun and clouds.
    art::ellipse(cr, _width - 120, 90, 46, 46);
    art::fillPlain(cr, art::hex(0xFFF176));
    for (auto [cx, cy, s] : {std::tuple{180.0, 110.0, 1.0}, {_width * 0.55, 70.0, 0.8}}) {
        for (auto [dx, dy, r] : {std::tuple{-40.0, 0.0, 30.0}, {0.0, -14.0, 40.0}, {42.0, 0.0, 30.0}}) {
            art::ellipse(cr, cx + dx * s, cy + dy * s, r * s, r * s);
            art::fillPlain(cr, art::hex(0xFFFFFF), 0.9);
        }
    }
    // Two rolling hills.
    cairo_move_to(cr, 0, 500);
    cairo_curve_to(cr, _width * 0.3, 440, _width * 0.6, 540, _width, 470);
    cairo_line_to(cr, _width, HEIGHT);
    cairo_line_to(cr, 0, HEIGHT);
    cairo_close_path(cr);
    art::fillPlain(cr, art::lighter(ground, 0.25));
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, _width * 0.35, 610, _width * 0.65, 520, _width, 580);
    cairo_line_to(cr, _width, HEIGHT);
    cairo_line_to(cr, 0, HEIGHT);
    cairo_close_path(cr);
    art::fillPlain(cr, ground);
    // Flowers.
    for (int i = 0; i < 14; ++i) {
        // Scatters the flowers by remainders instead of random numbers, so every drawer puts them
        // in the same places. Flower 2 gets y = 600 + 106 mod 100 = 606. With y from 600 to 699
        // they all stand on the front hill.
        const double fx = std::fmod(i * 97.0 + 31, _width), fy = 600 + std::fmod(i * 53.0, 100);
        art::ellipse(cr, fx, fy, 6, 6);
        art::fillPlain(cr, art::hex(i % 2 ? 0xFFFFFF : 0xFFEB3B));
    }
}

// Draws the plan's number centred on the left of the stage. Below a progress of 1 only that share
// of its outline is drawn, with a pen tip at the end; from 1 on it is the filled digit with a
// white rim.
void FrameDrawer::drawDigit(cairo_t* cr, double progress)
{
    using namespace spritegen;
    const std::string s = std::to_string(_plan.number);
    // Stages wider than 1000 units, such as 1280 for 16:9, count as wide; 960 for 4:3 does not.
    // Two figures get a smaller font to stay clear of the objects on the right.
    const double cx = _width * (_width > 1000 ? 0.24 : 0.26), cy = 300, size = _plan.number >= 10 ? 260 : 330;
    cairo_save(cr);
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, s.c_str());
    const Rgb fill = rgb(_plan.digit);
    if (progress >= 1) {
        cairo_set_line_width(cr, 16);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        art::setColour(cr, art::hex(0xFFFFFF));
        cairo_stroke_preserve(cr);
        art::setColour(cr, fill);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // Stroke by stroke: the outline's first part, as a pen would draw it.
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    double total = 0;
    std::vector<std::pair<double, double>> pts;
    std::vector<bool> moves;
    // Each element is a header followed by its points, and header.length counts both. Close
    // elements carry no point and are skipped.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) {
            const double x = path->data[i + 1].point.x, y = path->data[i + 1].point.y;
            // A move to the next contour, such as the hole of a 0, adds no length; the drawing
            // loop below must count in the same way, or the outline would not end at progress 1.
            if (d.header.type == CAIRO_PATH_LINE_TO && !pts.empty())
                total += std::hypot(x - pts.back().first, y - pts.back().second);
            pts.emplace_back(x, y);
            moves.push_back(d.header.type == CAIRO_PATH_MOVE_TO);
        }
    }
    cairo_path_destroy(path);
    // The length still to draw. With a total of 2000 and progress 0.25 it is 500: a first piece of
    // 300 is drawn whole, and a second of 400 is cut halfway, at f = 200 / 400.
    double left = total * clamp01(progress);
    std::pair<double, double> pen{0, 0};
    for (std::size_t i = 0; i < pts.size() && left > 0; ++i) {
        if (moves[i] || i == 0) {
            cairo_move_to(cr, pts[i].first, pts[i].second);
        } else {
            const double len = std::hypot(pts[i].first - pts[i - 1].first, pts[i].second - pts[i - 1].second);
            if (len > left) {
                const double f = left / len;
                pen = {pts[i - 1].first + (pts[i].first - pts[i - 1].first) * f,
                       pts[i - 1].second + (pts[i].second - pts[i - 1].second) * f};
                cairo_line_to(cr, pen.first, pen.second);
                left = 0;
                break;
            }
            left -= len;
            cairo_line_to(cr, pts[i].first, pts[i].second);
            pen = pts[i];
        }
    }
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::setColour(cr, fill);
    cairo_stroke(cr);
    // The pen's tip.
    art::ellipse(cr, pen.first, pen.second, 12, 12);
    art::fillOutlined(cr, art::hex(0xFFFFFF), 3);
    cairo_restore(cr);
}

// k is the object's number counting from 1, age the seconds since it appeared and t the video's
// time. The object grows in over 0.3 s around its centre (x, y).
void FrameDrawer::drawObject(cairo_t* cr, int k, double x, double y, double size, double age, double t)
{
    using namespace spritegen;
    const double pop = easeOutBack(age / 0.3);
    // A scale of zero is not invertible and would put the cairo context into an error state, which
    // stops all further drawing on it.
    if (pop <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Adding k shifts the phase, so neighbours hop at different moments. A hop reaches 18% of the
    // size. A cheerAt of zero or less means no cheer.
    const double cheer = _plan.cheerAt > 0 && t >= _plan.cheerAt ? std::abs(std::sin((t - _plan.cheerAt) * 6 + k)) : 0;
    cairo_translate(cr, 0, -cheer * size * 0.18);
    cairo_scale(cr, pop, pop);
    // Drawn once per look (blink, raised arms, tilt) at its size on screen, then blitted.
    const int blink = std::fmod(t + k * 0.37, 3.0) < 0.1 ? 1 : 0;
    // Rounding to a few steps keeps the number of sprites small: arms run from 0 to 3, tilt from 0
    // to 4. Creatures don't tilt.
    const int arms = static_cast<int>(std::lround(cheer * 3));
    const int tilt = _plan.creature.empty() ? static_cast<int>(std::lround((std::sin(t * 2 + k) + 1) * 2)) : 0;
    cairo_surface_t* sprite = this->sprite(size, blink, arms, tilt);
    const double px = cairo_image_surface_get_width(sprite);
    // Maps the sprite's pixels back to stage units. At 100 units and 1.5 pixels a unit the sprite
    // is 150 wide; 100 / 150 here times the frame's 1.5 gives one sprite pixel per screen pixel,
    // so a settled object stays sharp.
    cairo_scale(cr, size / px, size / px);
    cairo_set_source_surface(cr, sprite, -px / 2, -px / 2);
    cairo_paint(cr);
    cairo_restore(cr);
    // Its number, once it has settled.
    if (age > 0.15) {
        // The badge's figure grows from 60% to full size between ages 0.15 and 0.35. The badge is
        // drawn after the restore, in plain stage units, so it stays put while the object hops.
        const double a = clamp01((age - 0.15) / 0.2);
        cairo_save(cr);
        art::ellipse(cr, x, y + size * 0.48, 19, 19);
        art::fillOutlined(cr, art::hex(0xFFFFFF), 3);
        text(cr, std::to_string(k), x, y + size * 0.48, 22 * (0.6 + 0.4 * a), art::hex(0x2B2B48));
        cairo_restore(cr);
    }
}

// Returns the stored picture for a look, drawing it on first use. The surface stays owned by the
// drawer; callers must not destroy it.
cairo_surface_t* FrameDrawer::sprite(double size, int blink, int arms, int tilt)
{
    using namespace spritegen;
    // Blink takes bit 0, arms bits 1 and 2, and tilt starts at 16, so no two looks share a key:
    // blink 1, arms 2, tilt 3 gives 1 + 4 + 48 = 53. More than eight arm steps would run into the
    // tilt. Size is not part of the key, which works because drawNumberVideo uses one size for the
    // whole plan.
    const int key = blink + 2 * arms + 16 * tilt;
    auto& slot = _sprites[key];
    if (slot)
        return slot;
    // Rounded up to whole pixels, with a floor of 8 so that a tiny size still gives a usable
    // surface.
    const int px = std::max(8, static_cast<int>(std::ceil(size * _unit)));
    slot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(slot);
    if (!_plan.creature.empty()) {
        // The creature is created once and then posed anew for each sprite.
        if (!_art)
            _art = CreatureArt::create(_plan.creature);
        Pose pose;
        pose.arms = arms / 3.0;
        pose.blink = blink;
        FrameRenderer::drawFrame(cr, *_art, pose, px, px);
    } else {
        // Turns the tilt steps 0 to 4 into -0.15 to 0.15, with step 2 upright at 0.
        drawItem(cr, itemKind(_plan.item), px / 2.0, px / 2.0, px / 110.0, (tilt / 2.0 - 1) * 0.15);
    }
    cairo_destroy(cr);
    return slot;
}

void FrameDrawer::drawNumberVideo(cairo_t* cr, double t)
{
    // Negative before the digit starts and above 1 after its end, which makes drawDigit show the
    // finished number from then on.
    const double digitProgress = (t - _plan.digitStart) / (_plan.digitEnd - _plan.digitStart);
    if (digitProgress > 0)
        drawDigit(cr, digitProgress);
    // The objects in rows on the right, as many columns as fit.
    const int n = _plan.number;
    const double areaX = _width * 0.47, areaW = _width - areaX - 30, areaY = 110, areaH = 560;
    // At least one column, so that a number of 0 can't lead to a division by zero below.
    const int cols = std::max(1, std::min(n, _width > 1000 ? 5 : 4));
    const int rows = (n + cols - 1) / cols;
    // The tightest of width, height and a cap of 190 wins. For 13 objects on a stage 1280 wide
    // there are 5 columns and 3 rows, and the cell is min(648.4 / 5, 560 / 3, 190) = 129.68.
    const double cell = std::min({areaW / cols, areaH / rows, 190.0});
    const double startY = areaY + (areaH - rows * cell) / 2 + cell / 2;
    for (int k = 1; k <= n; ++k) {
        // The plan needs a time for each object, in ascending order, as the loop stops at the
        // first one still to come.
        const double at = _plan.objectTimes[static_cast<std::size_t>(k - 1)];
        if (t < at)
            break;
        const int row = (k - 1) / cols, col = (k - 1) % cols;
        // The last row may be shorter and is centred by itself: of 13 objects in 5 columns it
        // holds 13 - 10 = 3.
        const int inRow = std::min(cols, n - row * cols);
        const double rowX = areaX + (areaW - inRow * cell) / 2 + cell / 2;
        drawObject(cr, k, rowX + col * cell, startY + row * cell, cell * 0.82, t - at, t);
    }
    // The count so far, big, at the end.
    if (_plan.cheerAt > 0 && t >= _plan.cheerAt) {
        const double a = easeOutBack((t - _plan.cheerAt) / 0.4);
        cairo_save(cr);
        // Moving the origin to the text's centre first makes the caption grow from its middle and
        // not from the stage's corner.
        cairo_translate(cr, _width * 0.24, 600);
        cairo_scale(cr, a, a);
        text(cr, "Number " + std::to_string(n) + "!", 0, 0, 64, spritegen::art::hex(0xFFFFFF), 8);
        cairo_restore(cr);
    }
}

void FrameDrawer::drawIntro(cairo_t* cr, double t)
{
    using namespace spritegen;
    // The host greets, then steps aside while the numbers parade by.
    const double hostX = t < 5.5 ? _width * 0.3 : _width * 0.3 - std::min(1.0, (t - 5.5) / 1.0) * _width * 0.18;
    drawHost(cr, hostX, 640, 1.25, t);
    // The title is gone by 5.8 s, before the first number sets off at 6 s.
    if (t < 5.8) {
        const double a = clamp01(t / 0.8);
        cairo_save(cr);
        cairo_translate(cr, _width * 0.65, 260);
        cairo_scale(cr, easeOutBack(a), easeOutBack(a));
        text(cr, "Zimzam", 0, 0, 130, art::hex(0xFF7043), 12);
        cairo_restore(cr);
    }
    // Numbers 1 to 20 march from the right edge to the left, one every 0.6 s from 6 s on.
    const double speed = 260;
    const std::uint32_t colours[] = {0xFF7043, 0x42A5F5, 0x66BB6A, 0xFFCA28, 0xAB47BC, 0x26C6DA};
    for (int k = 1; k <= 20; ++k) {
        const double start = 6.0 + (k - 1) * 0.6;
        // Start times rise with k, so no later number can be on its way yet.
        if (t < start)
            break;
        // Each number enters from beyond the right edge. At 260 units a second and 0.6 s apart
        // they keep 156 units between centres, which leaves 40 between discs 116 wide.
        const double x = _width + 80 - (t - start) * speed;
        // This one has left on the left side, but those behind it may still be visible, so the
        // loop goes on.
        if (x < -100)
            continue;
        const double y = 420 + std::sin((t - start) * 5) * 18;
        art::ellipse(cr, x, y, 58, 58);
        // The 6 is the length of the colour table and has to change with it. Number 1 takes the
        // second colour, number 6 the first.
        art::fillOutlined(cr, art::hex(colours[k % 6]), 6);
        text(cr, std::to_string(k), x, y, k >= 10 ? 50 : 62, art::hex(0xFFFFFF), 5);
    }
}

void FrameDrawer::drawDirectedPlayIntro(cairo_t* cr, double t)
{
    using namespace spritegen;
    drawPibbet(cr, _width / 2, 560, 1.3 * easeOutBack(t / 0.6), t);
    // The creatures come in from both sides and hop.
    static const char* names[] = {"chicken", "monster1", "ladybird", "penguin1", "glimmet1", "monster2"};
    // Kept for the life of the thread and shared by all drawers on it, so the six creatures are
    // created once per thread and never used by two threads at a time.
    static thread_local std::vector<std::unique_ptr<CreatureArt>> arts;
    if (arts.empty())
        for (const char* n : names)
            arts.push_back(CreatureArt::create(n));
    // The bound matches the list of names. Even places come from the left and odd ones from the
    // right, each half a second after the one before.
    for (int i = 0; i < 6; ++i) {
        const double arrive = 1.0 + i * 0.5;
        if (t < arrive)
            continue;
        const bool left = i % 2 == 0;
        // Each side lines up from its edge inwards, 150 apart: on a stage 1280 wide the left ones
        // stop at 102.4, 252.4 and 402.4.
        const double target = left ? _width * 0.08 + (i / 2) * 150 : _width * 0.92 - (i / 2) * 150;
        const double from = left ? -150 : _width + 150;
        const double f = clamp01((t - arrive) / 1.2);
        // Fast at first, then slowing down: halfway through the 1.2 s the creature has covered 1 -
        // 0.5^3 = 87.5% of its way.
        const double x = from + (target - from) * (1 - std::pow(1 - f, 3));
        Pose pose;
        // High hops on the way in, small ones once it has arrived.
        pose.lift = std::abs(std::sin((t - arrive) * 6)) * (f < 1 ? 20 : 6);
        pose.arms = f >= 1 ? 0.5 + 0.5 * std::sin(t * 4 + i) : 0;
        pose.look = left ? 1 : -1;
        cairo_save(cr);
        // The creature is drawn into a box 180 wide, so half of that is taken off to centre it on
        // x.
        cairo_translate(cr, x - 90, 520);
        FrameRenderer::drawFrame(cr, *arts[static_cast<std::size_t>(i)], pose, 180, 180);
        cairo_restore(cr);
    }
    if (t > 4.5) {
        const double a = easeOutBack((t - 4.5) / 0.5);
        cairo_save(cr);
        cairo_translate(cr, _width / 2, 170);
        cairo_scale(cr, a, a);
        text(cr, "Let's help!", 0, 0, 110, art::hex(0xFFCA28), 10);
        cairo_restore(cr);
    }
}

// Draws the picture at t seconds over the whole target, which should have the plan's size in
// pixels.
void FrameDrawer::frame(cairo_surface_t* target, double t)
{
    // The background doesn't depend on the time, so it is drawn once, at full resolution, and
    // copied for each frame.
    if (!_background) {
        _background = cairo_image_surface_create(CAIRO_FORMAT_RGB24, _plan.width, _plan.height);
        cairo_t* bg = cairo_create(_background);
        cairo_scale(bg, _unit, _unit);
        drawBackground(bg);
        cairo_destroy(bg);
    }
    cairo_t* cr = cairo_create(target);
    // Painted before the scale is set, because the stored background is already in pixels. It is
    // opaque and covers whatever an earlier frame left, so one target can be used again and again.
    cairo_set_source_surface(cr, _background, 0, 0);
    cairo_paint(cr);
    cairo_scale(cr, _unit, _unit);
    switch (_plan.kind) {
    case VideoPlan::Kind::Number:
        drawNumberVideo(cr, t);
        break;
    case VideoPlan::Kind::Intro:
        drawIntro(cr, t);
        break;
    case VideoPlan::Kind::DirectedPlayIntro:
        drawDirectedPlayIntro(cr, t);
        break;
    }
    cairo_destroy(cr);
    // Pending drawing has to reach the memory before the pixels are read directly, as encodeVideo
    // does right after this call.
    cairo_surface_flush(target);
}

void FrameDrawer::thumbnail(cairo_surface_t* target)
{
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, _plan.width, _plan.height);
    // Just before the cheer: the objects counted by then are in place, but the hopping and the
    // caption have not begun.
    frame(full, _plan.cheerAt - 0.01);
    cairo_t* cr = cairo_create(target);
    const double w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // Cover the thumbnail, cropped at the sides when the aspects differ.
    const double s = std::max(w / _plan.width, h / _plan.height);
    cairo_translate(cr, (w - _plan.width * s) / 2, (h - _plan.height * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, full, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(full);
}

} // namespace videogen
