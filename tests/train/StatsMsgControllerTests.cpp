// The stats message label: a plain message clears itself after its time unless a newer one took
// the label over; a pulsed one ends empty and white, also when it is cut short.
#include "support/RoutineScene.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "train/view/StatsMsgController.h"

#include <gtest/gtest.h>

using Game::Runtime::Gameplay::Train::StatsMsgController;

namespace {

// Puts a text label and its message controller on one object in a fresh routine scene for each
// test.
class StatsMsg : public testing::Test {
protected:
    void SetUp() override {
        // The scene has to be running before the objects are created in it.
        TestSupport::StartRoutineScene("StatsMsg");
        auto& rect = Engine::Ui::RectTransform::Create("Label", nullptr);
        label = &rect.gameObject().AddComponent<Engine::Ui::Text>();
        msg = &rect.gameObject().AddComponent<StatsMsgController>();
        msg->SetLabel(*label);
    }
    void TearDown() override { TestSupport::EndRoutineScene(); }
    static void Frames(float seconds) {
        // Steps are fixed at 0.05 s. The small slack keeps float error in the running sum from
        // adding one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Engine::FrameLoop::RunFrame(0.05f);
    }

    Engine::Ui::Text* label = nullptr;
    StatsMsgController* msg = nullptr;
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace

TEST_F(StatsMsg, APlainMessageClearsAfterItsTimeUnlessANewerOneTookTheLabel) {
    msg->ShowMsgAsync("+10 speed", red, false, 1.0f).Forget();
    EXPECT_EQ(label->GetText(), "+10 speed");
    EXPECT_EQ(label->Color, red);
    Frames(0.6f);
    msg->ShowMsgAsync("+2 seats", green, false, 1.0f).Forget();
    // The first message is now 1.2 s old, past its 1 s, while the second is only 0.6 s into its
    // own.
    Frames(0.6f);
    EXPECT_EQ(label->GetText(), "+2 seats") << "the first message's clear does not wipe the second";
    EXPECT_EQ(label->Color, green);
    Frames(0.5f);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->Color, glm::vec4(1.0f));
}

TEST_F(StatsMsg, APulsedMessageSwellsTwiceAndEndsEmptyAndWhiteEvenWhenKilled) {
    msg->ShowMsgAsync("x2", red, true, 2.0f).Forget();
    // The pale start is visible at once, before a frame has run.
    EXPECT_FLOAT_EQ(label->Color.a, StatsMsgController::PaleAlpha);
    // The 2 s hold two swells of 1 s each, so the peak comes at 0.5 s and the rest size at 1.0 s.
    Frames(0.5f);
    EXPECT_NEAR(label->transform().LocalScale().x, StatsMsgController::PulseScale, 1e-3f);
    EXPECT_NEAR(label->Color.a, 1.0f, 1e-3f);
    Frames(0.5f);
    EXPECT_NEAR(label->transform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(label->Color.a, StatsMsgController::PaleAlpha, 1e-3f);
    // This brings the total to 2.1 s, just past the end of the message.
    Frames(1.1f);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->Color, glm::vec4(1.0f));

    msg->ShowMsgAsync("x3", green, true, 2.0f).Forget();
    Frames(0.3f);
    // Cut at 0.3 s, in mid-swell; text and scale must be back without another frame.
    msg->Kill();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->transform().LocalScale(), glm::vec3(1.0f));
}
