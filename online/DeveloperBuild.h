#pragma once

namespace corvana {

/// Whether the developers' tools may be reached: the developer scene "Dev"
/// with its hidden button, the tools in it and the automatic win exist only
/// in a developer build (CMake option CORVANA_DEVELOPER) or in the
/// publisher's test builds (SdkController::IsTest()).
class DeveloperBuild {
public:
    static constexpr bool kCompiledIn = CORVANA_DEVELOPER != 0;
    static bool ToolsReachable();
};

}  // namespace corvana
