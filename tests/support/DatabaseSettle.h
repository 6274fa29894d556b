#pragma once

#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"

namespace testing_support {

// Lets every database connection finish and hands their results over to the app's thread, until
// nothing more comes. Header only: the tests that include it link the database module already.
inline void settleDatabase()
{
    do {
        platform::SqlConnection::waitUntilAllIdle();
    } while (platform::drainMainQueue() > 0);
}

} // namespace testing_support
