/*
 * Reads the values of one result row by column name and turns a value into debug text. The lookup
 * is done in value; isNull and the typed readers go through it, so a missing column reaches them
 * as a null pointer.
 */
#include "platform/database/SqlRow.h"

#include <cmath>
#include <cstdio>

namespace platform {

std::string toDebugText(const SqlValue& value)
{
    if (std::holds_alternative<std::int64_t>(value))
        return std::to_string(std::get<std::int64_t>(value));
    if (std::holds_alternative<double>(value)) {
        // 17 significant digits bring the same double back when read again, so 0.1 prints as
        // 0.10000000000000001; the longest such text still fits the buffer.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(value));
        return buf;
    }
    if (std::holds_alternative<std::string>(value))
        return std::get<std::string>(value);
    return "NULL";
}

SqlRow::SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values)
    : _columns(std::move(columns)), _values(std::move(values))
{
}

const SqlValue* SqlRow::value(std::string_view column) const
{
    // Stops at the shorter of the two lists. When two columns share a name, the first one is
    // found.
    for (std::size_t i = 0; i < _columns->size() && i < _values.size(); ++i)
        if ((*_columns)[i] == column)
            return &_values[i];
    return nullptr;
}

bool SqlRow::isNull(std::string_view column) const
{
    const SqlValue* v = value(column);
    return !v || std::holds_alternative<std::monostate>(*v);
}

std::optional<std::int64_t> SqlRow::integer(std::string_view column) const
{
    const SqlValue* v = value(column);
    if (!v)
        return std::nullopt;
    if (auto* i = std::get_if<std::int64_t>(v))
        return *i;
    // The bound lies just under the 64-bit limit, because converting a double outside that range
    // is undefined. 2.7 gives 2, -2.7 gives -2, 1e19 gives nothing.
    if (auto* d = std::get_if<double>(v); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18)
        return static_cast<std::int64_t>(*d);
    return std::nullopt;
}

std::optional<double> SqlRow::real(std::string_view column) const
{
    const SqlValue* v = value(column);
    if (!v)
        return std::nullopt;
    if (auto* d = std::get_if<double>(v))
        return *d;
    if (auto* i = std::get_if<std::int64_t>(v))
        return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::string> SqlRow::text(std::string_view column) const
{
    const SqlValue* v = value(column);
    if (auto* s = v ? std::get_if<std::string>(v) : nullptr)
        return *s;
    return std::nullopt;
}

} // namespace platform
