#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/standard_message_codec.h"
#include "toolkit/engine/standard_method_codec.h"

#include <benchmark/benchmark.h>

namespace {

// The creation map App sends for every native video view.
tk::EncodableValue creationMap()
{
    return tk::EncodableMap{{"videoUrl", "https://media.example.com/courses/42/lessons/7/master.m3u8"},
                            {"isDownloaded", "1"},
                            {"title", "Lesson 7: Derivatives"},
                            {"watermark", "student@example.com"},
                            {"referer", "https://www.example.com/"},
                            {"delay", "2.5"}};
}

tk::MethodCall seekCall()
{
    return {QStringLiteral("seekToTimestamp"), tk::EncodableMap{{"timestamp", 12.5}}};
}

void encodeCreationMap(benchmark::State& state)
{
    const tk::EncodableValue arguments = creationMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::StandardMessageCodec::instance().encode(arguments));
}

void decodeCreationMap(benchmark::State& state)
{
    const QByteArray message = tk::StandardMessageCodec::instance().encode(creationMap());
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::StandardMessageCodec::instance().decode(message));
    state.SetBytesProcessed(state.iterations() * message.size());
}

void encodeMethodCall(benchmark::State& state)
{
    const tk::MethodCall call = seekCall();
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::StandardMethodCodec::instance().encodeMethodCall(call));
}

void decodeMethodCall(benchmark::State& state)
{
    const QByteArray message = tk::StandardMethodCodec::instance().encodeMethodCall(seekCall());
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::StandardMethodCodec::instance().decodeMethodCall(message));
}

void decodeSuccessEnvelope(benchmark::State& state)
{
    const QByteArray envelope = tk::StandardMethodCodec::instance().encodeSuccessEnvelope(12.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::StandardMethodCodec::instance().decodeEnvelope(envelope));
}

} // namespace

BENCHMARK(encodeCreationMap);
BENCHMARK(decodeCreationMap);
BENCHMARK(encodeMethodCall);
BENCHMARK(decodeMethodCall);
BENCHMARK(decodeSuccessEnvelope);

BENCHMARK_MAIN();
