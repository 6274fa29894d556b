/*
 * Keeps one in-memory JSON record per file and saves it back whole. getLocal() finds or creates
 * the record under the cache mutex and loads a new one before handing it out. What load() finds
 * decides what flush() may do later: a missing or damaged file may be written, while an unreadable
 * one blocks saving through _unreadable. Edits to the data reach the disk only through flush().
 */
#include "platform/storage/SharedObject.h"

#include "platform/core/Debug.h"
#include "platform/storage/BoundedJson.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PrivateDirectory.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

struct Cache {
    std::mutex mutex;
    // Keyed by full path, not by name, so the same name under another private directory is a
    // separate record.
    std::map<std::filesystem::path, std::shared_ptr<SharedObject>> byPath;
    // Records without a file, keyed by name, so repeated requests for a bad name still share one
    // object.
    std::map<std::string, std::shared_ptr<SharedObject>> unstorable;
};
Cache& cache()
{
    static Cache c;
    return c;
}

// A name must stay inside the private directory.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

SharedObject::SharedObject(std::string name, std::filesystem::path path)
    : _name(std::move(name)), _path(std::move(path))
{
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name)
{
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    if (!isPlainName(name)) {
        // operator[] inserts a null pointer for a new name, which the check below fills; the debug
        // line therefore appears once per name until forgetAll().
        auto& record = c.unstorable[name];
        if (!record) {
            trace("SharedObject: \"" + name + "\" is not a usable record name; the record is kept in memory only");
            record = std::make_shared<SharedObject>(name, std::filesystem::path());
        }
        return record;
    }
    std::filesystem::path path = PrivateDirectory::join(name + ".json");
    auto& record = c.byPath[path];
    if (!record) {
        record = std::make_shared<SharedObject>(name, path);
        record->load();
    }
    return record;
}

// Drops only the cache's references. A caller still holding a record keeps that object, and a
// later getLocal() makes a second one for the same file.
void SharedObject::forgetAll()
{
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    c.byPath.clear();
    c.unstorable.clear();
}

// _data starts as an empty object and is replaced only after a successful parse, so every other
// way out leaves an empty record.
void SharedObject::load()
{
    // Nothing else writes this record: it is opened once per process.
    removeStaleTemporaryFiles(_path);
    const JsonLimits limits;
    FileReadResult file = readFile(_path, limits.maxBytes);
    if (file.status == FileStatus::NotFound)
        return;
    if (file.status == FileStatus::CannotOpen || file.status == FileStatus::CannotRead) {
        // Its content may well be good; saving over it would lose it.
        _unreadable = file.error;
        trace("SharedObject: cannot read " + _path.string() + " (" + file.error +
              "); the record is kept in memory only and the file is left as it is");
        return;
    }
    std::string problem;
    // Of the failure states only TooLarge gets this far. It counts as damage, so _unreadable stays
    // empty and the next flush may replace the file.
    if (!file.ok()) {
        problem = file.error;
    } else if (auto parsed = parseBoundedJson(file.bytes, problem, limits)) {
        // Valid JSON is not enough: "[1,2]" parses but has no keys, so it is treated as damaged.
        if (parsed->is_object())
            _data = std::move(*parsed);
        else
            problem = "not a record";
    }
    if (!problem.empty())
        trace("SharedObject: " + _path.string() + " is damaged (" + problem + "); starting with an empty record");
}

bool SharedObject::flush()
{
    try {
        if (_path.empty()) {
            trace("SharedObject: \"" + _name + "\" cannot be saved");
            return false;
        }
        if (!_unreadable.empty()) {
            trace("SharedObject: not saving " + _name + " over a file that could not be read (" + _unreadable + ")");
            return false;
        }
        if (!_data.is_object()) {
            // Someone assigned a non-object to data(); such a record would not read back.
            trace("SharedObject: cannot save " + _name + ": the record is not an object");
            return false;
        }
        // The error is not checked here: if the directory is still missing, the write below fails
        // and reports why.
        std::error_code ec;
        std::filesystem::create_directories(_path.parent_path(), ec); // it may have been removed since
        FileWriteResult written = writeFileAtomically(_path, _data.dump());
        if (!written)
            trace("SharedObject: cannot save " + _name + " (" + written.error + ")");
        return written.ok;
    } catch (const std::exception& e) {
        // dump() throws on a string that is not UTF-8.
        try {
            // Building the message can itself throw, for instance when memory runs out; the inner
            // catch keeps that from leaving flush().
            trace("SharedObject: cannot save " + _name + " (" + e.what() + ")");
        } catch (...) {
        }
        return false;
    }
}

} // namespace platform
