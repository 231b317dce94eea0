#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"

namespace corvana {

class Texture;

/// Loads player portraits by path, run-long. The screens draw heads instead
/// and ask for no portrait; a path with no picture loads nothing.
class ResourceLoader : public Component {
public:
    static constexpr const char* TAG = "ResourceLoader";

    void Awake() override;
    void Start() override;
    /// "portrait_backup_" + num for a backup, else "portrait_" + num.
    std::shared_ptr<Texture> GetPortrait(int num, bool isBackup);
    static std::string PortraitPath(int num, bool isBackup);
    std::shared_ptr<Texture> GetTextureResource(const std::string& resourceName);
};

}  // namespace corvana
