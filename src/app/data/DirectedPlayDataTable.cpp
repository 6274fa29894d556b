#include "app/data/DirectedPlayDataTable.h"

#include "app/data/RowValues.h"
#include "app/utils/DebugHelper.h"

namespace app {

DirectedPlayDataTable::DirectedPlayDataTable(std::shared_ptr<platform::SqlConnection> connection,
                                             const Requests& requests)
    : GameDataTable(std::move(connection), requests.create, requests.reset, requests.rows), _requests(requests)
{
}

void DirectedPlayDataTable::insertInitialValues(std::vector<platform::SqlCommand>& commands) const
{
    for (std::int64_t n = 1; n <= 20; ++n)
        commands.push_back({_requests.insert, {{":number", n}}});
}

void DirectedPlayDataTable::incrementNumCorrectForNumber(int number)
{
    DebugHelper::log("INCREMENTING CORRECT FOR:", number);
    write(_requests.correct, {{":number", std::int64_t{number}}});
}

void DirectedPlayDataTable::incrementNumIncorrectForNumber(int number)
{
    DebugHelper::log("INCREMENTING NUM INCORRECT FOR:", number);
    write(_requests.incorrect, {{":number", std::int64_t{number}}});
}

void DirectedPlayDataTable::requestPercentCorrectOverall(std::function<void(unsigned, double)> callback)
{
    read(_requests.percent, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        if (!r || r->rows.empty())
            return callback(0, 0);
        unsigned attempts = uintColumn(r->rows[0], "numAttemptsTotal");
        unsigned correct = uintColumn(r->rows[0], "numCorrectTotal");
        callback(attempts, attempts == 0 ? 0.0 : 100.0 * correct / attempts);
    });
}

void DirectedPlayDataTable::requestRows(std::function<void(const std::vector<DirectedPlayItem>&)> callback)
{
    read(_requests.rows, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        std::vector<DirectedPlayItem> items;
        if (r)
            for (const auto& row : r->rows) {
                items.push_back(DirectedPlayItem::fromRow(row));
                DebugHelper::log(items.back());
            }
        callback(items);
    });
}

} // namespace app
