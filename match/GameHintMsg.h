#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// A hint box. Each operation writes one situational hint into its label;
/// the wording of the hints comes later, so for now the label carries the
/// hint's name.
class GameHintMsg : public Component {
public:
    Ref<Text> text;
    /// The last hint written.
    std::string lastHint;

    virtual void Threes() { Write("Threes"); }
    virtual void Stealing() { Write("Stealing"); }
    virtual void Stealing2() { Write("Stealing2"); }
    virtual void PumpFake() { Write("PumpFake"); }
    virtual void HoldDownShootLonger() { Write("HoldDownShootLonger"); }
    virtual void EnergyRecovery() { Write("EnergyRecovery"); }
    virtual void DontSwipe() { Write("DontSwipe"); }
    virtual void NeedBallForTimeout() { Write("NeedBallForTimeout"); }
    virtual void NoTimeoutsLeft() { Write("NoTimeoutsLeft"); }
    virtual void Fatigued() { Write("Fatigued"); }
    virtual void DoubleDribble() { Write("DoubleDribble"); }

protected:
    void Write(const char* hint);
};

}  // namespace corvana
