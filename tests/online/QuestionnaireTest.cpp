/*
 * Runs the questionnaire from the menu button to the thank-you panel against a scripted
 * PublisherSdk. Build lays out the objects and activates the manager, a click starts the opening,
 * and the result is checked a few frames later. The outcome is kept in the AppData singleton,
 * which outlives a menu, so it decides whether the next Build shows the button.
 */
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "online/QuestionH5Manager.h"
#include "online/QueueManager.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

// The questionnaire button, its page and the thank-you panel, pressed as a
// player would, over the SDK stand-in.
class Questionnaire : public OnlineTest {
protected:
    QuestionH5Manager* manager = nullptr;
    std::vector<std::string> opened;

    void SetUp() override {
        OnlineTest::SetUp();
        // AppData is one instance for the whole process; without this reset a questionnaire
        // completed in one test would hide the button in the next.
        TolvinStudio::AppData::Instance().isShowQuestionH5 = false;
        TolvinStudio::AppData::Instance().isQuestionH5Sucess = false;
        PublisherSdk::SetLinkOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void Build() {
        Canvas& canvas = CreateCanvas(*engine, "Canvas");
        GameObject& root = canvas.gameObject();
        GameObject& obj = CreateUiObject(*engine, "QuestionH5Manager", &root);
        // Kept inactive until the button, close button and panel are assigned, so the manager does
        // not start with null references.
        obj.SetActive(false);
        manager = &obj.AddComponent<QuestionH5Manager>();
        GameObject& button = CreateUiObject(*engine, "QuestionH5Btn", &obj);
        button.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 120});
        button.AddComponent<Image>();
        manager->QuestionH5Btn = &button.AddComponent<Button>();
        GameObject& panel = CreateUiObject(*engine, "ThankYou", &root);
        GameObject& close = CreateUiObject(*engine, "Close", &panel);
        close.GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 120});
        close.AddComponent<Image>();
        manager->closeButton = &close.AddComponent<Button>();
        panel.SetActive(false);
        manager->QuestionH5BtnPanel = &panel;
        obj.SetActive(true);
        // Gives the manager time to fetch its resources; pressed earlier, it would just report
        // that it is still loading.
        Frames(4);
    }
    bool ButtonShown() const { return manager->QuestionH5Btn->gameObject().activeSelf(); }
    const TolvinStudio::AppData& App() const { return TolvinStudio::AppData::Instance(); }
};

TEST_F(Questionnaire, CompletedOnceThenThanksAndNeverOfferedAgain) {
    Build();
    ASSERT_TRUE(ButtonShown());
    UiDriver ui(*engine);
    ASSERT_TRUE(ui.Click("QuestionH5Btn")) << ui.lastError();
    Frames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(manager->QuestionH5BtnPanel->activeSelf());
    EXPECT_TRUE(App().isQuestionH5Sucess);
    EXPECT_FALSE(App().isShowQuestionH5);
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(ui.Click("Close")) << ui.lastError();
    EXPECT_FALSE(manager->QuestionH5BtnPanel->activeSelf());
    // Called directly because the button is hidden and cannot be clicked; the handler itself has
    // to refuse.
    manager->openQuestionH5();
    Frames(2);
    EXPECT_EQ(PublisherSdk::SurveyPagesOpened(), 1) << "a completed questionnaire is not opened again";

    // The next menu does not offer it either.
    manager->gameObject().SetActive(false);
    Build();
    EXPECT_FALSE(ButtonShown());
}

TEST_F(Questionnaire, FailedOpeningOffersItAgainUntilCompleted) {
    PublisherSdk::ScriptSurveyResult(false);
    Build();
    bool queuedRan = false;
    GameObject& q = engine->CreateObject("QueueManager");
    QueueManager& queue = q.AddComponent<QueueManager>();
    // A screen waiting in the queue shows whether a failed opening passes the turn on; if it did
    // not, later screens would stay stuck.
    queue.openScreenQueue.push_back({ScreenState::TemplateScreen1, [&] { queuedRan = true; }});
    UiDriver ui(*engine);
    ASSERT_TRUE(ui.Click("QuestionH5Btn")) << ui.lastError();
    Frames(2);
    EXPECT_TRUE(App().isShowQuestionH5);
    EXPECT_FALSE(App().isQuestionH5Sucess);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(manager->QuestionH5BtnPanel->activeSelf());
    EXPECT_TRUE(queuedRan) << "a failure lets the next waiting screen open";

    ASSERT_TRUE(ui.Click("QuestionH5Btn")) << ui.lastError();
    Frames(2);
    EXPECT_TRUE(App().isQuestionH5Sucess);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(manager->QuestionH5BtnPanel->activeSelf());
}

TEST_F(Questionnaire, NothingToPressWhileLoadingOrWithoutAQuestionnaire) {
    Build();
    manager->getVerForNet();  // the resources are fetched again: loading for a frame
    // Drops the lines logged by Build, so the loading message must come from the press that
    // follows.
    Log::ClearCaptured();
    manager->openQuestionH5();
    EXPECT_TRUE(Logged("问卷调查加载中"));
    Frames(2);
    EXPECT_EQ(PublisherSdk::SurveyPagesOpened(), 0);

    manager->gameObject().SetActive(false);
    PublisherSdk::Reset();
    // With no questionnaire on offer, Build ends with the button hidden and the failed window id
    // logged, and calling the handler directly still opens nothing.
    PublisherSdk::SetSurveyAvailable(false);
    Build();
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(Logged("获取窗口id配置失败"));
    manager->openQuestionH5();
    Frames(2);
    EXPECT_EQ(PublisherSdk::SurveyPagesOpened(), 0);
}

}  // namespace
}  // namespace corvana::testing
