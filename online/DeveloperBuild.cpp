/*
 * Answers yes in a developer build without asking the SDK controller.
 */
#include "online/DeveloperBuild.h"

#include "online/SdkController.h"

namespace corvana {

bool DeveloperBuild::ToolsReachable() { return kCompiledIn || SdkController::IsTest(); }

}  // namespace corvana
