#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// A filter record. The same type plays two roles: a node's parsed `filter` text (text and Boolean
// values with comparators), and a scene's state record (its current numbers, Booleans and texts,
// without comparators) that the parsed filters are tested against.
//
// Comparisons are loose: a number and a text compare as numbers ("7" equals 7, "" is 0, a text that
// is no number makes every comparison false), two texts compare by character codes, Booleans only
// with Booleans (a Boolean against anything else never matches, so "paused:false" holds only for
// the Boolean false).
class VoxFilter {
public:
    using Value = std::variant<bool, double, std::string>;
    struct Test {
        // Absent for a test that names no value (a key without any comparator).
        std::optional<Value> value;
        std::optional<std::string> comparator;
    };
    using Tests = std::map<std::string, Test>;

    static constexpr const char* MATCH_ALL = "all";
    static constexpr const char* MATCH_ANY = "any";
    static constexpr const char* MATCH_NONE = "none";
    static constexpr const char* MATCH_NOT = "not";

    static constexpr const char* VALUE_IS = ":";
    static constexpr const char* VALUE_EQUALS = "=";
    static constexpr const char* VALUE_GREATER_THAN_EQUALS = ":gte:";
    static constexpr const char* VALUE_LESS_THAN_EQUALS = ":lte:";
    static constexpr const char* VALUE_GREATER_THAN = ":gt:";
    static constexpr const char* VALUE_LESS_THAN = ":lt:";

    // A filter text taken apart: its mode and its tests' texts, in order, before any is parsed.
    struct Parts {
        std::string mode;
        std::vector<std::string> tests;
    };

    explicit VoxFilter(Tests tests = {}, std::string mode = MATCH_ALL);

    // Spaces are dropped; the mode is the text before the first "(" (none or empty: "all"); the
    // body is the text after it, less its first ")", split at every ",".
    static Parts split(const std::string& text);
    // One test's text ("number:gt:1"): its key, value and comparator.
    static std::pair<std::string, Test> parseTest(const std::string& text);

    // Parses a filter text such as "number:7", "not(currentNumber:1)", "any(a:1,b:gt:2)".
    static VoxFilter deserialise(const std::string& text);

    // Parses the text and tests it against this record's tests. An empty text fails; a mode other
    // than "all", "any", "none" and "not" fails.
    bool test(const std::string& text) const;

    void setTest(const std::string& key, Value value, std::optional<std::string> comparator = std::nullopt);
    // The value of the key's entry; none when the key has no entry (or its entry has no value).
    std::optional<Value> getTest(const std::string& key) const;

    // "all( number : 7, paused : false )": for debug lines only.
    std::string serialise() const;
    std::string toString() const { return serialise(); }
    void destroy();

    // Whether `stateValue comparator filterValue` holds under the loose rules above; "=" when none.
    static bool compare(const Value& stateValue, const std::optional<Value>& filterValue,
                        const std::optional<std::string>& comparator);

    std::string mode;
    Tests tests;
};

} // namespace app
