// The hand raise on the in-memory database and the fake clock: the
// controller's events in each of its states, the microphone dialog, and the
// call bar over an engine that records its calls.

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/screens/agora/agora_voice_call_screen.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/hand_raise/hand_raise_call_widget.h"
#include "app/ui/hand_raise/hand_raise_request_widget.h"
#include "platform/os/permissions.h"
#include "platform/voice_call/rtc_engine.h"
#include "tests/app/firebase/database_fixture.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// The tests also spell this id out inside their database paths, such as
// data/handRaise/L1/users/k1, so changing it here alone would send the controller and the tests to
// different nodes.
const QString kLive = QStringLiteral("L1");

// Notes every engine call in `calls`.
class RecordingRtcEngine final : public voice::RtcEngine {
public:
    // Keeps a reference, not a copy: the list must outlive the engine, and a test that clears the
    // list starts a fresh count for an engine already in use.
    explicit RecordingRtcEngine(QStringList& calls) : m_calls(calls) {}

    QCoro::Task<> initialize() override { co_return note(QStringLiteral("initialize")); }
    QCoro::Task<> enableAudio() override { co_return note(QStringLiteral("enableAudio")); }
    QCoro::Task<> setBroadcasterRole() override { co_return note(QStringLiteral("broadcaster")); }
    // Room and token go into one entry parted by a space, so a single comparison with "join room-7
    // tok-7" checks both values and their order.
    QCoro::Task<> joinChannel(QString roomId, QString token) override
    {
        co_return note(QStringLiteral("join ") + roomId + u' ' + token);
    }
    // The bool is formatted as a number, so muting is noted as "mute 1" and unmuting as "mute 0";
    // the two methods below write their flags the same way.
    QCoro::Task<> muteLocalAudioStream(bool muted) override { co_return note(QStringLiteral("mute %1").arg(muted)); }
    QCoro::Task<> enableLocalAudio(bool enabled) override
    {
        co_return note(QStringLiteral("local audio %1").arg(enabled));
    }
    QCoro::Task<> publishMicrophone(bool publish) override
    {
        co_return note(QStringLiteral("publish %1").arg(publish));
    }
    QCoro::Task<> leaveChannel() override { co_return note(QStringLiteral("leave")); }
    QCoro::Task<> release() override { co_return note(QStringLiteral("release")); }

private:
    void note(const QString& call) { m_calls.append(call); }

    QStringList& m_calls;
};

// A root with the hand-raise controller around a navigator, the microphone
// granted unless a test refuses it, and the engine recording into
// `engineCalls`.
class HandRaiseTest : public DatabaseTest {
protected:
    // The base fixture comes first. The engine factory is in place before any widget exists, so no
    // call bar can be built with another engine.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        tk::setAnimationsEnabled(false);
        // Each engine made here appends to the same list, so engineCalls shows the calls in the
        // order they came, whichever engine took them.
        voice::setRtcEngineFactory([this] { return std::make_unique<RecordingRtcEngine>(engineCalls); });
        m_window = std::make_unique<QWidget>();
        m_window->resize(700, 500);
        auto* scope = new tk::ProviderScope;
        scope->provide<HandRaiseBloc>([] { return std::make_unique<HandRaiseBloc>(); });
        // The navigator sits inside the scope, so every page pushed on it can look up the
        // controller.
        navigator = new tk::Navigator(scope);
        scope->setChild(navigator);
        (new QVBoxLayout(m_window.get()))->addWidget(scope);
        // This page stays the bottom route for the whole test; dialog() counts on that when it
        // takes a second route for a dialog.
        page = new QWidget;
        pageColumn = new QVBoxLayout(page);
        (void)navigator->push(tk::pageRoute(page));
        m_window->show();
        // The lookup starts at the page, so it has to come after the push has placed the page
        // under the scope.
        bloc = &tk::read<HandRaiseBloc>(page);
    }

    // The window goes first, and with it the widgets that use the engine and the database. The
    // factory, the permission and the flavor flag outlive a single fixture, so they are put back
    // here or they would leak into the next test.
    void TearDown() override
    {
        m_window.reset();
        voice::setRtcEngineFactory({});
        os::setMicrophonePermissionForTesting({});
        FlavorConfig::instance().enableHandraise = false;
        DatabaseTest::TearDown();
    }

    // Holds until TearDown clears it, so every request made after this call in the same test is
    // refused.
    static void refuseMicrophone()
    {
        os::setMicrophonePermissionForTesting([] { return os::PermissionStatus::denied; });
    }

    [[nodiscard]] bool reaches(const std::function<bool(const HandRaiseState&)>& test) const
    {
        // The state is fetched anew each time the condition is evaluated, so the test function
        // sees the controller's present state and not the one from when the wait began.
        return ts::waitFor([&] { return test(bloc->state()); });
    }
    // Looks only at which kind of state is held. Tests that care about the key, room or token
    // compare whole states instead.
    template<typename S>
    [[nodiscard]] bool reaches() const
    {
        return reaches([](const HandRaiseState& state) { return std::holds_alternative<S>(state); });
    }

    // The institute's call for the student "41".
    static void offerCall(tk::Json room = "room-7", tk::Json token = "tok-7")
    {
        // The parameters are Json and not strings so that a test can offer a malformed call, such
        // as the number 12 for a token.
        put(QStringLiteral("data/handRaise/L1/current_live_call/41"),
            {{"room_id", std::move(room)}, {"voice_call_token", std::move(token)}});
    }

    // An accepted request "k1" with its call: the controller in HandRaiseActive.
    void activate()
    {
        // The request and the call are written before the event is sent, because an activation
        // that finds no room leaves the state as it was and the wait below would fail. A failed
        // assertion here ends only this helper; the calling test runs on.
        put(QStringLiteral("data/handRaise/L1/users/k1"), {{"request_status", "Pending"}});
        offerCall();
        bloc->add(ActivateHandRaise{QStringLiteral("k1"), kLive});
        ASSERT_TRUE(reaches<HandRaiseActive>());
    }

    [[nodiscard]] QString snackBarText() const
    {
        // With no message showing this gives an empty string, so a test can compare against
        // QString() to say that nothing is shown yet.
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }
    [[nodiscard]] QWidget* dialog() const
    {
        // More than one route means something lies over the page, and the last route is the
        // topmost one. Null therefore means that no dialog is open.
        return navigator->routes().size() > 1 ? navigator->routes().back()->content() : nullptr;
    }
    // Searches the window's whole widget tree on every call, so the result must not be kept across
    // a state change: the bar is destroyed when the call ends.
    [[nodiscard]] AgoraVoiceCallScreen* callBar() const { return m_window->findChild<AgoraVoiceCallScreen*>(); }

    // Lets the database's deliveries and the controller's handlers run.
    static void settle()
    {
        // One pass may queue further work, as when a delivery makes a handler start a read, so
        // several passes are made. The count is fixed because this serves checks that expect no
        // change and so have no condition to wait for.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }

    // Declared before m_window, and the window is also reset in TearDown, so the list is still
    // there when the last engine writes to it.
    QStringList engineCalls;
    // The class video under the call bar; it outlives the window.
    ts::FakeVideoController video;
    // This pointer and the three below do not own what they point to: all of it lives in the
    // window's tree and is gone once TearDown resets m_window.
    HandRaiseBloc* bloc = nullptr;
    tk::Navigator* navigator = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* pageColumn = nullptr;

private:
    std::unique_ptr<QWidget> m_window;
};

// Runs the full table of six starting states by seven events, 42 pairs. A new state or event needs
// a row here to be covered.
TEST_F(HandRaiseTest, EveryEventIsTakenInEveryState)
{
    using Reach = std::function<void()>;
    // Each start is a function to run rather than a state to assign, because the controller
    // changes only through events and the active state also needs data in the database.
    const std::vector<std::pair<const char*, Reach>> starts = {
        {"initial", [] {}},
        {"requested",
         [this] {
             bloc->add(RequestHandRaise{nullptr, kLive});
         }},
        {"active", [this] { activate(); }},
        {"rejected", [this] { bloc->add(RejectHandRaise{}); }},
        {"blocked", [this] { bloc->add(BlockHandRaise{}); }},
        {"ended", [this] { bloc->add(EndHandRaise{}); }},
    };
    using Check = std::function<bool(const HandRaiseState& before, const HandRaiseState& after)>;
    // The argument serves only for its type: the inner lambda asks whether the new state holds
    // that alternative and ignores its fields.
    const auto becomes = [](auto expected) -> Check {
        return [](const HandRaiseState&, const HandRaiseState& after) {
            return std::holds_alternative<decltype(expected)>(after);
        };
    };
    // Compares the whole state, so a request key that changed within the same kind of state would
    // count as a change.
    const auto unchanged = [](const HandRaiseState& before, const HandRaiseState& after) { return before == after; };
    const std::vector<std::tuple<const char*, HandRaiseEvent, Check>> events = {
        {"check", CheckIfAlreadyRequested{}, unchanged},
        {"request", RequestHandRaise{nullptr, kLive}, becomes(HandRaiseRequested{})},
        {"activate", ActivateHandRaise{QStringLiteral("k2"), kLive},
         [](const HandRaiseState&, const HandRaiseState& after) {
             // The key is "k2" while activate() uses "k1", so from the active start this row shows
             // a second activation taking the place of the first: Active with k1 becomes Active
             // with k2, with the same room and token.
             return after == HandRaiseState(HandRaiseActive{QStringLiteral("k2"), QStringLiteral("room-7"),
                                                            QStringLiteral("tok-7")});
         }},
        {"end", EndHandRaise{}, becomes(HandRaiseEnded{})},
        {"reject", RejectHandRaise{}, becomes(HandRaiseRejected{})},
        {"block", BlockHandRaise{}, becomes(HandRaiseBlocked{})},
        {"reset", ResetHandRaise{}, becomes(HandRaiseInitial{})},
    };
    // Written once ahead of the loops, so the "activate" row finds a room from every start,
    // including those that never call activate().
    offerCall();
    for (const auto& [startName, reach] : starts) {
        for (const auto& [eventName, event, check] : events) {
            SCOPED_TRACE(std::string(startName) + " + " + eventName);
            // Clears what the previous pair left behind; without it "initial", whose function does
            // nothing, would begin in whatever state came last.
            bloc->add(ResetHandRaise{});
            reach();
            // Most of the start functions only queue an event. It has to be handled before the
            // snapshot, or `before` would hold the state from ahead of the start.
            settle();
            const HandRaiseState before = bloc->state();
            bloc->add(event);
            EXPECT_TRUE(reaches([&](const HandRaiseState& after) { return check(before, after); }));
        }
    }
}

TEST_F(HandRaiseTest, ARaisedHandWritesAPendingRequestAndKeepsItsKey)
{
    bloc->add(RequestHandRaise{page, kLive});
    ASSERT_TRUE(reaches<HandRaiseRequested>());
    // The key is made during the request, so the test can learn it only from the state; the path
    // checked next is built from it.
    const QString key = std::get<HandRaiseRequested>(bloc->state()).requestKey;
    // Waits for the write rather than reading at once, since the state and the database need not
    // change in the same turn.
    ASSERT_TRUE(
        eventually(QStringLiteral("data/handRaise/L1/users/") + key + QStringLiteral("/request_status"), "Pending"));
    const tk::Json request = valueAt(QStringLiteral("data/handRaise/L1/users/") + key);
    // The same student id under which offerCall() places the institute's call.
    EXPECT_EQ(request["user_id"], "41");
    // An exact comparison works because time comes from the fake clock.
    EXPECT_EQ(request["created_at"], kNowMs);
}

TEST_F(HandRaiseTest, ARefusedMicrophoneAsksEachTimeAndWritesNothing)
{
    refuseMicrophone();
    // The refusal holds over both rounds, so the second dialog shows that a first "Cancel" is not
    // remembered and the student is asked again.
    for (const char* answer : {"Cancel", "Open Settings"}) {
        SCOPED_TRACE(answer);
        bloc->add(RequestHandRaise{page, kLive});
        ASSERT_TRUE(ts::waitFor([this] { return dialog() != nullptr; }));
        EXPECT_TRUE(ts::showsText(dialog(), QStringLiteral("Microphone access needed")));
        EXPECT_TRUE(ts::showsText(
            dialog(), QStringLiteral("To use this feature, please allow microphone access in your settings.")));
        ASSERT_TRUE(ts::clickText(dialog(), QString::fromUtf8(answer)));
        // The dialog must be gone before the next round, or that round's wait would find the old
        // one and click its button.
        EXPECT_TRUE(ts::waitFor([this] { return dialog() == nullptr; }));
        EXPECT_EQ(bloc->state(), HandRaiseState(HandRaiseInitial{}));
    }
    // Left by the second answer, "Open Settings", which was the last one given.
    EXPECT_EQ(snackBarText(), QStringLiteral("This desktop has no settings page for the app."));
    // Null for the whole node means that neither round wrote a request under any live id or key.
    EXPECT_TRUE(valueAt(QStringLiteral("data/handRaise")).is_null());
}

TEST_F(HandRaiseTest, AFailedRaiseOrActivationLeavesTheStateAsItWas)
{
    // No room yet, then a token that is no text.
    bloc->add(RequestHandRaise{nullptr, kLive});
    ASSERT_TRUE(reaches<HandRaiseRequested>());
    // The snapshot includes the request key, so the comparisons below also fail if an activation
    // keeps the kind of state but loses the key.
    const HandRaiseState requested = bloc->state();
    // The first round offers no call at all, so there is no room to read. The second writes room
    // "r" with the number 12 as its token.
    for (const auto& [room, token] : std::vector<std::pair<tk::Json, tk::Json>>{{nullptr, nullptr}, {"r", 12}}) {
        if (!room.is_null())
            offerCall(room, token);
        bloc->add(ActivateHandRaise{QStringLiteral("k1"), kLive});
        // Nothing is expected to change, so there is no state to wait for; the handlers are given
        // time and then the state is compared.
        settle();
        EXPECT_EQ(bloc->state(), requested) << token.dump();
    }
    // No signed-in student, and an empty live id, which no path takes.
    (void)LocalRepo().remove(local_repo_keys::kUserData);
    // Moves the controller off Requested first. Otherwise a request that wrongly succeeded would
    // end in the same kind of state as before and be harder to tell apart.
    bloc->add(EndHandRaise{});
    bloc->add(RequestHandRaise{nullptr, kLive});
    settle();
    EXPECT_EQ(bloc->state(), HandRaiseState(HandRaiseEnded{}));
    (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    // The student is signed in again just above, which leaves the empty live id as the only reason
    // for this request to fail.
    bloc->add(RequestHandRaise{nullptr, QString()});
    settle();
    EXPECT_EQ(bloc->state(), HandRaiseState(HandRaiseEnded{}));
}

TEST_F(HandRaiseTest, AnActivationStillReadingWhenThePlayerClosesBringsNoCall)
{
    // The call is complete, so the activation would succeed if it were left alone; only the reset
    // behind it can keep the state at Initial.
    offerCall();
    bloc->add(ActivateHandRaise{QStringLiteral("k1"), kLive});
    // Added without running the event loop in between, so the reset arrives while the activation
    // may still be waiting for its read. The late result must not overwrite the reset.
    bloc->add(ResetHandRaise{});
    settle();
    EXPECT_EQ(bloc->state(), HandRaiseState(HandRaiseInitial{}));
}

TEST_F(HandRaiseTest, TheRequestButtonIsHiddenInThisFlavorAndSendsTheRequestWhenOn)
{
    // Built while the flavor flag is still off, which is how TearDown leaves it for every test.
    auto* hidden = new HandRaiseRequestWidget(kLive);
    pageColumn->addWidget(hidden);
    EXPECT_EQ(ts::findWidget<QPushButton>(hidden, QStringLiteral("Raise Hand")), nullptr);
    delete hidden;

    // Set before the second widget is built, so that widget sees the flag on from its start.
    FlavorConfig::instance().enableHandraise = true;
    auto* control = new HandRaiseRequestWidget(kLive);
    pageColumn->addWidget(control);
    ASSERT_TRUE(ts::clickText(control, QStringLiteral("Raise Hand")));
    ASSERT_TRUE(reaches<HandRaiseRequested>());
    // The institute's answer has to be written under the very key the button's request received,
    // so it is taken from the state.
    const QString key = std::get<HandRaiseRequested>(bloc->state()).requestKey;
    EXPECT_TRUE(ts::waitFor([control] { return ts::showsText(control, QStringLiteral("Hand raised")); }));

    // The institute accepts: the call starts with its room and token.
    offerCall();
    put(QStringLiteral("data/handRaise/L1/users/") + key + QStringLiteral("/request_status"), "Accepted");
    EXPECT_TRUE(reaches([&key](const HandRaiseState& state) {
        return state == HandRaiseState(HandRaiseActive{key, QStringLiteral("room-7"), QStringLiteral("tok-7")});
    }));

    // Closing the player leaves the class: the controller starts again.
    delete control;
    EXPECT_TRUE(reaches<HandRaiseInitial>());
}

TEST_F(HandRaiseTest, TheCallBarJoinsTheRoomAndTheMicrophoneSetsTheVideosVolume)
{
    // The widget is added before any call exists and shows no bar; the bar comes only once the
    // controller turns active.
    pageColumn->addWidget(new HandRaiseCallWidget(kLive, &video));
    EXPECT_EQ(callBar(), nullptr);
    activate();
    ASSERT_TRUE(ts::waitFor([this] { return callBar() != nullptr; }));
    EXPECT_TRUE(ts::showsText(callBar(), QStringLiteral("Connected")));
    // Joining is the last of the four steps, so a count of four means that the whole sequence has
    // run and can be compared in order.
    ASSERT_TRUE(ts::waitFor([this] { return engineCalls.size() == 4; }));
    EXPECT_EQ(engineCalls, QStringList({"initialize", "enableAudio", "broadcaster", "join room-7 tok-7"}));
    EXPECT_FALSE(callBar()->isMuted());
    EXPECT_TRUE(video.calls.isEmpty()) << "the open microphone leaves the video alone at first";

    // Drops the four joining calls so that the size of three awaited below counts one tap only.
    engineCalls.clear();
    // Volume runs opposite to the microphone: muted gives the class video 1.0, open gives it 0.0.
    // Each tap also makes three engine calls, the first with the mute flag and the other two with
    // its inverse, so muting yields "mute 1", "local audio 0", "publish 0".
    const std::vector<std::tuple<bool, double, QStringList>> taps = {
        {true, 1.0, {"mute 1", "local audio 0", "publish 0"}},
        {false, 0.0, {"mute 0", "local audio 1", "publish 1"}},
        {true, 1.0, {"mute 1", "local audio 0", "publish 0"}},
    };
    for (const auto& [muted, volume, calls] : taps) {
        QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
        // Waits for the bar and the engine together, since the flag alone could change before all
        // three calls are noted.
        ASSERT_TRUE(ts::waitFor([&] { return callBar()->isMuted() == muted && engineCalls.size() == 3; }));
        EXPECT_EQ(engineCalls, calls);
        EXPECT_EQ(video.value().volume, volume);
        engineCalls.clear();
    }
}

TEST_F(HandRaiseTest, TheAdminsMuteTurnsTheMicrophoneOffAndKeepsItOff)
{
    pageColumn->addWidget(new HandRaiseCallWidget(kLive, &video));
    activate();
    ASSERT_TRUE(ts::waitFor([this] { return callBar() != nullptr && engineCalls.size() == 4; }));
    // Two taps, off and on again, bring the video to 0.0. An open microphone leaves the volume
    // alone at first, so without them the later 1.0 would not show that the admin's mute had
    // changed it.
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return !callBar()->isMuted() && video.value().volume == 0.0; }));

    put(QStringLiteral("data/handRaise/L1/users/k1/is_admin_muted"), true);
    ASSERT_TRUE(ts::waitFor([this] { return callBar()->isMuted(); }));
    EXPECT_EQ(video.value().volume, 1.0);
    EXPECT_EQ(snackBarText(), QString()) << "the notice waits a second";
    // The fake clock moves only when told to, so the message appears exactly at this step.
    clock.advance(1s);
    EXPECT_EQ(snackBarText(), QStringLiteral("You have been muted by the Admin"));

    // The student tries to unmute during the admin's mute: the tap changes neither microphone nor
    // volume and only queues a second message.
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(callBar()->isMuted());
    clock.advance(2s); // the first message's time
    // The wording differs from the first message by one "the", which lets the test tell the two
    // apart.
    EXPECT_EQ(snackBarText(), QStringLiteral("You have been muted by Admin"));
    EXPECT_EQ(video.value().volume, 1.0);

    // Lifted: the student may speak again.
    put(QStringLiteral("data/handRaise/L1/users/k1/is_admin_muted"), false);
    // Waits for the admin's flag and not for isMuted(), because lifting the mute does not open the
    // microphone. The tap below does that; had it been open already, the tap would have closed it.
    ASSERT_TRUE(ts::waitFor([this] { return !callBar()->isAdminMuted(); }));
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor([&] { return !callBar()->isMuted() && video.value().volume == 0.0; }));
}

TEST_F(HandRaiseTest, TheStatusesThatEndTheCallRemoveTheBar)
{
    pageColumn->addWidget(new HandRaiseCallWidget(kLive, &video));
    for (const char* status : {"Ended", "Blocked", "Rejected"}) {
        SCOPED_TRACE(status);
        // Each round starts a new call from the Ended state the last one left, setting the status
        // back to Pending, so one widget must build and remove its bar three times.
        activate();
        ASSERT_TRUE(ts::waitFor([this] { return callBar() != nullptr && callBar()->isVisible(); }));
        put(QStringLiteral("data/handRaise/L1/users/k1/request_status"), "Accepted");
        settle();
        EXPECT_TRUE(std::holds_alternative<HandRaiseActive>(bloc->state())) << "another status keeps the call";
        put(QStringLiteral("data/handRaise/L1/users/k1/request_status"), status);
        // All three statuses end in HandRaiseEnded, even "Blocked" and "Rejected", although the
        // controller has states of its own for those two.
        EXPECT_TRUE(reaches<HandRaiseEnded>());
        EXPECT_TRUE(ts::waitFor([this] { return callBar() == nullptr; }));
    }
}

TEST_F(HandRaiseTest, HangingUpWritesEndedAndTheBarGoesWithFullVolumeAndTheRoomLeft)
{
    pageColumn->addWidget(new HandRaiseCallWidget(kLive, &video));
    activate();
    ASSERT_TRUE(ts::waitFor([this] { return callBar() != nullptr && engineCalls.size() == 4; }));
    // Off and on again silences the video, so the full volume checked at the end must come from
    // hanging up.
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    QTest::mouseClick(callBar()->muteButton(), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return video.value().volume == 0.0; }));
    // Leaves only the calls made by hanging up in the list, which makes the exact comparison at
    // the end possible.
    engineCalls.clear();

    QTest::mouseClick(callBar()->disconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(eventually(QStringLiteral("data/handRaise/L1/users/k1/request_status"), "Ended"));
    EXPECT_TRUE(reaches<HandRaiseEnded>());
    // The bar's removal is awaited before volume and engine calls are read, because both are
    // checked as its results.
    EXPECT_TRUE(ts::waitFor([this] { return callBar() == nullptr; }));
    EXPECT_EQ(video.value().volume, 1.0);
    // The order counts: the room is left before the engine is released.
    EXPECT_EQ(engineCalls, QStringList({"leave", "release"}));
}

} // namespace
