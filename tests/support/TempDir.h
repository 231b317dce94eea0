/*
 * Provides a scratch directory that lives as long as the object owning it.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace corvana::testing_support {

/// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
public:
    explicit TempDir(const char* prefix = "corvana-test") {
        // mkdtemp fills in the X characters in place, hence the writable string. On failure the
        // path stays empty.
        std::string templ = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path_ = mkdtemp(templ.data()) ? templ : std::string();
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace corvana::testing_support
