#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Button;

/// The publisher's questionnaire on the menu: a button while the SDK has the
/// questionnaire loaded and configured, the page on a press, and after a
/// completed questionnaire a thank-you panel; it is never offered again then.
/// Its two flags live in the app data record. No reward goes with it.
class QuestionH5Manager : public Component {
public:
    /// The manager of the menu shown now.
    static inline Ref<QuestionH5Manager> Instance;

    Ref<Button> QuestionH5Btn;
    Ref<GameObject> QuestionH5BtnPanel;
    Ref<Button> closeButton;
    /// The SDK delivered the questionnaire window's configuration.
    bool GetSuveryIdSuccess = false;
    /// The window id handed to the SDK; "1" once the configuration arrived.
    std::string GetSuveryId = "0";

    void Awake() override;
    void Start() override;

    virtual void getVerForNet();
    virtual void GetQuestionH5Id();
    /// Whether the questionnaire's resources are loaded (logs where they stand).
    virtual bool GetIsOpenQuestionH5();
    /// Shows or hides the button, but only while a failed opening left the
    /// questionnaire to be offered again and it can be opened.
    virtual void setQuestionH5BtnVis(bool isshow);
    virtual void openQuestionH5();
    virtual void showQuestionH5();
    virtual void closeQuestionH5Panel();
    /// The thank-you panel's claim: this edition grants nothing.
    virtual void AddResources() {}

private:
    void ShowButton(bool shown);
};

}  // namespace corvana
