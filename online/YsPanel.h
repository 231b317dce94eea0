#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/PublisherSdk.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// The native ad record the SDK hands over as JSON; absent keys keep these.
struct NativeData {
    int id = 0;
    std::string title;
    std::string desc;
    std::string button;

    /// Nothing for text that is no JSON object.
    static std::optional<NativeData> FromJson(const std::string& text);
};

/// The strip inside a dialog where the SDK draws the "load_msg" native ad.
/// The dialog opens it a moment after it shows and closes it when it goes;
/// the SDK draws into showRect's screen rectangle, the panel shows its own
/// frame and the ad's description around it. It sits on a holder object
/// that stays active with its dialog, so its delayed open keeps running
/// while the frame is hidden. Also answers the messages "OpenNativePanel"
/// (a delay in seconds) and "CloseYsNativePanel".
class YsPanel : public Component {
public:
    static constexpr const char* PLACE = "load_msg";

    /// Where the SDK draws the ad; also the panel's frame.
    Ref<RectTransform> showRect;
    /// Areas the SDK treats as the ad's clickable parts.
    std::vector<Ref<RectTransform>> clickRectArr;
    Ref<Text> descTxt;
    NativeData _nativeData;
    /// Actions waiting for the SDK to confirm a close.
    std::vector<std::function<void()>> callback;
    /// The SDK confirmed that the ad shows.
    bool isOpen = false;
    /// The SDK reported a close since the last open request.
    bool isClickClosebtn = false;
    /// The pending delayed open.
    RoutineId openYsNative;
    /// With a value of 0 or more the panel opens itself this many seconds
    /// after its dialog shows, and closes when the dialog hides.
    float openDelayOnShow = -1;

    YsPanel();
    void OnEnable() override;
    void OnDisable() override;

    /// Opens after dealytime seconds of real time (the callback is not used).
    void OpenNativePanel(float dealytime, std::function<void()> cb = {});
    /// Closes; cb runs once no ad shows any more (at once when none did).
    void CloseNativePanel(std::function<void()> cb);
    void CloseYsNativePanel() { CloseNativePanel({}); }
    void ShowUI();
    void HideUI();
    void OpenCalBack(Kq::ADResult result, const Kq::ADParam& param);
    void CloseCalBack(Kq::ADResult result, const Kq::ADParam& param);

    /// The one call a dialog needs: a strip placed in the dialog (canvas
    /// units inside its rectangle) that opens delay seconds after the dialog
    /// shows and closes when it hides.
    static YsPanel& AttachTo(GameObject& dialog, float delay, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

private:
    Routine DelayedOpen(float delay);
    static Kq::ScreenRect ToScreenRect(const RectTransform& r);
    /// A ShowMsgAD is on its way and the dialog closed before it reported.
    bool closeBeforeOpen_ = false;
    bool showRequested_ = false;
};

}  // namespace corvana
