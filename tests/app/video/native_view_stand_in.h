#pragma once

#include "tests/toolkit/engine/recording_view_factory.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/method_channel.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace ts {

// Stands in for Lindmar's native player view: an engine whose "VelvoView"
// factory makes plain widgets and records their creation maps, and a handler
// on "velvo/method_channel" that records every call with whether the view
// was still in its window, answering as told.
class NativeViewStandIn final {
public:
    // A result, a coded error, or (Silence) no answer at all.
    struct Silence {};
    using Answer = std::variant<tk::EncodableValue, tk::MethodError, Silence>;

    struct Call {
        tk::MethodCall call;
        // The most recent view existed and was shown when the call came.
        bool viewShown = false;
    };

    NativeViewStandIn()
    {
        m_engine.platformViews().registerViewFactory(
            QStringLiteral("VelvoView"),
            std::make_unique<RecordingViewFactory>(m_creations, &tk::StandardMessageCodec::instance()));
        m_channel.setMethodCallHandler([this](const tk::MethodCall& call, tk::MethodResult result) {
            const QPointer<QWidget> view = m_creations.empty() ? nullptr : m_creations.back().widget;
            calls.push_back({call, view && view->isVisible()});
            answer(call.method, std::move(result));
        });
    }
    ~NativeViewStandIn() { m_channel.setMethodCallHandler({}); }
    Q_DISABLE_COPY_MOVE(NativeViewStandIn)

    // Answers for "seekToTimestamp", one per call, then true for the rest.
    std::deque<Answer> seekAnswers;
    // The answer to every "getCurrentPlaybackTime".
    Answer positionAnswer = tk::EncodableValue(0.0);
    std::vector<Call> calls;

    [[nodiscard]] const std::vector<ViewCreation>& creations() const { return m_creations; }
    [[nodiscard]] std::vector<Call> callsOf(const QString& method) const
    {
        std::vector<Call> found;
        for (const Call& each : calls)
            if (each.call.method == method)
                found.push_back(each);
        return found;
    }

private:
    void answer(const QString& method, tk::MethodResult result)
    {
        Answer given = tk::EncodableValue(true);
        if (method == u"getCurrentPlaybackTime") {
            given = positionAnswer;
        } else if (method == u"seekToTimestamp" && !seekAnswers.empty()) {
            given = seekAnswers.front();
            seekAnswers.pop_front();
        }
        if (const auto* value = std::get_if<tk::EncodableValue>(&given))
            result.success(*value);
        else if (const auto* error = std::get_if<tk::MethodError>(&given))
            result.error(error->code, error->message, error->details);
        else
            m_unanswered.push_back(std::move(result));
    }

    tk::Engine m_engine;
    std::vector<ViewCreation> m_creations;
    tk::MethodChannel m_channel{QStringLiteral("velvo/method_channel")};
    // Kept so that a call left unanswered stays so.
    std::vector<tk::MethodResult> m_unanswered;
};

} // namespace ts
