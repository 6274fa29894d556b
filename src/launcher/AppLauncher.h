#pragma once

#include <string>
#include <vector>

namespace launcher {

enum class Edition { Plain, Store };

// The program name of each edition's executable.
const char* programName(Edition edition);

// The whole run of one edition: the runtime's options, the runtime, the symbol library, the document
// class added to the stage, the loop, and the teardown once the loop stops. Returns the exit code.
//
// When the environment names a file in ZZ_FIRST_FRAME_REPORT, the launcher writes there, once the
// first frame showing the started system (the title screen) has been presented, the wall-clock time
// of that moment and the resident memory then ("presented_ns=... rss_kb=..."); scripts/measure-startup.sh
// reads it.
int launch(const std::vector<std::string>& args, Edition edition);

} // namespace launcher
