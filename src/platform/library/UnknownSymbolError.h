#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Asking the library for a linkage name it does not have.
class UnknownSymbolError : public std::runtime_error {
public:
    explicit UnknownSymbolError(std::string name)
        : std::runtime_error("No symbol named \"" + name + "\" in the library"), _name(std::move(name))
    {
    }

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

} // namespace platform
