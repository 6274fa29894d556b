/*
 * Reads a sheet description from a file or a string and returns it with its members checked.
 * loadSheetDescription takes the base name from the file name and passes the text to
 * parseSheetDescription, which checks the top-level members and gives each entry of the labels
 * array to parseLabel. The checks report through fail, so the first problem ends the parse with an
 * exception that starts with the source name. Members that the code does not look up are ignored.
 */
#include "SheetDescription.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace spritegen {

namespace {

// Serves both directions, name to motion and motion to name. A new Motion needs a row here and a
// larger array size; without a row it cannot be written in a description, and motionName gives "?"
// for it.
constexpr std::array<std::pair<Motion, const char*>, 8> MOTION_NAMES{{
    {Motion::Bob, "bob"},
    {Motion::Excited, "excited"},
    {Motion::Hop, "hop"},
    {Motion::Cheer, "cheer"},
    {Motion::Shake, "shake"},
    {Motion::Carried, "carried"},
    {Motion::Still, "still"},
    {Motion::Item, "item"},
}};

// Big enough for any creature we draw, small enough that a slip of a digit is caught.
constexpr int MAX_FRAME_SIZE = 512;
// Together with MAX_HOLD this bounds the frame list: one label has at most 64 * 30 + 1 = 1921
// entries, counting the closing one.
constexpr int MAX_DRAWINGS = 64;
constexpr int MAX_HOLD = 30;

using nlohmann::json;

// Callers depend on this not returning: they go on to use an iterator or value straight after a
// failed check, with no return of their own.
[[noreturn]] void fail(const std::string& source, const std::string& message)
{
    throw std::runtime_error(source + ": " + message);
}

// The fallback is returned without a range check, so a caller can pass one outside low..high to
// tell a missing member from a written one.
int intMember(const json& object, const char* key, int fallback, int low, int high, const std::string& where,
              const std::string& source)
{
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    // This goes by how the number is written, so 8.0 is refused as well as "8".
    if (!it->is_number_integer())
        fail(source, where + "\"" + key + "\" must be a whole number");
    // The range is checked in the wide type before narrowing, so 5000000000 is reported as out of
    // range and not wrapped into a plausible int.
    auto value = it->get<long long>();
    if (value < low || value > high)
        fail(source, where + "\"" + key + "\" must be between " + std::to_string(low) + " and " + std::to_string(high));
    return static_cast<int>(value);
}

bool boolMember(const json& object, const char* key, const std::string& where, const std::string& source)
{
    auto it = object.find(key);
    if (it == object.end())
        return false;
    // Only the JSON literals true and false pass; 0 and 1 are refused.
    if (!it->is_boolean())
        fail(source, where + "\"" + key + "\" must be true or false");
    return it->get<bool>();
}

LabelSpec parseLabel(const json& entry, std::size_t index, const std::string& source)
{
    // Until the name is known, messages identify the label by its position counted from 1; after
    // that they use its name.
    std::string where = "label " + std::to_string(index + 1) + ": ";
    if (!entry.is_object())
        fail(source, where + "must be an object");
    auto name = entry.find("name");
    // The order of the tests matters: the iterator may be read only once it is known not to be the
    // end, and get<std::string> would throw a JSON exception on another type.
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        fail(source, where + "needs a non-empty \"name\"");
    LabelSpec label;
    label.name = name->get<std::string>();
    where = "label \"" + label.name + "\": ";
    // The app takes a frame's label from its name up to the first "_", so a label's own
    // name must not hold one.
    if (label.name.find('_') != std::string::npos)
        fail(source, where + "a label name must not contain \"_\"");
    auto motion = entry.find("motion");
    if (motion == entry.end() || !motion->is_string())
        fail(source, where + "needs a \"motion\"");
    // motionFromName knows neither the source nor the label, so its message is passed on through
    // fail, which adds both and changes the exception to std::runtime_error.
    try {
        label.motion = motionFromName(motion->get<std::string>());
    } catch (const std::invalid_argument& e) {
        fail(source, where + e.what());
    }
    // These two motions have a single pose, so their upper limit is 1: a still label with
    // "drawings": 4 is an error, not silently reduced.
    bool single = label.motion == Motion::Still || label.motion == Motion::Item;
    label.drawings = intMember(entry, "drawings", 1, 1, single ? 1 : MAX_DRAWINGS, where, source);
    label.hold = intMember(entry, "hold", 1, 1, MAX_HOLD, where, source);
    label.item = boolMember(entry, "item", where, source);
    label.highlight = boolMember(entry, "highlight", where, source);
    return label;
}

} // namespace

Motion motionFromName(std::string_view name)
{
    for (const auto& [motion, text] : MOTION_NAMES)
        if (name == text)
            return motion;
    // Lists the accepted names in table order, so the message stays in step with the table.
    std::string known;
    for (const auto& entry : MOTION_NAMES)
        known += std::string(known.empty() ? "" : ", ") + entry.second;
    throw std::invalid_argument("unknown motion \"" + std::string(name) + "\" (known: " + known + ")");
}

const char* motionName(Motion motion)
{
    for (const auto& [m, text] : MOTION_NAMES)
        if (m == motion)
            return text;
    return "?";
}

SheetDescription parseSheetDescription(std::string_view jsonText, const std::string& baseName,
                                       const std::string& sourceName)
{
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        // Callers then have one exception type to handle for bad syntax and for bad content.
        fail(sourceName, std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object())
        fail(sourceName, "the description must be a JSON object");

    SheetDescription sheet;
    sheet.baseName = baseName;
    auto creature = root.find("creature");
    if (creature == root.end() || !creature->is_string() || creature->get<std::string>().empty())
        fail(sourceName, "needs a non-empty \"creature\"");
    sheet.creature = creature->get<std::string>();
    // The fallback 0 lies below the minimum of 16, so a 0 after these calls can only mean a
    // missing member; a written 0 has already failed the range check.
    sheet.frameWidth = intMember(root, "frameWidth", 0, 16, MAX_FRAME_SIZE, "", sourceName);
    sheet.frameHeight = intMember(root, "frameHeight", 0, 16, MAX_FRAME_SIZE, "", sourceName);
    if (sheet.frameWidth == 0 || sheet.frameHeight == 0)
        fail(sourceName, "needs \"frameWidth\" and \"frameHeight\"");
    // A missing member gives 0, which layoutSheet takes as a request to choose the number itself.
    // Writing 0 in the description is refused, as the lowest accepted value is 1.
    sheet.columns = intMember(root, "columns", 0, 1, 64, "", sourceName);
    sheet.spacing = intMember(root, "spacing", 2, 0, 16, "", sourceName);

    auto labels = root.find("labels");
    if (labels == root.end() || !labels->is_array() || labels->empty())
        fail(sourceName, "needs a non-empty \"labels\" array");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < labels->size(); ++i) {
        LabelSpec label = parseLabel((*labels)[i], i, sourceName);
        // insert reports false for a name already present. Names must be unique because
        // deriveFrameRuns opens a run only at the first sight of a name.
        if (!seen.insert(label.name).second)
            fail(sourceName, "label \"" + label.name + "\" is listed twice");
        sheet.labels.push_back(std::move(label));
    }
    return sheet;
}

SheetDescription loadSheetDescription(const std::string& path)
{
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // chicken_directed_play_retina.sheet.json -> chicken_directed_play_retina
    std::string base = std::filesystem::path(path).filename().string();
    // Cutting at the first dot removes the whole ".sheet.json" ending, and means that a base name
    // cannot itself contain a dot.
    if (auto dot = base.find('.'); dot != std::string::npos)
        base.erase(dot);
    return parseSheetDescription(text.str(), base, path);
}

} // namespace spritegen
