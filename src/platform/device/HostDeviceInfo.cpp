/*
 * Builds the one-line machine description from the DMI files, os-release and the kernel's own
 * names. Each source is read leniently: something missing or unreadable turns into an empty
 * string, and describe then takes the next candidate or a fixed fallback. Values are cleaned
 * before they are joined, so the separator can't occur inside one and the line splits back into
 * six fields.
 */
#include "platform/device/HostDeviceInfo.h"

#include <cctype>
#include <fstream>
#include <map>

#include <sys/utsname.h>

namespace platform {

namespace {

std::string trim(std::string s)
{
    // The argument is an unsigned char because std::isspace is undefined for negative values,
    // which bytes of UTF-8 text can be where char is signed.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && isSpace(static_cast<unsigned char>(s[start])))
        ++start;
    return s.substr(start);
}

// A value the six-field form can carry.
std::string field(std::string value)
{
    // Works byte by byte and leaves bytes from 0x80 up alone, so UTF-8 text survives. Trimming
    // comes last because a control character at either end has become a space by then: "A|B\t"
    // ends as "A/B".
    for (char& c : value) {
        auto u = static_cast<unsigned char>(c);
        if (c == '|')
            c = '/';
        else if (u < 0x20 || u == 0x7f)
            c = ' ';
    }
    return trim(std::move(value));
}

// The first line of a small file, or "" when it is missing or unreadable (DMI files that need root).
std::string firstLine(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    return field(line);
}

// os-release: KEY=value lines, values optionally quoted, with backslash escapes inside quotes.
std::map<std::string, std::string> readOsRelease(const std::filesystem::path& root)
{
    std::map<std::string, std::string> values;
    std::ifstream in(root / "etc/os-release");
    // The second path is tried only when the first can't be opened; the two files are not merged.
    if (!in)
        in.open(root / "usr/lib/os-release");
    std::string line;
    while (in && std::getline(in, line)) {
        line = trim(line);
        // Only the first "=" splits the line, so a value may contain more of them.
        auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq);
        std::string raw = line.substr(eq + 1);
        std::string value;
        if (!raw.empty() && (raw[0] == '"' || raw[0] == '\'')) {
            char quote = raw[0];
            // Stops at the closing quote and ignores what follows it. Inside double quotes a
            // backslash is dropped and the next character is taken literally, so "a\"b" gives a"b;
            // inside single quotes the backslash is kept.
            for (std::size_t i = 1; i < raw.size() && raw[i] != quote; ++i) {
                if (raw[i] == '\\' && quote == '"' && i + 1 < raw.size())
                    ++i;
                value += raw[i];
            }
        } else {
            value = raw;
        }
        // A key that occurs twice keeps its last value.
        values[key] = field(value);
    }
    return values;
}

// The candidates are all worked out before the call, so the board files are read even when the
// system ones have an answer.
std::string firstOf(std::initializer_list<std::string> candidates, const std::string& fallback)
{
    for (const auto& c : candidates)
        if (!c.empty())
            return c;
    return fallback;
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

HostDeviceInfo::Kernel HostDeviceInfo::runningKernel()
{
    utsname u{};
    // The empty names returned on failure lead describe to its fallbacks, such as "0" for the
    // level.
    if (::uname(&u) != 0)
        return {};
    return {u.sysname, u.nodename, u.release};
}

std::string HostDeviceInfo::current()
{
    return describe("/", runningKernel());
}

std::string HostDeviceInfo::describe(const std::filesystem::path& root, const Kernel& kernel)
{
    auto dmi = [&](const char* name) { return firstLine(root / "sys/class/dmi/id" / name); };
    auto os = readOsRelease(root);
    std::string sysname = field(kernel.sysname);
    std::string release = field(kernel.release);

    // Takes the leading digits only: "6.1.0-18-amd64" gives "6". A release that doesn't start with
    // a digit leaves this empty, and "0" is put in further down.
    std::string level;
    for (char c : release) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        level += c;
    }

    std::string manufacturer = firstOf({dmi("sys_vendor"), dmi("board_vendor")}, "unknown");
    std::string model = firstOf({dmi("product_name"), dmi("board_name")}, "unknown");
    // Indexing the map adds an empty string for a missing key, which firstOf then passes over.
    std::string brand = firstOf({os["ID"], lower(sysname)}, "unknown");
    std::string device = firstOf({field(kernel.nodename)}, "unknown");
    // The space goes in only when both parts are there, as in "Linux 6.1.0-18-amd64". With
    // neither, the text stays empty and product falls back to "unknown".
    std::string kernelName = sysname;
    if (!release.empty())
        kernelName += (kernelName.empty() ? "" : " ") + release;
    std::string product = firstOf({os["PRETTY_NAME"], os["NAME"], kernelName}, "unknown");
    if (level.empty())
        level.push_back('0');
    std::string joined;
    for (const std::string* part : {&manufacturer, &model, &brand, &device, &product, &level}) {
        // Compares addresses and not texts, so a later field equal to the manufacturer still gets
        // its separator.
        if (part != &manufacturer)
            joined += '|';
        joined += *part;
    }
    return joined;
}

} // namespace platform
