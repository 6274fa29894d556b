#pragma once

#include "app/data/DirectedPlayItem.h"
#include "app/data/GameDataTable.h"

namespace app {

// The answers of one directed-play game, per number 1 to 20: all the behaviour of the three
// directed-play tables, which only supply their table name and their CREATE and DROP texts. The
// other statements are the same for the three but for the table's name.
class DirectedPlayDataTable : public GameDataTable {
public:
    DirectedPlayDataTable(std::shared_ptr<platform::SqlConnection> connection, const std::string& table,
                          const char* createRequest, const char* resetRequest);

    // Each adds one attempt as well.
    void incrementNumCorrectForNumber(int number);
    void incrementNumIncorrectForNumber(int number);
    // (attempts, percent correct as a real); (0, 0) with no attempts.
    void requestPercentCorrectOverall(std::function<void(unsigned, double)> callback);

protected:
    void insertInitialValues(std::vector<platform::SqlCommand>& commands) const override;
    void requestRows(std::function<void(const std::vector<DirectedPlayItem>&)> callback);

private:
    std::string _insertRequest;
    std::string _incorrectRequest;
    std::string _correctRequest;
    std::string _percentRequest;
};

} // namespace app
