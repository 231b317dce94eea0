#pragma once
// SQLite, opened on first use (a run on a store kept in memory, as a headless
// match is, never needs it). Included by the platform's SQLite code instead of
// <sqlite3.h>.
#include <sqlite3.h>

#include "platform/LazyLibrary.h"

namespace corvana {

inline constinit LazyLibrary gSqliteLibrary{"libsqlite3.so.0"};

#define CORVANA_SQLITE(name) CORVANA_LAZY_FUNCTION(gSqliteLibrary, name)
CORVANA_SQLITE(sqlite3_bind_double)
CORVANA_SQLITE(sqlite3_bind_int64)
CORVANA_SQLITE(sqlite3_bind_null)
CORVANA_SQLITE(sqlite3_bind_text)
CORVANA_SQLITE(sqlite3_busy_timeout)
CORVANA_SQLITE(sqlite3_clear_bindings)
CORVANA_SQLITE(sqlite3_close)
CORVANA_SQLITE(sqlite3_close_v2)
CORVANA_SQLITE(sqlite3_column_bytes)
CORVANA_SQLITE(sqlite3_column_double)
CORVANA_SQLITE(sqlite3_column_int)
CORVANA_SQLITE(sqlite3_column_int64)
CORVANA_SQLITE(sqlite3_column_text)
CORVANA_SQLITE(sqlite3_column_type)
CORVANA_SQLITE(sqlite3_db_readonly)
CORVANA_SQLITE(sqlite3_errcode)
CORVANA_SQLITE(sqlite3_errmsg)
CORVANA_SQLITE(sqlite3_errstr)
CORVANA_SQLITE(sqlite3_exec)
CORVANA_SQLITE(sqlite3_extended_result_codes)
CORVANA_SQLITE(sqlite3_finalize)
CORVANA_SQLITE(sqlite3_free)
CORVANA_SQLITE(sqlite3_get_autocommit)
CORVANA_SQLITE(sqlite3_open_v2)
CORVANA_SQLITE(sqlite3_prepare_v2)
CORVANA_SQLITE(sqlite3_reset)
CORVANA_SQLITE(sqlite3_step)
#undef CORVANA_SQLITE

}  // namespace corvana
