#pragma once

#include "platform/database/SqlValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One result row, read by column name. A column that holds NULL and a column the statement did not
// select are told apart: isNull is true for both, has only for the first.
class SqlRow {
public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values);

    const std::vector<std::string>& columns() const { return *_columns; }
    const std::vector<SqlValue>& values() const { return _values; }

    bool has(std::string_view column) const { return value(column) != nullptr; }
    // The value of a column, or null when the statement selected no such column.
    const SqlValue* value(std::string_view column) const;
    bool isNull(std::string_view column) const;

    // Empty for NULL, a missing column, or a value of another kind; a real reads as an integer
    // by dropping its fraction, an integer as a real exactly.
    std::optional<std::int64_t> integer(std::string_view column) const;
    std::optional<double> real(std::string_view column) const;
    std::optional<std::string> text(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> _columns;
    std::vector<SqlValue> _values;
};

} // namespace platform
