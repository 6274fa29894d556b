#pragma once

#include "platform/database/SqlRow.h"

#include <cstdint>
#include <string_view>

namespace app {

// A count column as the statistics deliver it: a whole number, 0 for NULL or a column not selected.
inline std::uint32_t uintColumn(const platform::SqlRow& row, std::string_view column)
{
    return static_cast<std::uint32_t>(row.integer(column).value_or(0));
}

} // namespace app
