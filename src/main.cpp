// Both editions' executables: the build compiles this file once per edition.

#include "launcher/AppLauncher.h"

#include <string>
#include <vector>

#ifndef ZZ_STORE_EDITION
#define ZZ_STORE_EDITION 0
#endif

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return launcher::launch(args, ZZ_STORE_EDITION ? launcher::Edition::Store : launcher::Edition::Plain);
}
