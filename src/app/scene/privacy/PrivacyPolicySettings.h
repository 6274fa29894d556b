#pragma once

namespace app {

// Settings of the privacy page, supplied with the build. Change them here for a release.
struct PrivacyPolicySettings {
    // The live privacy policy. The page follows links only on this address's host (and mail links,
    // which open with the system), because it is reachable without the parents' gate.
    static constexpr const char* URL = "https://www.zimzam.example/privacy-policy.html";
};

} // namespace app
