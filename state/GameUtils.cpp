/*
 * Forwards the text to the platform's MD5 routine for its digest.
 */
#include "state/GameUtils.h"

#include "platform/Md5.h"

namespace corvana::TolvinStudio::Utils {

std::string GameUtils::GetMD5(std::string_view text) { return Md5Hex(text); }

}  // namespace corvana::TolvinStudio::Utils
