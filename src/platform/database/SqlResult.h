#pragma once

#include "platform/database/SqlRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What one statement gave back: its rows, how many rows it changed, and the row id of the last
// insert on the connection, read right after this statement ran.
struct SqlResult {
    std::vector<SqlRow> rows;
    std::int64_t rowsAffected = 0;
    std::int64_t lastInsertRowId = 0;
};

// Why a statement (or the open) failed: the engine's message, and details naming the error and the
// statement.
struct SqlError {
    std::string message;
    std::string details;
};

} // namespace platform
