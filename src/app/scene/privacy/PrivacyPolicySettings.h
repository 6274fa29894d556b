#pragma once

#include "app/utils/ServerSettings.h"

namespace app {

// Settings of the privacy page.
struct PrivacyPolicySettings {
    // The live privacy policy when the settings file and the environment name none. The page follows
    // links only on its address's host (and mail links, which open with the system), because it is
    // reachable without the parents' gate.
    static constexpr const char* URL = ServerSettings::DEFAULT_PRIVACY_POLICY_URL;
};

} // namespace app
