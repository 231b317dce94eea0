#pragma once
#include "platform/BuildConfig.h"

namespace corvana {

/// Whether the developers' tools may be reached: the developer scene "Dev"
/// with its hidden button, the tools in it and the automatic win exist only
/// in a developer build (CMake option CORVANA_DEVELOPER) or in the
/// publisher's test builds (SdkController::IsTest()).
class DeveloperBuild {
public:
    static constexpr bool kCompiledIn = kDeveloperBuild;
    static bool ToolsReachable();
};

}  // namespace corvana
