#pragma once

#include "app/data/DirectedPlayItem.h"
#include "app/data/GameDataTable.h"

namespace app {

// The answers of one directed-play game, per number 1 to 20: all the behaviour of the three
// directed-play tables, which only supply their statement texts.
class DirectedPlayDataTable : public GameDataTable {
public:
    struct Requests {
        const char* create;
        const char* reset;
        const char* insert;
        const char* incorrect;
        const char* correct;
        const char* percent;
        const char* rows;
    };

    DirectedPlayDataTable(std::shared_ptr<platform::SqlConnection> connection, const Requests& requests);

    // Each adds one attempt as well.
    void incrementNumCorrectForNumber(int number);
    void incrementNumIncorrectForNumber(int number);
    // (attempts, percent correct as a real); (0, 0) with no attempts.
    void requestPercentCorrectOverall(std::function<void(unsigned, double)> callback);

protected:
    void insertInitialValues(std::vector<platform::SqlCommand>& commands) const override;
    void requestRows(std::function<void(const std::vector<DirectedPlayItem>&)> callback);

private:
    Requests _requests;
};

} // namespace app
