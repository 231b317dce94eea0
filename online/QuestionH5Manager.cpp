/*
 * Offers the publisher's questionnaire through a button that starts hidden, and records its
 * completion. Start wires the buttons and asks the SDK for the window configuration; that answer
 * shows the button if the resources are loaded and the questionnaire is not completed. A press
 * repeats those checks before opening the page, and the result leads either to the thank-you panel
 * or to a new offer. An SDK answer can arrive after this manager is gone, so callbacks that use it
 * test a Ref first, while the two flags stay in the app data record.
 */
#include "online/QuestionH5Manager.h"

#include "online/QueueManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PublisherSdk.h"
#include "platform/Ui.h"
#include "state/AppData.h"

namespace corvana {

namespace {
TolvinStudio::AppData& App() { return TolvinStudio::AppData::Instance(); }
Kq::CoreManager& Core() { return Kq::CoreManager::Instance(); }
}  // namespace

void QuestionH5Manager::Awake() {
    Instance = this;
    getVerForNet();
}

void QuestionH5Manager::Start() {
    Ref<QuestionH5Manager> self(this);
    if (Button* b = QuestionH5Btn.Get())
        b->onClick.AddListener([self] {
            if (self) self->openQuestionH5();
        });
    if (Button* b = closeButton.Get())
        b->onClick.AddListener([self] {
            if (self) self->closeQuestionH5Panel();
        });
    // Nothing to press until the SDK says the questionnaire can be opened.
    ShowButton(false);
    GetQuestionH5Id();
}

void QuestionH5Manager::ShowButton(bool shown) {
    if (Button* b = QuestionH5Btn.Get()) b->gameObject().SetActive(shown);
}

void QuestionH5Manager::getVerForNet() {
    Core().getSurveyVerForNet([](bool, const std::string&) { Log::Write("问卷调查资源下载成功！"); });
}

void QuestionH5Manager::GetQuestionH5Id() {
    Ref<QuestionH5Manager> self(this);
    Core().getSurveyWinConfig([self](bool success) {
        QuestionH5Manager* m = self.Get();
        if (!m) return;
        m->GetSuveryIdSuccess = success;
        // A failure leaves GetSuveryIdSuccess false, so the button stays hidden and openQuestionH5
        // returns before it calls the SDK.
        if (!success) {
            Log::Write("获取窗口id配置失败");
            return;
        }
        m->GetSuveryId = "1";
        // Offered while it can be opened and has not been completed.
        if (!App().isQuestionH5Sucess && m->GetIsOpenQuestionH5()) m->ShowButton(true);
    });
}

bool QuestionH5Manager::GetIsOpenQuestionH5() {
    switch (Core().getSurveyResState()) {
        case Kq::SurveyResState::UnLoad: Log::Write("问卷调查未开始加载"); return false;
        case Kq::SurveyResState::Loading: Log::Write("问卷调查加载中"); return false;
        case Kq::SurveyResState::Loaded: Log::Write("问卷调查加载成功"); return true;
        case Kq::SurveyResState::LoadFail: Log::Write("问卷调查加载失败"); return false;
    }
    return false;
}

void QuestionH5Manager::setQuestionH5BtnVis(bool isshow) {
    // With any condition unmet the call changes nothing, so even a request to hide leaves the
    // button as it was.
    if (App().isShowQuestionH5 && GetIsOpenQuestionH5() && !App().isQuestionH5Sucess && GetSuveryIdSuccess)
        ShowButton(isshow);
}

void QuestionH5Manager::openQuestionH5() {
    if (!GetIsOpenQuestionH5() || !GetSuveryIdSuccess || App().isQuestionH5Sucess) return;
    Ref<QuestionH5Manager> self(this);
    Core().openSurveyH5(GetSuveryId, [self](bool success) {
        QuestionH5Manager* m = self.Get();
        if (success) {
            if (m) {
                m->showQuestionH5();
            } else {
                // The menu is gone, but the completion is still recorded, so the next manager does
                // not offer the questionnaire again.
                App().isQuestionH5Sucess = true;
                App().isShowQuestionH5 = false;
            }
            return;
        }
        if (QueueManager* q = QueueManager::I.Get()) q->ShowQueueActionScreens();
        // Set before setQuestionH5BtnVis, which tests this flag and would otherwise leave the
        // button alone.
        App().isShowQuestionH5 = true;
        if (m) m->setQuestionH5BtnVis(true);
    });
}

void QuestionH5Manager::showQuestionH5() {
    if (GameObject* p = QuestionH5BtnPanel.Get()) p->SetActive(true);
    // Has to run before the flags change: it tests both and would do nothing afterwards.
    setQuestionH5BtnVis(false);
    App().isQuestionH5Sucess = true;
    App().isShowQuestionH5 = false;
    // Completed for good: the button goes too, whatever the earlier attempts left.
    ShowButton(false);
}

void QuestionH5Manager::closeQuestionH5Panel() {
    if (GameObject* p = QuestionH5BtnPanel.Get()) p->SetActive(false);
}

}  // namespace corvana
