/*
 * Moves the player's saved progress between a shared object's JSON and the PlayerModel. Loading
 * checks each field by itself through small readers that return nothing or raise a flag on bad
 * data, so one bad field costs only its own default and the rest still loads. Saving goes the
 * other way and builds the nested values before it changes the record. Both open the record first,
 * and when the storage cannot be opened they work on one held in memory, so callers need no
 * special path for that case.
 */
#include "app/model/ProgressRecord.h"

#include "app/model/PlayerModel.h"
#include "platform/core/Debug.h"
#include "platform/storage/SharedObject.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

namespace app {

using nlohmann::json;

namespace {

constexpr int SET_SIZE = 5;
constexpr std::size_t SET_COUNT = 4;

// A whole number that fits a signed 32-bit count; 3.0 counts, 3.5 and "3" do not.
std::optional<std::int64_t> wholeNumber(const json& v)
{
    // The library keeps non-negative integers parsed from text as unsigned, so the upper limit is
    // tested on the unsigned value, before the conversion to a signed type.
    if (v.is_number_integer()) // signed and unsigned
        return v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                   ? std::nullopt
                   : std::optional<std::int64_t>(v.get<std::int64_t>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Infinity and NaN are refused first, and the size limit comes before the cast, because
        // casting a double that does not fit the integer type is undefined behaviour.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// Four lists, the i-th holding only numbers of its own range (5i+1 to 5i+5), each at most once.
std::optional<PlayerModel::NumberSets> readSets(const json& v)
{
    // One bad entry anywhere rejects all four lists, unlike the launch counts, where only the bad
    // entry is lost.
    if (!v.is_array() || v.size() != SET_COUNT)
        return std::nullopt;
    PlayerModel::NumberSets sets;
    for (std::size_t i = 0; i < SET_COUNT; ++i) {
        const json& list = v[i];
        // An empty list passes: it stands for a set whose numbers have all been drawn.
        if (!list.is_array() || list.size() > static_cast<std::size_t>(SET_SIZE))
            return std::nullopt;
        // For i = 2 this is 2 * 5 + 1 = 11, so the third list accepts 11 to 15 and refuses 10 and
        // 16.
        const int low = static_cast<int>(i) * SET_SIZE + 1;
        std::set<int> seen;
        PlayerModel::NumberSet numbers;
        for (const json& item : list) {
            auto n = wholeNumber(item);
            // The range is tested before the insert, whose second value is false when the number
            // is already in the list.
            if (!n || *n < low || *n >= low + SET_SIZE || !seen.insert(static_cast<int>(*n)).second)
                return std::nullopt;
            numbers.push_back(static_cast<int>(*n));
        }
        sets.push_back(std::move(numbers));
    }
    return sets;
}

// Entries that are not counts are dropped one by one; damaged is set when anything was dropped.
PlayerModel::TrackingPatch readTrackingPatch(const json& v, bool& damaged)
{
    PlayerModel::TrackingPatch patch;
    if (!v.is_object()) {
        damaged = true;
        return patch;
    }
    for (const auto& [range, activities] : v.items()) {
        if (!activities.is_object()) {
            damaged = true;
            continue;
        }
        // The range gets its entry before its counts are read, so a range whose counts are all
        // dropped stays as an empty map.
        auto& counts = patch[range];
        for (const auto& [activity, count] : activities.items()) {
            auto n = wholeNumber(count);
            if (!n || *n < 0) {
                damaged = true;
                continue;
            }
            counts[activity] = static_cast<int>(*n);
        }
    }
    return patch;
}

void reportDamage(const char* key)
{
    platform::trace(std::string("ProgressRecord: ") + key + " is damaged; using its default");
}

} // namespace

void ProgressRecord::open()
{
    if (_sharedObject)
        return;
    try {
        _sharedObject = platform::SharedObject::getLocal(NAME);
    } catch (const std::exception& e) {
        platform::trace(std::string("ProgressRecord: cannot open ") + NAME + " (" + e.what() +
                        "); progress is kept in memory only");
    }
    // Reached both after an exception and when getLocal returned null, so _sharedObject is set
    // from here on and loadInto and save use it without a test.
    if (!_sharedObject) {
        // An empty path: a record that lives in memory and reports every flush as failed.
        _sharedObject = std::make_shared<platform::SharedObject>(NAME, std::filesystem::path());
    }
}

bool ProgressRecord::hasCurrentSet() const
{
    if (!_sharedObject)
        return false;
    const json& data = _sharedObject->data();
    // The key is tested first because the indexing operator on a const json object must not be
    // given a key that is absent.
    return data.contains("currentSet") && !data["currentSet"].is_null();
}

std::string ProgressRecord::currentSetText() const
{
    if (!hasCurrentSet())
        return "null";
    return _sharedObject->data()["currentSet"].dump();
}

bool ProgressRecord::loadInto(PlayerModel& model)
{
    open();
    const json& data = _sharedObject->data();
    bool damaged = false;

    // Absent sets count as damage, unlike the other keys, so loading a brand-new record returns
    // true.
    auto sets = data.contains("currentSet") ? readSets(data["currentSet"]) : std::nullopt;
    if (!sets) {
        reportDamage("currentSet");
        damaged = true;
    }
    model.setCurrentDirectedPlaySet(sets ? std::move(*sets) : PlayerModel::defaultSets());

    bool patchDamaged = false;
    model.trackingPatch = data.contains("trackingPatch") && !data["trackingPatch"].is_null()
                              ? readTrackingPatch(data["trackingPatch"], patchDamaged)
                              : PlayerModel::TrackingPatch{};
    if (patchDamaged) {
        reportDamage("trackingPatch");
        damaged = true;
    }

    // Captures damaged by reference, so each call below can still raise the result. Absent and
    // null read as false without counting as damage.
    auto flag = [&](const char* key) {
        if (!data.contains(key) || data[key].is_null())
            return false;
        if (!data[key].is_boolean()) {
            reportDamage(key);
            damaged = true;
            return false;
        }
        return data[key].get<bool>();
    };
    model.setSFXMute(flag("sfxMute"));
    model.setMusicMute(flag("musicMute"));
    model.setJigsawHintVisible(flag("jigsawHintVisible"));

    unsigned pieces = PlayerModel::SIX_PIECES;
    if (data.contains("numJigsawPieces") && !data["numJigsawPieces"].is_null()) {
        auto n = wholeNumber(data["numJigsawPieces"]);
        if (n && (*n == PlayerModel::SIX_PIECES || *n == PlayerModel::NINE_PIECES)) {
            pieces = static_cast<unsigned>(*n);
        } else {
            reportDamage("numJigsawPieces");
            damaged = true;
        }
    }
    model.setNumJigsawPieces(pieces);
    return damaged;
}

bool ProgressRecord::save(PlayerModel& model)
{
    try {
        open();
        json& data = _sharedObject->data();
        // The sets and the counts are built aside and moved in afterwards, so an exception while
        // building them leaves the record's data as it was.
        json sets = json::array();
        for (const auto& list : model.directedPlaySetsToSave())
            sets.push_back(list);
        json patch = json::object();
        for (const auto& [range, activities] : model.trackingPatch) {
            json counts = json::object();
            for (const auto& [activity, count] : activities)
                counts[activity] = count;
            patch[range] = std::move(counts);
        }
        data["currentSet"] = std::move(sets);
        data["sfxMute"] = model.getSFXMute();
        data["musicMute"] = model.getMusicMute();
        data["jigsawHintVisible"] = model.getJigsawHintVisible();
        data["numJigsawPieces"] = model.numJigsawPieces();
        data["trackingPatch"] = std::move(patch);
        return _sharedObject->flush();
    } catch (const std::exception&) {
        // Failures while opening, building or flushing all end here and are reported like a flush
        // that returned false.
        return false;
    }
}

} // namespace app
