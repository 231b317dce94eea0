#pragma once
#include "platform/Engine.h"

namespace corvana {

/// Hides the remove-ads offer once anything was bought, except in developer mode.
class ShowRemoveAdsButton : public Component {
public:
    void Start() override;
};

}  // namespace corvana
