#include "mechanics/GameControls.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace corvana {

void GameControls::Start() {
    for (auto* list : {&moveButtons, &jumpButtons})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] && static_cast<int>(i) != kActiveSet) (*list)[i]->SetActive(false);
}

void GameControls::SetScales(float scale) {
    for (auto* list : {&moveButtons, &jumpButtons}) {
        if (static_cast<int>(list->size()) <= kActiveSet || !(*list)[kActiveSet]) {
            Log::Write("GameControls.SetScales: no button set at index ", kActiveSet);
            continue;
        }
        Transform& t = (*list)[kActiveSet]->transform();
        Vec2 s = t.localScale();
        t.SetLocalScale({s.x * scale, s.y * scale});
    }
}

}  // namespace corvana
