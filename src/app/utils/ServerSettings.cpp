/*
 * Builds the settings in layers: the struct's built-in values, then the file's lines through
 * parse, then the environment variables. Both sources end in applyOrSay, so the same checks and
 * the same trace message cover them. A rejected value leaves the field as the earlier layer set
 * it. Nothing is cached, so each call to current reads the file and the environment again.
 */
#include "app/utils/ServerSettings.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {

std::string trimmed(const std::string& s)
{
    auto begin = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // the comparison fails and the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

bool isWebAddress(const std::string& v)
{
    // Lower-cased only to compare the scheme; the address itself is stored as it was written.
    auto lower = v;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool schemeOk = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    return schemeOk && v.find_first_of(" \t\r\n") == std::string::npos && v.size() > 8;
}

// Applies one setting; false when the value is not of its kind (the old value stays).
bool apply(ServerSettings& s, const std::string& key, const std::string& value)
{
    if (key == "download_url" || key == "privacy_policy_url") {
        if (!isWebAddress(value))
            return false;
        (key == "download_url" ? s.downloadUrl : s.privacyPolicyUrl) = value;
        return true;
    }
    if (key == "expansion_file_size") {
        // At most 19 digits: the largest such number, just under 10^19, fits in 64 bits (about 1.8
        // * 10^19), so std::stoull cannot throw for overflow. The digit test also keeps out signs,
        // which it would accept.
        if (value.empty() || value.size() > 19 || value.find_first_not_of("0123456789") != std::string::npos)
            return false;
        s.expansionFileSize = std::stoull(value);
        return true;
    }
    if (key == "expansion_file_sha256") {
        // An empty value passes and turns the check off; otherwise it takes exactly 64 hex digits,
        // the length of a SHA-256.
        if (!value.empty() && (value.size() != 64 || value.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos))
            return false;
        s.expansionFileSha256 = value;
        std::transform(s.expansionFileSha256.begin(), s.expansionFileSha256.end(), s.expansionFileSha256.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return true;
    }
    platform::trace("settings: unknown key \"" + key + "\" ignored");
    // True although nothing was set, so that applyOrSay does not add a second message about an
    // unusable value.
    return true;
}

void applyOrSay(ServerSettings& s, const std::string& key, const std::string& value, const std::string& where)
{
    if (!apply(s, key, value))
        platform::trace("settings: " + where + ": the value of \"" + key + "\" is not usable; the built-in one stands");
}

} // namespace

std::filesystem::path ServerSettings::filePath()
{
    // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "zimzam" / FILE_NAME;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "zimzam" / FILE_NAME;
    // With neither variable usable the path is empty, and current skips the file.
    return {};
}

ServerSettings ServerSettings::parse(const std::string& text, ServerSettings base)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string t = trimmed(line);
        // Section headings are skipped, not interpreted, so a key means the same under any of
        // them. A comment mark counts only at the start of a line; after a value it is part of the
        // value.
        if (t.empty() || t[0] == '#' || t[0] == ';' || t[0] == '[')
            continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) {
            platform::trace("settings: line " + std::to_string(number) + " has no \"=\"; ignored");
            continue;
        }
        // Split at the first "=", so an address whose query contains more of them stays whole. A
        // key given twice takes its last usable value.
        applyOrSay(base, trimmed(t.substr(0, eq)), trimmed(t.substr(eq + 1)), "line " + std::to_string(number));
    }
    return base;
}

ServerSettings ServerSettings::current()
{
    ServerSettings s;
    auto path = filePath();
    std::error_code ec;
    // The error_code overload reports a missing or unreachable file as false instead of throwing.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        s = parse(text.str(), s);
    }
    static const std::pair<const char*, const char*> fromEnvironment[] = {
        {"ZIMZAM_DOWNLOAD_URL", "download_url"},
        {"ZIMZAM_PRIVACY_POLICY_URL", "privacy_policy_url"},
        {"ZIMZAM_EXPANSION_FILE_SIZE", "expansion_file_size"},
        {"ZIMZAM_EXPANSION_FILE_SHA256", "expansion_file_sha256"},
    };
    for (const auto& [variable, key] : fromEnvironment)
        if (const char* value = std::getenv(variable))
            applyOrSay(s, key, trimmed(value), variable);
    return s;
}

} // namespace app
