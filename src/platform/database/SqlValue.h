#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One value in or out of the database: NULL, an integer, a real or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A named parameter of a statement (":number"; the colon may be left out).
struct SqlParameter {
    std::string name;
    SqlValue value;
};
using SqlParameters = std::vector<SqlParameter>;

// A statement text with the values bound for one run. Every run carries its own copy of its values,
// so a statement can be issued again before the previous run has finished.
struct SqlCommand {
    std::string text;
    SqlParameters parameters;
};

// The text form of a value for debug lines: "NULL", 12, 2.5, or the text itself.
std::string toDebugText(const SqlValue& value);

} // namespace platform
