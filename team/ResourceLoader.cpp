/*
 * Turns a player number into a portrait resource name and loads it as a texture, from a component
 * whose object is kept across scene loads.
 */
#include "team/ResourceLoader.h"

#include "platform/Engine.h"
#include "platform/Painter.h"
#include "platform/Resources.h"

namespace corvana {

void ResourceLoader::Awake() { gameObject().engine().DontDestroyOnLoad(gameObject()); }

void ResourceLoader::Start() {
    // The first loader of the run stays; a later scene's copy goes.
    Engine& engine = gameObject().engine();
    const auto all = engine.FindGameObjectsWithTag(TAG);
    // Comparing with the front entry keeps the survivor from removing itself, and the size test
    // comes first so that front is never read from an empty list.
    if (all.size() > 1 && all.front() != &gameObject()) engine.Destroy(gameObject());
}

std::string ResourceLoader::PortraitPath(int num, bool isBackup) {
    return (isBackup ? "portrait_backup_" : "portrait_") + std::to_string(num);
}

std::shared_ptr<Texture> ResourceLoader::GetPortrait(int num, bool isBackup) {
    return GetTextureResource(PortraitPath(num, isBackup));
}

std::shared_ptr<Texture> ResourceLoader::GetTextureResource(const std::string& resourceName) {
    return Resources::Load<Texture>(resourceName);
}

}  // namespace corvana
