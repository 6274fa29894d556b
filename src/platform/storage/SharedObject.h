#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// A named record of values that lives in "<name>.json" of the private directory. It is read once,
// when first asked for, and written back whole by flush(). All on the app's thread.
class SharedObject {
public:
    // The record for a name; the same object for the same name (in the same directory) for the
    // rest of the process. A missing file gives an empty record. A file that is there but cannot be
    // opened or read (permissions, an I/O error, too many open files) gives an empty record that is
    // kept in memory only, so that the file is never saved over. A file that is damaged (not JSON,
    // too large or too deeply nested, not an object) gives an empty record that replaces it at the
    // next flush. Both say so in a debug line. Temporary files that an interrupted save left beside
    // the record are removed.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    // Forgets every record, so that the next getLocal reads its file again (tests).
    static void forgetAll();

    // The record's values: always a JSON object. An absent key is told apart from a null one
    // with contains().
    nlohmann::json& data() { return _data; }
    const nlohmann::json& data() const { return _data; }

    // Writes the whole record atomically. False when it could not be written (with a debug line
    // saying why); the file then keeps what it held. Never throws.
    bool flush();

    const std::string& name() const { return _name; }
    // Empty for a record that cannot be stored (a name that is no plain file name).
    const std::filesystem::path& path() const { return _path; }
    // False when flush() will not write: no path, or a file there that could not be read.
    bool isStored() const { return !_path.empty() && _unreadable.empty(); }

    SharedObject(std::string name, std::filesystem::path path);

private:
    void load();

    std::string _name;
    std::filesystem::path _path;
    std::string _unreadable; // why the file could not be read; the record then stays in memory
    nlohmann::json _data = nlohmann::json::object();
};

} // namespace platform
