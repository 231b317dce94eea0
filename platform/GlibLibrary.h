#pragma once
// GLib, opened on first use: only the GIF recorder asks it where the
// pictures folder is. Included by that code instead of <glib.h>.
#include <glib.h>

#include "platform/LazyLibrary.h"

namespace corvana {

inline constinit LazyLibrary gGlibLibrary{"libglib-2.0.so.0"};

CORVANA_LAZY_FUNCTION(gGlibLibrary, g_get_home_dir)
CORVANA_LAZY_FUNCTION(gGlibLibrary, g_get_user_special_dir)
CORVANA_LAZY_FUNCTION(gGlibLibrary, g_reload_user_special_dirs_cache)

}  // namespace corvana
