// Web views as root: made only when the sandbox was turned off on purpose,
// as Chromium would otherwise end the whole app with its first view.

#include "app/web/web_sandbox.h"

#include <gtest/gtest.h>

namespace {

struct SandboxCase {
    const char* name;
    WebSandboxSetup setup;
    bool refused;
};

TEST(WebSandboxTest, RootNeedsTheSandboxTurnedOffByOneOfItsSwitches)
{
    const QString noSandbox = QStringLiteral("--no-sandbox");
    const SandboxCase cases[] = {
        {"a normal user", {.runningAsRoot = false}, false},
        {"root with the sandbox on", {.runningAsRoot = true}, true},
        {"root with other flags", {.runningAsRoot = true, .chromiumFlags = {QStringLiteral("--disable-gpu")}}, true},
        {"root with the environment switch", {.runningAsRoot = true, .sandboxDisabledByEnvironment = true}, false},
        {"root with the flag in the environment",
         {.runningAsRoot = true, .chromiumFlags = {QStringLiteral("--disable-gpu"), noSandbox}},
         false},
        {"root with the flag on the command line",
         {.runningAsRoot = true, .applicationArguments = {QStringLiteral("Lindmar"), noSandbox}},
         false},
    };
    for (const SandboxCase& sandbox : cases) {
        const std::optional<QString> refusal = webSandboxRefusal(sandbox.setup);
        EXPECT_EQ(refusal.has_value(), sandbox.refused) << sandbox.name;
        if (refusal)
            EXPECT_TRUE(refusal->contains(QStringLiteral("root"))) << sandbox.name;
    }
}

} // namespace
