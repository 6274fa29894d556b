/*
 * Parses filter texts and tests them against a record of current values. deserialise takes a text
 * apart with split, reads each piece with parseTest and stores the results by key. test does this
 * on every call, looks up each key in its own tests, lets compare decide, and judges the number of
 * tests that hold by the parsed mode.
 */
#include "app/vox/VoxFilter.h"

#include "app/vox/VoxText.h"
#include "utils/RuntimeValues.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// Tried in this order, so ":gte:" is never read as ":gt:" or ":".
constexpr std::array<const char*, 6> COMPARATORS = {
    VoxFilter::VALUE_GREATER_THAN_EQUALS, VoxFilter::VALUE_LESS_THAN_EQUALS, VoxFilter::VALUE_GREATER_THAN,
    VoxFilter::VALUE_LESS_THAN,           VoxFilter::VALUE_EQUALS,           VoxFilter::VALUE_IS,
};

// Any comparator other than the four ordering ones, so "=" and ":" alike, ends in the equality at
// the bottom.
template <class T>
bool holds(const std::string& comparator, const T& a, const T& b)
{
    if (comparator == VoxFilter::VALUE_GREATER_THAN)
        return a > b;
    if (comparator == VoxFilter::VALUE_LESS_THAN)
        return a < b;
    if (comparator == VoxFilter::VALUE_GREATER_THAN_EQUALS)
        return a >= b;
    if (comparator == VoxFilter::VALUE_LESS_THAN_EQUALS)
        return a <= b;
    return a == b;
}

// Must not be given a Boolean, for which std::get would throw; compare settles Booleans before it
// calls this.
double asNumber(const VoxFilter::Value& v)
{
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    return utils::RuntimeValues::toNumber(std::get<std::string>(v));
}

std::string valueText(const VoxFilter::Value& v)
{
    if (const auto* b = std::get_if<bool>(&v))
        return utils::RuntimeValues::toString(*b);
    if (const auto* d = std::get_if<double>(&v))
        return utils::RuntimeValues::toString(*d);
    return std::get<std::string>(v);
}

} // namespace

VoxFilter::VoxFilter(Tests tests_, std::string mode_) : mode(std::move(mode_)), tests(std::move(tests_)) {}

VoxFilter::Parts VoxFilter::split(const std::string& text)
{
    const std::string compact = VoxText::withoutSpaces(text);
    auto parts = VoxText::split(compact, '(');
    Parts out;
    // "not(a:1)" splits into "not" and "a:1)". A text without "(" is a single part, which is then
    // the body, with the mode "all".
    out.mode = parts.size() == 1 || parts[0].empty() ? MATCH_ALL : parts[0];
    std::string body = parts.size() == 1 ? parts[0] : parts[1];
    if (auto close = body.find(')'); close != std::string::npos)
        body.erase(close, 1);
    out.tests = VoxText::split(body, ',');
    return out;
}

// "number:gt:1" holds neither ":gte:" nor ":lte:", then ":gt:" is found at 6: the key is "number"
// and the value "1". The value ends where the same comparator occurs again, so "a:1:2" gives "1".
std::pair<std::string, VoxFilter::Test> VoxFilter::parseTest(const std::string& text)
{
    for (const char* c : COMPARATORS) {
        const std::string comparator = c;
        auto first = text.find(comparator);
        if (first == std::string::npos)
            continue;
        auto valueStart = first + comparator.size();
        auto second = text.find(comparator, valueStart);
        std::string raw =
            text.substr(valueStart, second == std::string::npos ? std::string::npos : second - valueStart);
        Test t;
        t.comparator = comparator;
        // Only these two exact words become Booleans. Everything else stays text, numbers too: "7"
        // is turned into a number in compare, and only when the record holds a number.
        if (raw == "true" || raw == "false")
            t.value = Value(raw == "true");
        else
            t.value = Value(raw);
        return {text.substr(0, first), t};
    }
    // Without a comparator the whole text is the key and the value stays absent, which compare
    // answers with false.
    Test t;
    t.comparator = VALUE_IS;
    return {text, t};
}

VoxFilter VoxFilter::deserialise(const std::string& text)
{
    auto parts = split(text);
    Tests parsed;
    for (const auto& t : parts.tests) {
        auto [key, test] = parseTest(t);
        // A key given twice keeps its last test, and test() then counts it once.
        parsed[key] = test;
    }
    return VoxFilter(std::move(parsed), parts.mode);
}

bool VoxFilter::compare(const Value& stateValue, const std::optional<Value>& filterValue,
                        const std::optional<std::string>& comparator)
{
    if (!filterValue)
        return false;
    const std::string cmp = comparator.value_or(VALUE_EQUALS);
    const bool stateBool = std::holds_alternative<bool>(stateValue);
    const bool filterBool = std::holds_alternative<bool>(*filterValue);
    if (stateBool || filterBool) {
        if (!(stateBool && filterBool))
            return false;
        // As integers Booleans can be ordered too: true :gt: false is 1 > 0.
        return holds(cmp, static_cast<int>(std::get<bool>(stateValue)), static_cast<int>(std::get<bool>(*filterValue)));
    }
    const auto* stateText = std::get_if<std::string>(&stateValue);
    const auto* filterText = std::get_if<std::string>(&*filterValue);
    // Two texts are not read as numbers: "10" :gt: "9" is false, as "1" sorts before "9". A record
    // that holds the number 10 takes the numeric path below and gives true.
    if (stateText && filterText)
        return holds(cmp, *stateText, *filterText);
    return holds(cmp, asNumber(stateValue), asNumber(*filterValue));
}

bool VoxFilter::test(const std::string& text) const
{
    if (text.empty())
        return false;
    const VoxFilter parsed = deserialise(text);
    // A key the record lacks counts as not holding. It makes "all" fail but suits "none" and
    // "not": "not(paused:true)" passes on a record without "paused".
    int holding = 0;
    for (const auto& [key, t] : parsed.tests) {
        auto it = tests.find(key);
        if (it != tests.end() && it->second.value && compare(*it->second.value, t.value, t.comparator))
            ++holding;
    }
    const int count = static_cast<int>(parsed.tests.size());
    if (parsed.mode == MATCH_ALL)
        return holding == count;
    if (parsed.mode == MATCH_ANY)
        return holding > 0;
    if (parsed.mode == MATCH_NONE || parsed.mode == MATCH_NOT)
        return holding == 0;
    return false;
}

void VoxFilter::setTest(const std::string& key, Value value, std::optional<std::string> comparator)
{
    // Replaces the whole entry, so a comparator set earlier is lost when none is given.
    tests[key] = Test{std::move(value), std::move(comparator)};
}

std::optional<VoxFilter::Value> VoxFilter::getTest(const std::string& key) const
{
    auto it = tests.find(key);
    if (it == tests.end())
        return std::nullopt;
    return it->second.value;
}

std::string VoxFilter::serialise() const
{
    std::string out = mode + "( ";
    bool first = true;
    // The map is sorted, so the tests appear in key order, not in the order they were written.
    for (const auto& [key, t] : tests) {
        if (!first)
            out += ", ";
        first = false;
        out += key + " " + t.comparator.value_or(VALUE_IS) + " " + (t.value ? valueText(*t.value) : "undefined");
    }
    return out + " )";
}

void VoxFilter::destroy()
{
    tests.clear();
}

} // namespace app
